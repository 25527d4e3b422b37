/*
 * Keeps a picture as one unpadded block of four-byte RGBA texels and copies whole texels between
 * pictures, without blending. PNG data is coded in memory through stb, while the file access goes
 * through the helpers in Files.h.
 */
#include "tools/bake/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

// The PNG coder is the engine's one (engine/render/Stb*Implementation.cpp).
#include <stb_image.h>
#include <stb_image_write.h>

#include "tools/bake/Files.h"

namespace Tools::Bake {

// Zero bytes make a new image fully transparent. The cast comes first so that the product is not
// computed in int.
Image::Image(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 0) {}

PixelRect Image::OpaqueBounds() const {
    // Starts inside out, so the first texel with any alpha sets all four edges; x1 still at -1
    // means there was none.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Pixel(x, y)[3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie inside the image; nothing is clipped here.
Image Image::Crop(const PixelRect& r) const {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        std::memcpy(out.Pixel(0, y), Pixel(r.x, r.y + y), static_cast<size_t>(r.w) * 4);
    return out;
}

void Image::Blit(const Image& src, int x, int y, int extrude) {
    for (int dy = -extrude; dy < src.Height() + extrude; ++dy) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height_) continue;
        const int sy = std::clamp(dy, 0, src.Height() - 1);
        for (int dx = -extrude; dx < src.Width() + extrude; ++dx) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width_) continue;
            // Clamping repeats the edge texels: a source 3 wide with extrude 1 reads columns 0, 0,
            // 1, 2, 2.
            const int sx = std::clamp(dx, 0, src.Width() - 1);
            std::memcpy(Pixel(tx, ty), src.Pixel(sx, sy), 4);
        }
    }
}

namespace {
// Appends, so the data may arrive in several pieces.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}
}  // namespace

std::string Image::EncodePng() const {
    std::string out;
    if (!stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, rgba_.data(), width_ * 4))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

void Image::WritePng(const std::filesystem::path& path) const {
    WriteFileIfChanged(path, EncodePng());
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so the copy below matches in size.
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                              static_cast<int>(bytes->size()), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    Image image(w, h);
    std::memcpy(image.rgba_.data(), data, image.rgba_.size());
    stbi_image_free(data);
    return image;
}

}  // namespace Tools::Bake
