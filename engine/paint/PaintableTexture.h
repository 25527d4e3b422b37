#pragma once
// One texture of a renderer's material slot that brushes paint into. It starts as its
// start content: the start picture (copied, never written) tinted by the base colour, or
// the base colour alone over a set size. The eraser brings texels back to that content.
//
// The component's enabled switch says whether strokes reach it ("switched on"); a
// switched-off texture keeps its texels and stays in its slot. Every change marks the
// changed region modified on the texture (whatever keeps a copy of the texels refreshes
// only that) and raises `modified`; colour counters watching it are told which texels a
// stamp went over.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/paint/TexelSpan.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

class ColorCounter;
struct DecalStamp;

class PaintableTexture : public Component {
public:
    static constexpr int kDefaultSize = 512;

    // The renderer's material slot and the texture property in it.
    int Slot() const { return slot_; }
    void SetSlot(int slot) { slot_ = slot; }
    const std::string& Property() const { return property_; }
    void SetProperty(std::string_view property) { property_ = property; }

    // Read when the texture is activated.
    const TexturePtr& StartPicture() const { return startPicture_; }
    void SetStartPicture(TexturePtr picture) { startPicture_ = std::move(picture); }
    const Color& BaseColor() const { return baseColor_; }
    void SetBaseColor(const Color& color) { baseColor_ = color; }
    // The size without a start picture.
    void SetSize(int width, int height);

    // Makes the painted texture from the start content; later calls do nothing.
    void Activate();
    bool IsActivated() const { return texture_ != nullptr; }
    // Null until activated.
    const TexturePtr& PaintedTexture() const { return texture_; }
    // Back to the start content everywhere.
    void Clear();

    // Switched on, activated, and on an active object.
    bool ReceivesStrokes() const { return IsActivated() && IsActiveAndEnabled(); }
    void Paint(const DecalStamp& stamp);

    Signal<> modified;

    // Colour counters follow its texels while they are enabled.
    void AddCounter(ColorCounter& counter);
    void RemoveCounter(ColorCounter& counter);

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void NotifyReset();

    int slot_ = 0;
    std::string property_{kMainTex};
    TexturePtr startPicture_;
    Color baseColor_ = Color::White();
    int width_ = kDefaultSize;
    int height_ = kDefaultSize;
    TexturePtr texture_;
    std::vector<Pixel32> start_;      // the start content, bottom row first
    std::vector<TexelSpan> touched_;  // what the last stamp went over
    std::vector<Ref<ColorCounter>> counters_;
};

}  // namespace Engine
