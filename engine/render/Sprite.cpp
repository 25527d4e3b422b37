/*
 * Builds sprites from a texture and settings, and converts their texel rectangle into texture
 * coordinates and world units. The Create overloads all end in the constructor, which checks and
 * completes the settings. The other methods therefore rely on a non-null texture and a positive
 * pixelsPerUnit_.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace Engine {

Sprite::Sprite(TexturePtr texture, Settings settings)
    : texture_(std::move(texture)),
      name_(std::move(settings.name)),
      rect_(settings.rect),
      pivot_(settings.pivot),
      pixelsPerUnit_(settings.pixelsPerUnit),
      border_(settings.border) {
    if (!texture_) throw std::invalid_argument("a sprite needs a texture");
    if (pixelsPerUnit_ <= 0) throw std::invalid_argument("a sprite needs pixels per unit above 0");
    // One side at 0 or below replaces the whole rectangle, its x and y included.
    if (rect_.width <= 0 || rect_.height <= 0) {
        rect_ = {0, 0, static_cast<float>(texture_->Width()),
                 static_cast<float>(texture_->Height())};
    }
    if (name_.empty()) name_ = texture_->Name();
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Settings settings) {
    return std::make_shared<Sprite>(std::move(texture), std::move(settings));
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture) {
    return Create(std::move(texture), Settings{});
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, float pixelsPerUnit, Vector2 pivot) {
    Settings settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.pivot = pivot;
    return Create(std::move(texture), std::move(settings));
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(texture_->Width());
    const float h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

// A sprite of 200 by 100 texels at 100 per unit with a centred pivot gives {-1, -0.5, 2, 1}, which
// puts the pivot at the origin.
Rect Sprite::Bounds() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace Engine
