/*
 * Turns taps, strokes and wheel turns into mouse events spread over frames: a routine queues an
 * event or two, then yields a frame so that press, movement and release arrive apart. They all
 * send through Queue, which picks one receiver shared by every finger.
 */
#include "app/lib/BotFinger.h"

#include <cstdlib>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Game::App {

namespace {
BotFinger::Hands gHands;
}  // namespace

void BotFinger::SetHands(Hands hands) {
    gHands = std::move(hands);
}

void BotFinger::Queue(const Engine::InputEvent& event) {
    // Hands that are set replace the world's queue, so an event never arrives by both ways.
    if (gHands) {
        gHands(event);
        return;
    }
    Engine::World::Current().Service<Engine::InputSystem>().Queue(event);
}

Engine::Routine BotFinger::Tap(Engine::Vector2 at) {
    Queue(Engine::MouseMoveEvent{at});
    Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, true, at});
    co_await Engine::NextFrame{};
    Queue(Engine::MouseButtonEvent{Engine::MouseButton::Left, false, at});
    co_await Engine::NextFrame{};
}

Engine::Routine BotFinger::Stroke(std::vector<Engine::Vector2> path, int framesPerLeg,
                                  Engine::MouseButton button) {
    // The press and the release read the first and last point, so an empty path must end here.
    if (path.empty()) co_return;
    Queue(Engine::MouseMoveEvent{path.front()});
    Queue(Engine::MouseButtonEvent{button, true, path.front()});
    co_await Engine::NextFrame{};
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int step = 1; step <= framesPerLeg; ++step) {
            // With 4 frames per leg t runs 0.25, 0.5, 0.75, 1, so a leg ends exactly on its point.
            const float t = static_cast<float>(step) / static_cast<float>(framesPerLeg);
            Queue(Engine::MouseMoveEvent{path[i - 1] + (path[i] - path[i - 1]) * t});
            co_await Engine::NextFrame{};
        }
    }
    Queue(Engine::MouseButtonEvent{button, false, path.back()});
    co_await Engine::NextFrame{};
}

Engine::Routine BotFinger::Wheel(Engine::Vector2 at, int notches) {
    Queue(Engine::MouseMoveEvent{at});
    const float notch = notches > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < std::abs(notches); ++i) {
        Queue(Engine::MouseWheelEvent{{0, notch}});
        co_await Engine::NextFrame{};
    }
}

}  // namespace Game::App
