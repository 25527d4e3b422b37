#pragma once
// The bot's finger on the screen: taps, strokes along a path, drags with the left or
// right button and wheel notches, each put into the world's input queue the way the
// platform reports a mouse, one frame after the other. Positions are screen pixels.
// A platform whose own events should carry the bot's moves (the browser page) hands
// them over instead with SetHands.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/InputEvent.h"

namespace Game::App {

class BotFinger {
public:
    // Down for one frame, then up.
    Engine::Routine Tap(Engine::Vector2 at);
    // Down at the first point, through the others `framesPerLeg` frames apart each, up
    // at the last.
    Engine::Routine Stroke(std::vector<Engine::Vector2> path, int framesPerLeg,
                           Engine::MouseButton button = Engine::MouseButton::Left);
    // The wheel with the cursor at `at`, one notch a frame (positive: away from the
    // player).
    Engine::Routine Wheel(Engine::Vector2 at, int notches);

    // Where the bot's events go from now on (empty: the world's input queue).
    using Hands = std::function<void(const Engine::InputEvent&)>;
    static void SetHands(Hands hands);

private:
    static void Queue(const Engine::InputEvent& event);
};

}  // namespace Game::App
