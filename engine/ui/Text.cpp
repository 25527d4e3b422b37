/*
 * Lays text out in screen pixels and divides by the scale to get back to canvas units. Layout and
 * PreferredSize take the scale from the canvas, Draw from its drawer, and all go through LayoutAt,
 * which keeps a single result. The reference it returns is to that kept result, so a later call
 * can change what it shows.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicDrawer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A new style setting must be compared here too, or changing it would leave the old layout in use.
bool Text::LayoutKey::operator==(const LayoutKey& o) const {
    return text == o.text && font == o.font && style.pixelSize == o.style.pixelSize &&
           style.alignment == o.style.alignment && style.wrap == o.style.wrap &&
           style.overflow == o.style.overflow && style.lineSpacing == o.style.lineSpacing &&
           box == o.box && generation == o.generation;
}

float Text::CanvasScale() const {
    const Canvas* c = canvas();
    return c ? c->ScaleFactor() : 1.0f;
}

const TextLayoutResult& Text::Layout() const {
    return LayoutAt(CanvasScale());
}

const TextLayoutResult& Text::LayoutAt(float canvasScale) const {
    FontLibrary& library = FontLibrary::Current();
    Font* font = font_ ? font_.get() : library.DefaultFont().get();
    LayoutKey key;
    key.text = text_;
    key.font = font;
    key.style = style_;
    // Size 40 at scale 1.5 gives 60 pixels; at scale 0.01 it rounds to 0 and is raised to 1.
    key.style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * canvasScale)));
    key.box = rectTransform().Size() * canvasScale;
    key.generation = library.Glyphs().Generation();
    if (key == key_) return layout_;
    layout_ =
        font ? LayoutText(text_, *font, key.style, key.box, library.Glyphs()) : TextLayoutResult{};
    key.generation = layout_.generation;  // laying out may have started the atlas afresh
    key_ = std::move(key);
    return layout_;
}

Vector2 Text::PreferredSize() const {
    const float scale = CanvasScale();
    return Layout().contentSize / scale;
}

void Text::Draw(GraphicDrawer& drawer) const {
    const float scale = drawer.CanvasScale();
    const TextLayoutResult& layout = LayoutAt(scale);
    const Rect r = rectTransform().GetRect();
    // An empty rectangle must stop here, as its width and height divide below.
    if (layout.glyphs.empty() || r.width <= 0 || r.height <= 0) return;
    const GlyphCache& glyphs = FontLibrary::Current().Glyphs();
    // One snap offset, taken at the rectangle's corner, shifts all glyphs alike and so keeps their
    // spacing.
    const Vector2 origin = Vector2(r.x, r.y) + drawer.PixelSnapOffset({r.x, r.y});
    for (const LaidOutGlyph& g : layout.glyphs) {
        const Rect local{origin.x + g.rect.x / scale, origin.y + g.rect.y / scale,
                         g.rect.width / scale, g.rect.height / scale};
        // The glyph's place as a share of the rectangle: x = -25 in one that starts at -50 and is
        // 100 wide gives 0.25.
        const Rect objectUv{(local.x - r.x) / r.width, (local.y - r.y) / r.height,
                            local.width / r.width, local.height / r.height};
        drawer.AddQuad(local, g.uv, objectUv, glyphs.Page(g.page).get());
    }
}

}  // namespace Engine
