#pragma once
// Drives a test world's input through the queue the platform backends use. The single
// actions (Press, Move, Release, Finger..., Wheel, KeyDown, KeyUp) only queue an event,
// which the next stepped frame applies; Tap, Drag and PressKey step frames themselves
// and leave the world just after the release frame.
//
//     Testing::InputDriver input{world(), [this] { StepFrames(1); }};
#include <functional>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Testing {

class InputDriver {
public:
    InputDriver(Engine::World& world, std::function<void()> stepFrame)
        : input_(world.Service<Engine::InputSystem>()), stepFrame_(std::move(stepFrame)) {}

    void Press(Engine::Vector2 at, Engine::MouseButton button = Engine::MouseButton::Left) {
        input_.Queue(Engine::MouseButtonEvent{button, true, at});
    }
    void Move(Engine::Vector2 to) { input_.Queue(Engine::MouseMoveEvent{to}); }
    void Release(Engine::Vector2 at, Engine::MouseButton button = Engine::MouseButton::Left) {
        input_.Queue(Engine::MouseButtonEvent{button, false, at});
    }
    void Wheel(float notches) { input_.Queue(Engine::MouseWheelEvent{{0, notches}}); }
    void Finger(int id, Engine::TouchPhase phase, Engine::Vector2 at) {
        input_.Queue(Engine::FingerEvent{id, phase, at});
    }
    void KeyDown(Engine::KeyCode key) { input_.Queue(Engine::KeyEvent{key, true}); }
    void KeyUp(Engine::KeyCode key) { input_.Queue(Engine::KeyEvent{key, false}); }

    // Press, one frame, release, one frame.
    void Tap(Engine::Vector2 at) {
        Press(at);
        stepFrame_();
        Release(at);
        stepFrame_();
    }
    // Press at from (one frame), `frames` evenly spaced moves ending at to (a frame
    // each), then release at to (one frame).
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames,
              Engine::MouseButton button = Engine::MouseButton::Left) {
        Press(from, button);
        stepFrame_();
        for (int i = 1; i <= frames; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            stepFrame_();
        }
        Release(to, button);
        stepFrame_();
    }
    void PressKey(Engine::KeyCode key) {
        KeyDown(key);
        stepFrame_();
        KeyUp(key);
        stepFrame_();
    }

private:
    Engine::InputSystem& input_;
    std::function<void()> stepFrame_;
};

}  // namespace Testing
