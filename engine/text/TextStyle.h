#pragma once
// How a text is set into its box.
namespace Engine {

// Where the block of lines sits in the box, and how each line is aligned.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What happens to text that does not fit the box: it shows anyway (Overflow), lines
// below the box and glyphs past its right edge are left out (Truncate), or they are left
// out and the last line shown ends in an ellipsis (Ellipsis). The first line always
// shows.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextStyle {
    int pixelSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines between words (inside words that are too long)
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  // multiplies the font's line height
};

}  // namespace Engine
