/*
 * Keeps a record of the colour index each texel holds, with a count per index, and derives ratios
 * from those counts. Recount rebuilds the record, while OnTexelsChanged corrects it for the
 * reported spans and falls back to Recount when it no longer fits the texture. Follow keeps the
 * counter registered with one texture while it is enabled. Setters called while it is switched off
 * only store their values, and OnEnable then counts afresh.
 */
#include "engine/paint/ColorCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/paint/PaintableTexture.h"

namespace Engine {

namespace {
// What held_ records for a texel that holds no watched colour, or lies outside the mask.
constexpr std::uint8_t kNoColor = 0xFF;
// Colour indexes end at 249 (kMaxColors is 250), so they cannot meet either marker. CountAll also
// relies on this being the lower marker.
constexpr std::uint8_t kOutside = 0xFE;

// The largest channel difference of two pixels.
inline std::uint32_t ChannelDistance(Pixel32 a, Pixel32 b) {
    // Subtracts as signed integers, since an unsigned difference would wrap when y is the larger.
    const auto d = [](std::uint32_t x, std::uint32_t y) {
        return static_cast<std::uint32_t>(std::abs(static_cast<int>(x) - static_cast<int>(y)));
    };
    return std::max(std::max(d(PixelR(a), PixelR(b)), d(PixelG(a), PixelG(b))),
                    std::max(d(PixelB(a), PixelB(b)), d(PixelA(a), PixelA(b))));
}

// The fill check's usual case: one watched colour.
struct OneColor {
    Pixel32 color;
    std::uint32_t tolerance;
    std::uint8_t operator()(Pixel32 texel) const {
        return ChannelDistance(texel, color) <= tolerance ? 0 : kNoColor;
    }
};

// Refers to the counter's own colour list, so it must not outlive the pass it is made for. An
// empty list yields kNoColor for every texel.
struct NearestColor {
    const std::vector<Pixel32>& colors;
    std::uint32_t tolerance;
    std::uint8_t operator()(Pixel32 texel) const {
        std::uint8_t best = kNoColor;
        // Starting one above the tolerance lets a distance equal to it qualify: at 128 the bound
        // is 129. The strict comparison gives ties to the lower index, so a duplicate colour
        // counts nothing.
        std::uint32_t bestDistance = tolerance + 1;
        for (size_t i = 0; i < colors.size(); ++i) {
            const std::uint32_t d = ChannelDistance(texel, colors[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<std::uint8_t>(i);
            }
        }
        return best;
    }
};
}  // namespace

PaintableTexture* ColorCounter::Target() const {
    if (target_) return target_.Get();
    return GetComponent<PaintableTexture>();
}

void ColorCounter::SetTarget(PaintableTexture* target) {
    target_ = target;
    insideStale_ = true;
    if (IsActiveAndEnabled()) {
        Follow(Target());
        Recount();
    }
}

void ColorCounter::SetMask(TexturePtr mask) {
    mask_ = std::move(mask);
    insideStale_ = true;
    if (IsActiveAndEnabled()) Recount();
}

void ColorCounter::SetColors(std::vector<Color> colors) {
    // Checked before anything is stored, so a refused list leaves the present colours in force.
    if (colors.size() > static_cast<size_t>(kMaxColors)) {
        throw std::invalid_argument("ColorCounter::SetColors: too many colours");
    }
    colors_ = std::move(colors);
    watched_.clear();
    for (const Color& c : colors_) watched_.push_back(PremultipliedPixel(c));
    if (IsActiveAndEnabled()) Recount();
}

void ColorCounter::SetTolerance(float tolerance) {
    tolerance_ = std::clamp(tolerance, 0.0f, 1.0f);
    // Rounds halves upwards: 0.5 * 255 = 127.5 becomes 128, matching the member's initial value.
    toleranceLevel_ = static_cast<std::uint32_t>(std::lround(tolerance_ * 255.0f));
    if (IsActiveAndEnabled()) Recount();
}

int ColorCounter::Count(int colorIndex) const {
    // Also catches the -1 that IndexOf returns for an unwatched colour, which is how Ratio comes
    // to 0 for it.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(counts_.size())) return 0;
    return counts_[static_cast<size_t>(colorIndex)];
}

float ColorCounter::Ratio(int colorIndex) const {
    if (total_ == 0) return 0;
    return static_cast<float>(Count(colorIndex)) / static_cast<float>(total_);
}

int ColorCounter::IndexOf(Pixel32 premultiplied) const {
    const auto it = std::find(watched_.begin(), watched_.end(), premultiplied);
    return it == watched_.end() ? -1 : static_cast<int>(it - watched_.begin());
}

// Picks the classifier once per pass, so the texel loops are compiled for each kind and do not
// test the number of colours per texel.
template <class Fn>
void ColorCounter::WithClassifier(Fn&& fn) const {
    if (watched_.size() == 1) {
        fn(OneColor{watched_[0], toleranceLevel_});
    } else {
        fn(NearestColor{watched_, toleranceLevel_});
    }
}

void ColorCounter::BuildInside(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    // All ones is already the full answer when there is no mask.
    inside_.assign(static_cast<size_t>(w) * h, 1);
    insideWidth_ = w;
    insideHeight_ = h;
    insideStale_ = false;
    insideTotal_ = w * h;
    if (!mask_) return;
    insideTotal_ = 0;
    const int mw = mask_->Width(), mh = mask_->Height();
    for (int y = 0; y < h; ++y) {
        const int my = std::min(mh - 1, static_cast<int>((static_cast<float>(y) + 0.5f) / h * mh));
        const Pixel32* maskRow = mask_->Row(my);
        std::uint8_t* insideRow = inside_.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            // Samples the mask at the texel's centre. For 4 texels over a mask 2 wide, x = 1 gives
            // 0.75, column 0, and x = 2 gives 1.25, column 1. The min keeps a result rounded up to
            // mw within the row.
            const int mx =
                std::min(mw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) / w * mw));
            insideRow[x] = PixelA(maskRow[mx]) >= 128 ? 1 : 0;
            insideTotal_ += insideRow[x];
        }
    }
}

