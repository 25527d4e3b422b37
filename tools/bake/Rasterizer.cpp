/*
 * Parses SVG text with librsvg, draws it into a new width x height ARGB32 cairo surface and hands
 * the texels back as an Image; smart pointers release the handle and the drawing context on the
 * error paths too.
 */
#include "tools/bake/Rasterizer.h"

#include "tools/bake/CairoImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace Tools::Bake {

namespace {

struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Takes ownership of the error: the text is copied out before the GError is freed, and a null
// error still gives a usable message.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown librsvg error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

Image RasterizeSvg(const std::string& svg, int width, int height, const std::string& layerId) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw std::runtime_error("SVG does not parse: " + TakeMessage(error));

    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // librsvg takes the element as a fragment, so a layerId of "gloss" is passed as "#gloss"; an
    // empty one draws the whole document.
    const bool ok = layerId.empty()
                        ? rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)
                        : rsvg_handle_render_layer(handle.get(), cr.get(), ("#" + layerId).c_str(),
                                                   &viewport, &error);
    if (!ok) throw std::runtime_error("SVG does not render: " + TakeMessage(error));
    return FromCairo(surface.get());
}

}  // namespace Tools::Bake
