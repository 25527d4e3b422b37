/*
 * Works out which part of the rectangle a picture covers and which part of the sprite goes there,
 * then hands the pieces to the drawer. Sliced sprites with borders become several quads, a filled
 * one a single cut quad, and the rest share one plain quad at the end of Draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/SpriteSlices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicDrawer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
constexpr Rect kWhole{0, 0, 1, 1};
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// Needs a sprite; callers check first. A sprite at 200 pixels per unit on a canvas with reference
// 100 gives 2, so 64 texels span 32 canvas units.
float Image::SpritePixelsPerCanvasUnit() const {
    const Canvas* c = canvas();
    const float reference = c ? c->ReferencePixelsPerUnit() : 100.0f;
    return sprite_->PixelsPerUnit() / reference;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const Rect& texels = sprite_->TextureRect();
    const float perUnit = SpritePixelsPerCanvasUnit();
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texels.width / perUnit);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texels.height / perUnit);
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform().GetRect();
    if (!sprite_ || !preserveAspect_ || type_ == Type::Sliced) return r;
    const Rect& texels = sprite_->TextureRect();
    if (r.width <= 0 || r.height <= 0 || texels.height <= 0) return r;
    const float spriteAspect = texels.width / texels.height;
    const Vector2 pivot = rectTransform().Pivot();
    // The spare length is split by the pivot: a square sprite in a 200 by 100 rectangle becomes
    // 100 wide, and pivot 0.5 moves it 50 to the right.
    if (r.width / r.height > spriteAspect) {
        const float width = r.height * spriteAspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    } else {
        const float height = r.width / spriteAspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    }
    return r;
}

void Image::Draw(GraphicDrawer& drawer) const {
    const Rect area = DrawnRect();
    const Texture* texture = sprite_ ? sprite_->texture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : kWhole;
    switch (type_) {
        case Type::Sliced:
            if (sprite_ && sprite_->HasBorder()) {
                // The inverse ratio turns border texels into canvas units.
                for (const SpritePiece& piece :
                     SlicedPieces(*sprite_, area, 1 / SpritePixelsPerCanvasUnit())) {
                    drawer.AddQuad(piece.local, piece.uv, piece.objectUv, texture);
                }
                return;
            }
            break;
        case Type::Filled:
            DrawFilled(drawer, area, uv, texture);
            return;
        case Type::Simple:
            break;
    }
    drawer.AddQuad(area, uv, kWhole, texture);
}

void Image::DrawFilled(GraphicDrawer& drawer, const Rect& area, const Rect& uv,
                       const Texture* texture) const {
    if (fillAmount_ <= 0) return;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    const float keep = fillAmount_;
    // Filling from the end skips the part in front: an amount of 0.25 starts at 0.75.
    const float skip = fillOrigin_ == FillOrigin::Start ? 0 : 1 - keep;
    auto cut = [&](Rect r) {
        if (axis == 0) {
            r.x += r.width * skip;
            r.width *= keep;
        } else {
            r.y += r.height * skip;
            r.height *= keep;
        }
        return r;
    };
    // All three rectangles take the same cut, so the picture is revealed rather than squeezed: a
    // quarter of the area shows a quarter of the sprite.
    drawer.AddQuad(cut(area), cut(uv), cut(kWhole), texture);
}

}  // namespace Engine
