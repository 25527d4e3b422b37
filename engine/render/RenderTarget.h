#pragma once
// Pixels that cameras render into: a colour texture (premultiplied, bottom row first,
// so it can be sampled like any texture) and the 8-bit mask buffer that sprite masks
// write and masked renderers read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class RenderTarget {
public:
    RenderTarget(int width, int height, std::string name = {});

    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    float Aspect() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // Keeps the pixels only when the size stays the same.
    void Resize(int width, int height);

    Texture& color() { return *color_; }
    const Texture& color() const { return *color_; }
    const TexturePtr& ColorTexture() const { return color_; }

    std::uint8_t* MaskRow(int y) { return mask_.data() + static_cast<size_t>(y) * Width(); }
    const std::uint8_t* MaskRow(int y) const {
        return mask_.data() + static_cast<size_t>(y) * Width();
    }

private:
    TexturePtr color_;
    std::vector<std::uint8_t> mask_;
};

}  // namespace Engine
