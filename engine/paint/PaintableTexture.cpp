/*
 * Holds the texels that brushes change, together with start_, the untouched content they can
 * return to. Activate fills both, and until it has run Paint and Clear do nothing. Paint works out
 * the stamp's bounds, applies it, marks that region and tells the counters which runs were
 * touched, while a full reset makes them recount. In both cases the counters hear of the change
 * before `modified` is raised, so its listeners find them up to date.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/DecalStamp.h"
#include "engine/render/PixelOps.h"

namespace Engine {

void PaintableTexture::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void PaintableTexture::Activate() {
    if (texture_) return;
    const Pixel32 base = PremultipliedPixel(baseColor_);
    if (startPicture_) {
        texture_ = Texture::Create(startPicture_->Width(), startPicture_->Height(),
                                   startPicture_->Name() + " (painted)");
        // Filter and wrap are carried over so that the painted copy is sampled as the picture was.
        texture_->SetFilter(startPicture_->Filter());
        texture_->SetWrap(startPicture_->Wrap());
        const auto picture = startPicture_->Pixels();
        start_.resize(picture.size());
        // The tint goes into start_ itself, so erasing and clearing bring back the tinted picture.
        std::transform(picture.begin(), picture.end(), start_.begin(),
                       [base](Pixel32 p) { return PixelOps::Multiply(p, base); });
    } else {
        texture_ = Texture::Create(width_, height_, gameObject().Name() + " (painted)");
        // Widening before the multiplication keeps the product out of int range limits.
        start_.assign(static_cast<size_t>(width_) * height_, base);
    }
    texture_->SetPixels(start_);
    NotifyReset();
}

void PaintableTexture::Clear() {
    if (!texture_) return;
    texture_->SetPixels(start_);
    NotifyReset();
}

void PaintableTexture::Paint(const DecalStamp& stamp) {
    if (!texture_) return;
    const RectInt bounds = StampBounds(stamp, texture_->Width(), texture_->Height());
    // A stamp wholly off the texture ends here, with no counter told and no signal raised.
    if (bounds.IsEmpty()) return;
    touched_.clear();
    ApplyStamp(stamp, bounds, *texture_, start_, touched_);
    texture_->MarkModified(bounds);
    // By index: a listener further down may switch a counter off meanwhile.
    for (size_t i = 0; i < counters_.size(); ++i) {
        if (ColorCounter* counter = counters_[i].Get()) counter->OnTexelsChanged(touched_);
    }
    modified.Raise();
}

void PaintableTexture::AddCounter(ColorCounter& counter) {
    // Gaps go only here: a notification in progress keeps its place in the list.
    std::erase_if(counters_, [](const Ref<ColorCounter>& c) { return !c; });
    // A counter added twice keeps one entry, so it isn't told of the same texels twice.
    if (std::find(counters_.begin(), counters_.end(), &counter) == counters_.end()) {
        counters_.emplace_back(&counter);
    }
}

void PaintableTexture::RemoveCounter(ColorCounter& counter) {
    for (Ref<ColorCounter>& c : counters_) {
        if (c == &counter) c.Reset();
    }
}

void PaintableTexture::NotifyReset() {
    for (size_t i = 0; i < counters_.size(); ++i) {
        if (ColorCounter* counter = counters_[i].Get()) counter->Recount();
    }
    modified.Raise();
}

}  // namespace Engine
