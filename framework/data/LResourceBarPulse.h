#pragma once
// The counter bar's animation: the bar plays the triggers "Plus" (its number is going
// up), "Minus" (going down) and "Idle" (done counting), and each trigger eases the
// bar's object to that trigger's pose: a scale, relative to the scale the object woke
// with, and a tint laid over the colour the graphic woke with. Poses are reached in
// kPoseDuration seconds of real time, so they play while the game is stopped.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace LFramework {

class LResourceBarPulse : public Engine::Component {
public:
    static constexpr std::string_view kPlus = "Plus";
    static constexpr std::string_view kMinus = "Minus";
    static constexpr std::string_view kIdle = "Idle";
    static constexpr float kPoseDuration = 0.15f;

    struct Pose {
        float scale = 1;
        Engine::Color tint = Engine::Color::White();
    };

    // Set on the object, before it wakes (the rest look is taken then).
    Pose _plus{1.15f, {0.8f, 1, 0.8f, 1}};
    Pose _minus{0.9f, {1, 0.8f, 0.8f, 1}};
    Pose _idle{};
    // Tinted by the poses (may be none: scale only).
    Engine::Ref<Engine::Graphic> _graphic;

    // Eases to the pose of `trigger`; a name that is none of the three is logged as a
    // warning and changes nothing.
    void SetTrigger(std::string_view trigger);
    // The last trigger played ("Idle" before any).
    const std::string& CurrentTrigger() const { return _current; }

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    const Pose* PoseOf(std::string_view trigger) const;

    std::string _current{kIdle};
    Engine::Vector3 _restScale{1, 1, 1};
    Engine::Color _restColor = Engine::Color::White();
    Engine::Tween _scaleTween;
    Engine::Tween _colorTween;
};

}  // namespace LFramework
