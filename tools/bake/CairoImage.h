#pragma once
// Moves pictures between our straight-alpha RGBA and cairo's premultiplied ARGB32.
#include <cairo.h>

#include <memory>

#include "tools/bake/Image.h"

namespace Tools::Bake {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

Image FromCairo(cairo_surface_t* surface);
// A new cairo surface holding the texels of `rect`.
CairoSurface ToCairo(const Image& image, const PixelRect& rect);

}  // namespace Tools::Bake
