/*
 * Builds each tween from a getter, a setter, an end value and a duration, and returns it to the
 * caller. Where only one component moves, the setter reads the whole value again, replaces that
 * component and writes it back.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// Axis 0 is x and 1 is y. Since each write starts from the current position, an x tween and a y
// tween can run on one rectangle together; a tween from DOAnchorPos writes both axes and would
// compete with either.
Tween AnchorAxis(RectTransform& rect, int axis, float end, float duration) {
    return Tween::To(
        rect, [axis](RectTransform& r) { return r.AnchoredPosition()[axis]; },
        [axis](RectTransform& r, float v) {
            Vector2 p = r.AnchoredPosition();
            p[axis] = v;
            r.SetAnchoredPosition(p);
        },
        end, duration);
}
}  // namespace

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Tween::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                     end, duration);
}

Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
    return AnchorAxis(rect, 0, end, duration);
}
Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
    return AnchorAxis(rect, 1, end, duration);
}

Tween DOSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Tween::To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween DOColor(Graphic& graphic, const Color& end, float duration) {
    return Tween::To(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

// Red, green and blue are read again at each write, so a colour set during the fade keeps them,
// while its alpha is overwritten.
Tween DOFade(Graphic& graphic, float alpha, float duration) {
    return Tween::To(
        graphic, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) {
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        alpha, duration);
}

Tween DOFade(CanvasGroup& group, float alpha, float duration) {
    return Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween DOFillAmount(Image& image, float end, float duration) {
    return Tween::To(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

// The rounded pixel size is part of the text's layout key, so steps that reach a new size cause a
// new layout when the text is next drawn or measured.
Tween DOFontSize(Text& text, float end, float duration) {
    return Tween::To(text, &Text::FontSize, &Text::SetFontSize, end, duration);
}

}  // namespace Engine
