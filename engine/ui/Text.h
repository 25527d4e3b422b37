#pragma once
// A text on a canvas, set into the text's rectangle in its font (the default Quicksand
// when none is given) at a size in canvas units, with alignment, word wrapping, overflow
// handling and line spacing (see engine/text). Glyphs are drawn at the screen's pixel
// size, so text is crisp at any canvas scale, and tinted by the graphic's colour.
// The layout is kept until the text, its settings, its size on screen or the glyph
// atlas change.
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Null: the default font.
    const FontPtr& GetFont() const { return font_; }
    void SetFont(FontPtr font) { font_ = std::move(font); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor Alignment() const { return style_.alignment; }
    void SetAlignment(TextAnchor alignment) { style_.alignment = alignment; }
    bool Wrap() const { return style_.wrap; }
    void SetWrap(bool wrap) { style_.wrap = wrap; }
    TextOverflow Overflow() const { return style_.overflow; }
    void SetOverflow(TextOverflow overflow) { style_.overflow = overflow; }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { style_.lineSpacing = spacing; }

    // The layout at the canvas's current scale (pixels of the screen).
    const TextLayoutResult& Layout() const;
    // What the whole text needs at the rectangle's width, in canvas units.
    Vector2 PreferredSize() const;

    void Draw(GraphicDrawer& drawer) const override;

private:
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        TextStyle style;
        Vector2 box{0, 0};
        std::uint64_t generation = ~std::uint64_t{0};
        bool operator==(const LayoutKey& o) const;
    };
    const TextLayoutResult& LayoutAt(float canvasScale) const;
    float CanvasScale() const;

    std::string text_;
    FontPtr font_;
    float fontSize_ = 40;
    TextStyle style_;
    mutable LayoutKey key_;
    mutable TextLayoutResult layout_;
};

}  // namespace Engine