// The inside map depends only on the mask and the texture's size, so another texture of equal size
// can reuse it.
bool ColorCounter::Follows(const Texture& texture) const {
    return !insideStale_ && insideWidth_ == texture.Width() && insideHeight_ == texture.Height();
}

// Needs counts_ zeroed and inside_ built for this texture's size; Recount sees to both first.
template <class Classifier>
void ColorCounter::CountAll(const Texture& texture, const Classifier& classify) {
    const auto pixels = texture.Pixels();
    held_.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t c = inside_[i] ? classify(pixels[i]) : kOutside;
        held_[i] = c;
        // Both markers are at or above kOutside, so one comparison keeps them from being used as
        // an index.
        if (c < kOutside) ++counts_[c];
    }
}

void ColorCounter::Recount() {
    counts_.assign(watched_.size(), 0);
    total_ = 0;
    const PaintableTexture* target = Target();
    if (target && target->IsActivated()) {
        const Texture& texture = *target->PaintedTexture();
        if (!Follows(texture)) BuildInside(texture);
        total_ = insideTotal_;
        WithClassifier([&](const auto& classify) { CountAll(texture, classify); });
    } else {
        // An empty record cannot match an activated texture's size, so the next report of changed
        // texels leads to a full recount.
        held_.clear();
    }
    NotifyWatchers();
}

// Moves each changed texel from its old count to its new one: going from colour 0 to colour 2
// takes one from counts_[0] and adds one to counts_[2]. Overlapping spans do no harm, because a
// second visit finds the record already updated.
template <class Classifier>
bool ColorCounter::CountSpans(const Texture& texture, std::span<const TexelSpan> spans,
                              const Classifier& classify) {
    bool changed = false;
    for (const TexelSpan& span : spans) {
        const Pixel32* row = texture.Row(span.y);
        std::uint8_t* held = held_.data() + static_cast<size_t>(span.y) * insideWidth_;
        for (int x = span.x0; x < span.x1; ++x) {
            const std::uint8_t was = held[x];
            // Texels outside the mask keep their marker whatever is painted on them; only a full
            // count reassigns it.
            if (was == kOutside) continue;
            const std::uint8_t is = classify(row[x]);
            if (is == was) continue;
            if (was != kNoColor) --counts_[was];
            if (is != kNoColor) ++counts_[is];
            held[x] = is;
            changed = true;
        }
    }
    return changed;
}

void ColorCounter::OnTexelsChanged(std::span<const TexelSpan> touched) {
    if (!IsActiveAndEnabled()) return;
    const PaintableTexture* target = followed_.Get();
    if (!target || !target->IsActivated()) return;
    const Texture& texture = *target->PaintedTexture();
    // The spans index held_ directly, so a record of another size must be rebuilt before they are
    // used.
    if (!Follows(texture) || held_.size() != texture.Pixels().size()) {
        Recount();
        return;
    }
    bool changed = false;
    WithClassifier([&](const auto& classify) { changed = CountSpans(texture, touched, classify); });
    if (changed) NotifyWatchers();
}

void ColorCounter::AddWatcher(ColorRatioWatcher& watcher) {
    // Gaps go only here: a notification in progress keeps its place in the list.
    std::erase_if(watchers_, [](const Ref<ColorRatioWatcher>& w) { return !w; });
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) {
        watchers_.emplace_back(&watcher);
    }
}

void ColorCounter::RemoveWatcher(ColorRatioWatcher& watcher) {
    for (Ref<ColorRatioWatcher>& w : watchers_) {
        // Empties the slot instead of erasing it, so the index in a running NotifyWatchers stays
        // valid when a watcher leaves from inside its Refresh.
        if (w == &watcher) w.Reset();
    }
}

void ColorCounter::NotifyWatchers() {
    // Goes by index and reads the size anew each pass, since a Refresh may lead to AddWatcher,
    // whose growth would invalidate iterators.
    for (size_t i = 0; i < watchers_.size(); ++i) {
        if (ColorRatioWatcher* watcher = watchers_[i].Get()) watcher->Refresh();
    }
}

void ColorCounter::OnEnable() {
    Follow(Target());
    Recount();
}

void ColorCounter::OnDisable() {
    Follow(nullptr);
}

void ColorCounter::Follow(PaintableTexture* target) {
    // Leaving early when nothing changed avoids a needless removal and second registration with
    // the same texture.
    if (followed_ == target) return;
    if (PaintableTexture* old = followed_.Get()) old->RemoveCounter(*this);
    followed_ = target;
    if (target) target->AddCounter(*this);
}

}  // namespace Engine
