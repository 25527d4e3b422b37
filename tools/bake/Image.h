#pragma once
// A straight-alpha RGBA8 picture, row 0 at the top, with the few operations the baker
// needs: crop, blit, PNG in and out.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Bake {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    uint8_t* Pixel(int x, int y) { return &rgba_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    }
    std::vector<uint8_t>& Bytes() { return rgba_; }
    const std::vector<uint8_t>& Bytes() const { return rgba_; }

    // The smallest rectangle holding every texel whose alpha is above 0; empty for a
    // fully transparent picture.
    PixelRect OpaqueBounds() const;
    Image Crop(const PixelRect& r) const;
    // Copies `src` with its top-left corner at (x, y) and repeats its outermost texels
    // `extrude` times around it, so bilinear sampling at a sprite's edge never reads a
    // neighbour.
    void Blit(const Image& src, int x, int y, int extrude);

    // PNG encoding is a pure function of the pixels: the same picture gives the same bytes.
    std::string EncodePng() const;
    void WritePng(const std::filesystem::path& path) const;
    static std::optional<Image> ReadPng(const std::filesystem::path& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace Tools::Bake
