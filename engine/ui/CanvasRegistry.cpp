/*
 * Keeps the enabled canvases in the order they were enabled and lays them out from an input-phase
 * hook. Canvases add and remove themselves as they are switched on and off, and drawing order is
 * sorted on request from the current sorting orders.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

namespace Engine {

CanvasRegistry::CanvasRegistry(World& world) : world_(world) {
    world.Service<InputSystem>();  // its input-phase hook must run before ours
    hook_ = world.AddPhaseHook(FramePhase::Input, [this] { LayOutAll(); });
}

CanvasRegistry::~CanvasRegistry() {
    world_.RemovePhaseHook(hook_);
}

void CanvasRegistry::Register(Canvas& canvas) {
    // A second registration is ignored, so the canvas keeps its serial and its place in the list.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    canvas.enableSerial_ = ++lastSerial_;
    canvases_.push_back(&canvas);
    canvas.LayOutForScreen(ScreenSize());
}

void CanvasRegistry::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->IsRootCanvas()) roots.push_back(c);
    }
    // The list is in enabling order, and a stable sort keeps that order among equal sorting
    // orders.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

Vector2 CanvasRegistry::ScreenSize() const {
    const auto& input = world_.Service<InputSystem>();
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

void CanvasRegistry::LayOutAll() {
    const Vector2 screen = ScreenSize();
    // Registering appends to canvases_, which could invalidate a loop over it. A canvas added
    // meanwhile is laid out by Register itself.
    const std::vector<Canvas*> canvases = canvases_;  // layout may enable more
    for (Canvas* c : canvases) c->LayOutForScreen(screen);
}

}  // namespace Engine
