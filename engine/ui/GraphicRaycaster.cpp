/*
 * Registers interest in the pointer when enabled, and tests a canvas's graphics against a screen
 * point on request.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void GraphicRaycaster::OnEnable() {
    World::Current().Service<EventSystem>();  // the pointer is processed from now on
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
    // Walks the draw order backwards so that what was drawn last comes first; each result still
    // records its index in draw order.
    for (size_t i = graphics.size(); i-- > 0;) {
        Graphic* g = graphics[i];
        if (!g->IsRaycastHit(screenPoint)) continue;
        results.push_back({&g->gameObject(), g, canvas, static_cast<int>(i), screenPoint});
    }
}

}  // namespace Engine
