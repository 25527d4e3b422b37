#pragma once
// Makes a root canvas answer the pointer: the event system asks the raycaster of every
// enabled root canvas which of its graphics lie under a screen point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    // Appends the hit graphics of the canvas on this object, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Engine
