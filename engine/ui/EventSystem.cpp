/*
 * Turns the pointer state of each frame into press, move and release steps and sends the matching
 * events to interface objects. Press picks the objects that will receive the press and the drag
 * and keeps them in data_; Move and Release work on those, wherever the pointer has gone since. A
 * fresh raycast is made at the press, at the start of a drag and at the release, not on every
 * move.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerDispatch.h"

namespace Engine {

using namespace PointerDispatch;

EventSystem::EventSystem(World& world) : world_(world) {
    world.Service<CanvasRegistry>();  // input, then canvas layout, run before us
    hook_ = world.AddPhaseHook(FramePhase::Input, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() {
    world_.RemovePhaseHook(hook_);
}

EventSystem& EventSystem::Current() {
    return World::Current().Service<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    const std::vector<Canvas*> canvases =
        world_.Service<CanvasRegistry>().RootCanvasesInDrawOrder();
    // The registry lists canvases from bottom to top, so they are walked backwards. TopmostAt
    // relies on this order when it takes the first hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        for (const GraphicRaycaster* raycaster :
             (*it)->gameObject().GetComponents<GraphicRaycaster>()) {
            if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screenPoint, results);
        }
    }
    return results;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const {
    // All hits are examined, so a graphic on another layer lying on top does not hide a UI-layer
    // graphic beneath it.
    for (const RaycastResult& hit : RaycastAll(screenPoint)) {
        if (hit.gameObject->Layer() == kUILayer) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(world_.Service<InputSystem>().Pointer().position);
}

RaycastResult EventSystem::TopmostAt(Vector2 position) const {
    std::vector<RaycastResult> hits = RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessFrame() {
    const PointerState& pointer = world_.Service<InputSystem>().Pointer();
    // The order lets a press and release within one frame both be handled. Move also runs in the
    // frame of the press, but its delta is then zero, so no drag can begin.
    if (pointer.button.down) Press(pointer.position);
    if (pressing_) Move(pointer.position);
    if (pointer.button.up && pressing_) Release(pointer.position);
}

void EventSystem::Press(Vector2 position) {
    data_ = {};
    pressing_ = true;
    data_.position = position;
    data_.pressPosition = position;
    data_.pointerCurrentRaycast = TopmostAt(position);
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    data_.eligibleForClick = true;
    GameObject* hit = data_.pointerCurrentRaycast.gameObject;
    data_.rawPointerPress = hit;

    GameObject* pressed =
        ExecuteUp<IPointerDownHandler>(hit, data_, &IPointerDownHandler::OnPointerDown);
    // When no object takes the down event, the nearest click handler becomes the pressed object,
    // so a control that handles only clicks can still be clicked.
    if (!pressed) pressed = FindHandlerUp<IPointerClickHandler>(hit);
    data_.pointerPress = pressed;

    // The drag target is looked up separately from the pressed object and may be another one, such
    // as a scrolling parent around a button.
    GameObject* drag = FindHandlerUp<IDragHandler>(hit);
    data_.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Vector2 position) {
    // The delta must be taken before the stored position is overwritten.
    data_.delta = position - data_.position;
    data_.position = position;
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        // The distance is measured from the press position, not from the last frame. With the
        // threshold at 10, steps of 4 pixels in one direction give 4, 8 and 12, so the drag begins
        // on the third. A frame without movement never begins one, even with the threshold
        // switched off.
        const bool farEnough = !data_.useDragThreshold ||
                               glm::length(position - data_.pressPosition) >= dragThreshold_;
        if (!farEnough || data_.delta == Vector2(0, 0)) return;
        data_.pointerCurrentRaycast = TopmostAt(position);
        Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
        // Set after the begin event, so OnBeginDrag still sees dragging as false.
        data_.dragging = true;
        // A drag taken by another object than the pressed one ends the press: no click.
        if (GameObject* pressed = data_.pointerPress.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
        }
    }
    // The frame that begins a drag also sends its first drag event, carrying that frame's delta.
    if (data_.delta != Vector2(0, 0)) Execute<IDragHandler>(drag, data_, &IDragHandler::OnDrag);
}

void EventSystem::Release(Vector2 position) {
    pressing_ = false;
    data_.position = position;
    data_.pointerCurrentRaycast = TopmostAt(position);
    GameObject* pressed = data_.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
    // A click needs the release to resolve to the pressed object. The search goes up from the
    // topmost hit, so pressing on a button's label and releasing on its background still counts.
    GameObject* clickTarget =
        FindHandlerUp<IPointerClickHandler>(data_.pointerCurrentRaycast.gameObject);
    if (pressed && pressed == clickTarget && data_.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, data_, &IPointerClickHandler::OnPointerClick);
    }
    // The end event goes out only if a drag really began, and after the up and click events.
    if (GameObject* drag = data_.pointerDrag.Get(); drag && data_.dragging) {
        Execute<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
    }
    // The targets are dropped, but positions and raycasts stay readable through PointerData until
    // the next press resets them.
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
}

}  // namespace Engine
