#pragma once
// A pulse that draws the eye: the object swells twice to `scaleTo` and settles, rests
// ten seconds, and starts again, until stopped. Scales are relative to the object's
// resting scale (the scale it has when the pulse first plays), so an object that the
// scene has sized pulses around its own size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Game {

class AutoScale : public Engine::Component {
public:
    static constexpr float kGrowSeconds = 0.45f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr int kPulses = 2;
    static constexpr float kRestSeconds = 10;

    // Set in the scene.
    Engine::Ref<Engine::Transform> trans;
    Engine::Vector2 scaleTo{1.1f, 1.1f};
    bool autoPlay = false;  // starts by itself

    void PlayAnim();
    void Stop();
    bool Playing() const { return sequence.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override { sequence.Kill(); }

private:
    Engine::Vector3 Rest() const;

    Engine::Sequence sequence;
    bool restKnown = false;
    Engine::Vector3 rest{1, 1, 1};
};

}  // namespace Game
