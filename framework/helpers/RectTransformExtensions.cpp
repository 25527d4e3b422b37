/*
 * Moves a rectangle's anchored position. The X and Y setters read the current position for the
 * coordinate they keep, then pass both to SetAnchoredPosition.
 */
#include "framework/helpers/RectTransformExtensions.h"

namespace LFramework {

void SetAnchoredPosition(Engine::RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition({x, y});
}

void SetAnchoredPositionX(Engine::RectTransform& rect, float x) {
    SetAnchoredPosition(rect, x, rect.AnchoredPosition().y);
}

void SetAnchoredPositionY(Engine::RectTransform& rect, float y) {
    SetAnchoredPosition(rect, rect.AnchoredPosition().x, y);
}

}  // namespace LFramework
