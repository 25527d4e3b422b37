#include "tools/bake/Rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace Tools::Bake {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown librsvg error";
    if (error) g_error_free(error);
    return message;
}

// cairo keeps premultiplied native-endian ARGB; PNGs want straight RGBA.
Image ToStraightRgba(cairo_surface_t* surface, int width, int height) {
    cairo_surface_flush(surface);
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
            if (a == 0) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const uint32_t channels[3] = {(argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (channels[c] * 255 + a / 2) / a));
        }
    }
    return image;
}

}  // namespace

Image RasterizeSvg(const std::string& svg, int width, int height, const std::string& layerId) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw std::runtime_error("SVG does not parse: " + TakeMessage(error));

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok =
        layerId.empty()
            ? rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)
            : rsvg_handle_render_layer(handle.get(), cr.get(), ("#" + layerId).c_str(),
                                       &viewport, &error);
    if (!ok) throw std::runtime_error("SVG does not render: " + TakeMessage(error));
    return ToStraightRgba(surface.get(), width, height);
}

}  // namespace Tools::Bake
