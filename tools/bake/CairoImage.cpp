/*
 * Converts pixel by pixel between the two alpha conventions, rounding to nearest in both
 * directions. Rows are addressed through cairo's stride, which may be larger than four bytes times
 * the width. Colour is lost where alpha is zero.
 */
#include "tools/bake/CairoImage.h"

#include <algorithm>

namespace Tools::Bake {

Image FromCairo(cairo_surface_t* surface) {
    // Pending drawing has to reach the memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint8_t* out = image.Pixel(x, y);
            out[3] = static_cast<uint8_t>(a);
            for (int c = 0; c < 3; ++c) {
                // Shifts of 16, 8 and 0 pick red, green and blue from the native-endian word.
                const uint32_t v = (argb >> (16 - 8 * c)) & 0xff;
                // Alpha 128 with stored 64 gives (64 * 255 + 64) / 128 = 128. The minimum catches
                // a colour above its alpha, and zero alpha skips the division.
                out[c] =
                    a ? static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)) : 0;
            }
        }
    }
    return image;
}

CairoSurface ToCairo(const Image& image, const PixelRect& rect) {
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rect.w, rect.h));
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < rect.w; ++x) {
            const uint8_t* p = image.Pixel(rect.x + x, rect.y + y);
            const uint32_t a = p[3];
            auto pm = [&](uint8_t c) { return static_cast<uint32_t>((c * a + 127) / 255); };
            row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    // Tells cairo that the pixels changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace Tools::Bake
