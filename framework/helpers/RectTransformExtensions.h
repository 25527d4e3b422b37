#pragma once
// Setters of an interface rectangle's anchored position that change one part and keep
// the rest.
#include "engine/ui/RectTransform.h"

namespace LFramework {

void SetAnchoredPosition(Engine::RectTransform& rect, float x, float y);
// The anchored x, keeping y.
void SetAnchoredPositionX(Engine::RectTransform& rect, float x);
// The anchored y, keeping x.
void SetAnchoredPositionY(Engine::RectTransform& rect, float y);

}  // namespace LFramework
