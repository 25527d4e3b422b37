#pragma once
// Sends the primary pointer's presses to the interface. Every frame, right after input
// and canvas layout, it raycasts the graphics under the pointer (through the raycasters
// of the root canvases, topmost canvas and topmost graphic first) and sends down, up,
// click and drag events to the handlers of the topmost hit (see PointerHandlers.h).
//
// It also answers whether the pointer is over the interface: some graphic under it lies
// on the UI layer (5). Game code asks this to leave taps on controls to the controls.
// A world gets its event system with its first graphic raycaster, or on first use.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class World;

class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system.
    static EventSystem& Current();

    // Every raycast-target graphic under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const;
    // At the primary pointer's position.
    bool IsPointerOverUI() const;

    // Screen pixels the pointer must travel while pressed before a drag begins.
    float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The state of the current (or last) press.
    const PointerEventData& PointerData() const { return data_; }

private:
    void ProcessFrame();
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    RaycastResult TopmostAt(Vector2 position) const;

    World& world_;
    ConnectionId hook_;
    PointerEventData data_;
    bool pressing_ = false;
    float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace Engine
