#pragma once
// Counts, over the inside of a mask, how many texels of a paintable texture hold each
// watched colour. A texel holds the watched colour nearest to it (in premultiplied
// RGBA, the largest channel difference) if that lies within the tolerance, else none.
// The mask is read in the texture's own 0..1 coordinates; a texel is inside where the
// mask's alpha is at least one half. Without a mask every texel is inside.
//
// The counts follow each stamp: the texture reports the texels of the stamp's region
// before and after, and only texels that changed are looked at again. A full recount
// happens only when the counter is switched on, given a new mask, colours or texture,
// or the texture is reset. Ratios are read from the counts, with no pixel work.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Pixel.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace Engine {

class ColorRatioWatcher;
class PaintableTexture;

class ColorCounter : public Component {
public:
    static constexpr float kDefaultTolerance = 0.5f;

    // The texture counted; the one on its own object when none is set.
    PaintableTexture* Target() const;
    void SetTarget(PaintableTexture* target);
    const TexturePtr& Mask() const { return mask_; }
    void SetMask(TexturePtr mask);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    float Tolerance() const { return tolerance_; }
    // 0..1 of a channel.
    void SetTolerance(float tolerance);

    // Texels inside the mask (0 before the texture is activated).
    int Total() const { return total_; }
    int Count(int colorIndex) const;
    // Count / Total; 0 when nothing is inside or the index is not a watched colour's.
    float Ratio(int colorIndex) const;
    // The index of a watched colour equal to `color` at 8 bits, or -1.
    int IndexOf(const Color& color) const;

    // Counts every texel again.
    void Recount();
    // From the texture: the texels of `region` changed; `before` holds what they were
    // (region.width x region.height, bottom row first).
    void OnTexelsChanged(const RectInt& region, std::span<const Pixel32> before);

    // Ratio watchers are told after every change of the counts.
    void AddWatcher(ColorRatioWatcher& watcher);
    void RemoveWatcher(ColorRatioWatcher& watcher);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    int Classify(Pixel32 texel) const;
    void Follow(PaintableTexture* target);
    void BuildInside(const Texture& texture);
    void NotifyWatchers();

    Ref<PaintableTexture> target_;
    Ref<PaintableTexture> followed_;  // the texture it is registered with
    TexturePtr mask_;
    std::vector<Color> colors_;
    std::vector<Pixel32> watched_;  // colors_, premultiplied
    float tolerance_ = kDefaultTolerance;
    std::uint32_t toleranceLevel_ = 128;
    std::vector<std::uint8_t> inside_;  // per texel of the counted texture
    int insideWidth_ = 0;
    int insideHeight_ = 0;
    bool insideStale_ = true;  // the mask changed since inside_ was built
    int insideTotal_ = 0;
    int total_ = 0;
    std::vector<int> counts_;
    std::vector<Ref<ColorRatioWatcher>> watchers_;
};

}  // namespace Engine
