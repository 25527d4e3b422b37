#pragma once
// Building blocks of the local ad network's on-screen ads: a canvas above everything
// the game draws, and rectangles, pictures and texts on it.
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

namespace AdCanvas {

// Ads draw above every game canvas.
inline constexpr int kSortingOrder = 30000;

// A root canvas over the whole screen, laid out for the portrait reference screen.
Canvas* Create(const std::string& name);
// A rectangle under `parent`, anchored at `anchor` of it (0..1 both ways), with its
// pivot there too.
RectTransform* MakeRect(const std::string& name, RectTransform& parent, Vector2 anchor,
                        Vector2 size, Vector2 position = {0, 0});
// A plain coloured rectangle.
Image* MakeImage(const std::string& name, RectTransform& parent, Vector2 anchor, Vector2 size,
                 Color color, Vector2 position = {0, 0});
Text* MakeText(const std::string& name, RectTransform& parent, Vector2 anchor, Vector2 size,
               std::string text, float fontSize, Color color, Vector2 position = {0, 0});

}  // namespace AdCanvas
}  // namespace Engine
