/*
 * Resolves a graphic's rectangle and nearest canvas, and settles pointer hits with the cheap flag
 * first, then the rectangle, the rect masks and the canvas groups, stopping at the first refusal.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransformOf(*this);
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
    return raycastTarget_ && rectTransform().ContainsScreenPoint(screenPoint) &&
           RectMask2D::PassesMasksAt(gameObject(), screenPoint) &&
           CanvasGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace Engine
