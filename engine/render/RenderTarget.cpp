/*
 * Allocates a colour texture with one mask byte per pixel, and replaces both when the size
 * changes.
 */
#include "engine/render/RenderTarget.h"

namespace Engine {

RenderTarget::RenderTarget(int width, int height, std::string name)
    : color_(Texture::Create(width, height, std::move(name))),
      mask_(static_cast<size_t>(color_->Width()) * color_->Height(), 0) {}

void RenderTarget::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    // A ColorTexture pointer copied earlier keeps the old texture.
    color_ = Texture::Create(width, height, color_->Name());
    mask_.assign(static_cast<size_t>(color_->Width()) * color_->Height(), 0);
}

}  // namespace Engine
