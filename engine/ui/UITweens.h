#pragma once
// Tween shortcuts for interface objects: anchored position and size of rectangles,
// colour and fade of graphics, canvas-group alpha, image fill and text size. Each tween
// targets the object it moves, so it dies with it and KillTweensOf stops it.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration);

Tween DOColor(Graphic& graphic, const Color& end, float duration);
// The colour's alpha only.
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);

Tween DOFillAmount(Image& image, float end, float duration);
Tween DOFontSize(Text& text, float end, float duration);

}  // namespace Engine
