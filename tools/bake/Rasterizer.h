#pragma once
// Renders SVG text into a straight-alpha picture with librsvg: the document's view box is
// fitted into width x height (aspect kept, centred), optionally only one element by id.
#include <string>

#include "tools/bake/Image.h"

namespace Tools::Bake {

// Throws std::runtime_error with librsvg's message when the SVG does not parse, or when
// `layerId` names no element of it.
Image RasterizeSvg(const std::string& svg, int width, int height, const std::string& layerId = "");

}  // namespace Tools::Bake
