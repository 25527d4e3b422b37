#include "engine/paint/ColorCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/paint/PaintableTexture.h"

namespace Engine {

namespace {
inline std::uint32_t Difference(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

// The largest channel difference of two pixels.
inline std::uint32_t ChannelDistance(Pixel32 a, Pixel32 b) {
    return std::max(std::max(Difference(PixelR(a), PixelR(b)), Difference(PixelG(a), PixelG(b))),
                    std::max(Difference(PixelB(a), PixelB(b)), Difference(PixelA(a), PixelA(b))));
}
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
    colors_ = std::move(colors);
    watched_.clear();
    for (const Color& c : colors_) watched_.push_back(PremultipliedPixel(c));
    if (IsActiveAndEnabled()) Recount();
}

void ColorCounter::SetTolerance(float tolerance) {
    tolerance_ = std::clamp(tolerance, 0.0f, 1.0f);
    toleranceLevel_ = static_cast<std::uint32_t>(std::lround(tolerance_ * 255.0f));
    if (IsActiveAndEnabled()) Recount();
}

int ColorCounter::Count(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(counts_.size())) return 0;
    return counts_[static_cast<size_t>(colorIndex)];
}

float ColorCounter::Ratio(int colorIndex) const {
    if (total_ == 0) return 0;
    return static_cast<float>(Count(colorIndex)) / static_cast<float>(total_);
}

int ColorCounter::IndexOf(const Color& color) const {
    const auto it = std::find(watched_.begin(), watched_.end(), PremultipliedPixel(color));
    return it == watched_.end() ? -1 : static_cast<int>(it - watched_.begin());
}

int ColorCounter::Classify(Pixel32 texel) const {
    int best = -1;
    std::uint32_t bestDistance = toleranceLevel_ + 1;
    for (size_t i = 0; i < watched_.size(); ++i) {
        const std::uint32_t d = ChannelDistance(texel, watched_[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ColorCounter::BuildInside(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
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
            const int mx = std::min(mw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) / w * mw));
            insideRow[x] = PixelA(maskRow[mx]) >= 128 ? 1 : 0;
            insideTotal_ += insideRow[x];
        }
    }
}

void ColorCounter::Recount() {
    counts_.assign(watched_.size(), 0);
    total_ = 0;
    const PaintableTexture* target = Target();
    if (target && target->IsActivated()) {
        const Texture& texture = *target->PaintedTexture();
        if (insideStale_ || insideWidth_ != texture.Width() || insideHeight_ != texture.Height()) {
            BuildInside(texture);
        }
        total_ = insideTotal_;
        const auto pixels = texture.Pixels();
        for (size_t i = 0; i < pixels.size(); ++i) {
            if (!inside_[i]) continue;
            const int c = Classify(pixels[i]);
            if (c >= 0) ++counts_[static_cast<size_t>(c)];
        }
    }
    NotifyWatchers();
}

void ColorCounter::OnTexelsChanged(const RectInt& region, std::span<const Pixel32> before) {
    if (!IsActiveAndEnabled()) return;
    const PaintableTexture* target = followed_.Get();
    if (!target || !target->IsActivated()) return;
    const Texture& texture = *target->PaintedTexture();
    if (insideStale_ || insideWidth_ != texture.Width() || insideHeight_ != texture.Height()) {
        Recount();
        return;
    }
    bool changed = false;
    for (int y = 0; y < region.height; ++y) {
        const Pixel32* now = texture.Row(region.y + y) + region.x;
        const Pixel32* old = before.data() + static_cast<size_t>(y) * region.width;
        const std::uint8_t* inside =
            inside_.data() + static_cast<size_t>(region.y + y) * insideWidth_ + region.x;
        for (int x = 0; x < region.width; ++x) {
            if (old[x] == now[x] || !inside[x]) continue;
            const int was = Classify(old[x]);
            const int is = Classify(now[x]);
            if (was == is) continue;
            if (was >= 0) --counts_[static_cast<size_t>(was)];
            if (is >= 0) ++counts_[static_cast<size_t>(is)];
            changed = true;
        }
    }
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
        if (w == &watcher) w.Reset();
    }
}

void ColorCounter::NotifyWatchers() {
    for (size_t i = 0; i < watchers_.size(); ++i) {
        if (ColorRatioWatcher* watcher = watchers_[i].Get()) watcher->Refresh();
    }
}

void ColorCounter::OnEnable() {
    Follow(Target());
    Recount();
}

void ColorCounter::OnDisable() { Follow(nullptr); }

void ColorCounter::Follow(PaintableTexture* target) {
    if (followed_ == target) return;
    if (PaintableTexture* old = followed_.Get()) old->RemoveCounter(*this);
    followed_ = target;
    if (target) target->AddCounter(*this);
}

}  // namespace Engine
