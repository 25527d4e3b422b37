#pragma once
// Counts, over the inside of a mask, how many texels of a paintable texture hold each
// watched colour. A texel holds the watched colour nearest to it (in premultiplied
// RGBA, the largest channel difference) if that lies within the tolerance, else none.
// The mask is read in the texture's own 0..1 coordinates; a texel is inside where the
// mask's alpha is at least one half. Without a mask every texel is inside.
//
// The counts follow each stamp: the counter remembers which colour every texel held,
// and the texture reports the texels each stamp went over, so only those are
// looked at again (before: the remembered colour; after: the texel now). A full
// recount happens only when the counter is switched on, given a new mask, colours,
// tolerance or texture, or the texture is reset. Ratios are read from the counts, with
// no pixel work.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/paint/TexelSpan.h"
#include "engine/render/Pixel.h"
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
    // At most kMaxColors; more is a programming error (std::invalid_argument).
    void SetColors(std::vector<Color> colors);
    static constexpr int kMaxColors = 250;
    float Tolerance() const { return tolerance_; }
    // 0..1 of a channel.
    void SetTolerance(float tolerance);

    // Texels inside the mask (0 before the texture is activated).
    int Total() const { return total_; }
    int Count(int colorIndex) const;
    // Count / Total; 0 when nothing is inside or the index is not a watched colour's.
    float Ratio(int colorIndex) const;
    // The index of a watched colour equal to `color` at 8 bits, or -1.
    int IndexOf(const Color& color) const { return IndexOf(PremultipliedPixel(color)); }
    int IndexOf(Pixel32 premultiplied) const;

    // Counts every texel again.
    void Recount();
    // From the texture: the texels of these runs may have changed.
    void OnTexelsChanged(std::span<const TexelSpan> touched);

    // Ratio watchers are told after every change of the counts.
    void AddWatcher(ColorRatioWatcher& watcher);
    void RemoveWatcher(ColorRatioWatcher& watcher);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    template <class Fn>
    void WithClassifier(Fn&& fn) const;
    template <class Classifier>
    void CountAll(const Texture& texture, const Classifier& classify);
    template <class Classifier>
    bool CountSpans(const Texture& texture, std::span<const TexelSpan> spans,
                    const Classifier& classify);
    bool Follows(const Texture& texture) const;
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
    std::vector<std::uint8_t> inside_;  // per texel of the counted texture: 1 inside the mask
    std::vector<std::uint8_t> held_;    // per texel: the colour index it holds, or a marker
    int insideWidth_ = 0;
    int insideHeight_ = 0;
    bool insideStale_ = true;  // the mask changed since inside_ was built
    int insideTotal_ = 0;
    int total_ = 0;
    std::vector<int> counts_;
    std::vector<Ref<ColorRatioWatcher>> watchers_;
};

}  // namespace Engine
