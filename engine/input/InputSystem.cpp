/*
 * Turns queued device events into input state that holds still for a whole frame. Queue only
 * checks and stores; RunFrame, hooked to the Input phase, clears the last frame's changes, applies
 * the events in order and then lets the two-finger tracker finish. Fingers and the left mouse
 * button compete for one shared pointer, which has a single source at a time. Finger events that
 * would hide an earlier change wait for a later frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "engine/core/World.h"

namespace Engine {

namespace {
// Runs before the event is stored, so the exception reaches the caller of Queue and not the frame
// that would apply it.
void Validate(const InputEvent& event) {
    if (const auto* f = std::get_if<FingerEvent>(&event)) {
        if (f->phase == TouchPhase::Stationary) {
            throw std::invalid_argument("a finger event cannot be Stationary");
        }
    } else if (const auto* m = std::get_if<MouseButtonEvent>(&event)) {
        const int button = static_cast<int>(m->button);
        if (button < 0 || button >= kMouseButtonCount) {
            throw std::invalid_argument("no such mouse button");
        }
    } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
        if (k->key == KeyCode::None || k->key == KeyCode::Count) {
            throw std::invalid_argument("a key event needs a key");
        }
    }
}
}  // namespace

InputSystem::InputSystem(World& world)
    : world_(world), hook_(world.AddPhaseHook(FramePhase::Input, [this] { RunFrame(); })) {}

InputSystem::~InputSystem() {
    // The hook captures this, so it must not outlive the system.
    world_.RemovePhaseHook(hook_);
}

void InputSystem::Queue(const InputEvent& event) {
    Validate(event);
    queued_.push_back(event);
}

void InputSystem::SetScreen(int widthPixels, int heightPixels, float dotsPerInch) {
    // A size of zero or less is stored as 1.
    screenWidth_ = std::max(widthPixels, 1);
    screenHeight_ = std::max(heightPixels, 1);
    screenDpi_ = dotsPerInch;
}

void InputSystem::RunFrame() {
    BeginFrame();
    std::vector<InputEvent> events;
    // The swap empties waiting_ for the loop to refill. Events held back earlier go first, which
    // keeps each finger's events in the order they were queued.
    events.swap(waiting_);
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();

    std::vector<int> waitingFingers;
    for (const InputEvent& event : events) {
        std::visit(
            [&](const auto& e) {
                using Event = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<Event, FingerEvent>) {
                    const bool behind =
                        std::ranges::find(waitingFingers, e.fingerId) != waitingFingers.end();
                    // Once one event of a finger waits, its later ones must wait too. Two quick
                    // taps queued together take four frames: down, up, down, up.
                    if (behind || !ApplyFinger(e)) {
                        if (!behind) waitingFingers.push_back(e.fingerId);
                        waiting_.push_back(event);
                    }
                } else {
                    Apply(e);
                }
            },
            event);
    }
    // Comes after the loop so that the tracker sees the final positions.
    twoFingers_.EndFrame(touches_, mousePosition_);
}

void InputSystem::BeginFrame() {
    // Lifted touches stayed listed for one frame so they could be read. Removing them also frees
    // their finger ids for a new press.
    std::erase_if(touches_, [](const Touch& t) { return !t.IsHeld(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    auto settle = [](ButtonState& b) { b.down = b.up = false; };
    settle(pointer_.button);
    pointer_.delta = {0, 0};
    std::ranges::for_each(mouseButtons_, settle);
    std::ranges::for_each(keys_, settle);
    scrollDelta_ = {0, 0};
    twoFingers_.BeginFrame();
}

// False asks the caller to keep the event for the next frame; an ignored event returns true, just
// like an applied one.
bool InputSystem::ApplyFinger(const FingerEvent& e) {
    Touch* touch = FindTouch(e.fingerId);
    switch (e.phase) {
        case TouchPhase::Began:
            if (touch) return touch->IsHeld();  // a repeated report, or it lifted this frame
            {
                // Checked before the new touch is added, which would otherwise count itself. A
                // second finger doesn't take over the pointer when the first one lifts.
                const bool screenFree = std::ranges::none_of(touches_, &Touch::IsHeld);
                touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {0, 0}});
                if (screenFree) PressPointer(PointerSource::Finger, e.fingerId, e.position);
            }
            return true;
        case TouchPhase::Moved:
            if (!touch || !touch->IsHeld()) return true;  // nothing down to move
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // Began stays in place through moves of the same frame, so the press remains visible
            // and the check on lifting still works.
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            if (DrivesPointer(PointerSource::Finger, e.fingerId)) MovePointer(e.position);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!touch || !touch->IsHeld()) return true;
            // Lifting now would overwrite Began before it could be read, so the lift waits until
            // BeginFrame has made the touch Stationary.
            if (touch->phase == TouchPhase::Began) return false;
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = e.phase;
            if (DrivesPointer(PointerSource::Finger, e.fingerId)) ReleasePointer(e.position);
            return true;
        case TouchPhase::Stationary:
            break;
    }
    return true;
}

void InputSystem::Apply(const MouseButtonEvent& e) {
    MoveMouse(e.position);
    ButtonState& b = mouseButtons_.at(static_cast<std::size_t>(e.button));
    if (b.held == e.down) return;  // a repeated report
    // Unlike a finger, a button pressed and released within one frame doesn't wait: down and up
    // are both true and held is false.
    b.held = e.down;
    (e.down ? b.down : b.up) = true;
    if (e.button == MouseButton::Right) twoFingers_.OnRightButton(e.down, e.position);
    if (e.button != MouseButton::Left) return;
    if (e.down) {
        PressPointer(PointerSource::Mouse, 0, e.position);
    } else if (DrivesPointer(PointerSource::Mouse)) {
        ReleasePointer(e.position);
    }
}

void InputSystem::Apply(const MouseMoveEvent& e) {
    MoveMouse(e.position);
}

void InputSystem::Apply(const MouseWheelEvent& e) {
    scrollDelta_ += e.delta;
    twoFingers_.OnWheel(e.delta.y);
}

void InputSystem::Apply(const KeyEvent& e) {
    ButtonState& k = keys_.at(static_cast<std::size_t>(e.key));
    if (k.held == e.down) return;  // key repeat
    k.held = e.down;
    (e.down ? k.down : k.up) = true;
}

void InputSystem::MoveMouse(Vector2 position) {
    // Needs the old position, so it comes before the assignment.
    twoFingers_.OnMouseMove(mousePosition_, position);
    mousePosition_ = position;
    if (DrivesPointer(PointerSource::Mouse)) {
        MovePointer(position);
    } else if (pointerSource_ == PointerSource::None) {
        pointer_.position = position;  // hovering
    }
}

void InputSystem::PressPointer(PointerSource source, int fingerId, Vector2 position) {
    if (pointerSource_ != PointerSource::None) return;  // something else already presses
    pointerSource_ = source;
    pointerFinger_ = fingerId;
    pointer_.button.held = true;
    pointer_.button.down = true;
    pointer_.position = position;
}

void InputSystem::MovePointer(Vector2 position) {
    // Summed before the position changes: moves from x 10 to 14 to 20 in one frame give 4 + 6 =
    // 10.
    pointer_.delta += position - pointer_.position;
    pointer_.position = position;
}

void InputSystem::ReleasePointer(Vector2 position) {
    // The last stretch of the drag still counts in the delta of the release frame.
    MovePointer(position);
    pointerSource_ = PointerSource::None;
    pointer_.button.held = false;
    pointer_.button.up = true;
}

bool InputSystem::DrivesPointer(PointerSource source, int fingerId) const {
    // The finger id matters only for fingers; pointerFinger_ keeps its old value after a release,
    // so the source is compared first.
    return pointerSource_ == source &&
           (source != PointerSource::Finger || pointerFinger_ == fingerId);
}

Touch* InputSystem::FindTouch(int fingerId) {
    // An id is listed at most once, since Began adds a touch only when none is found. The pointer
    // returned is good until touches_ next grows or shrinks.
    auto it = std::ranges::find(touches_, fingerId, &Touch::fingerId);
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace Engine
