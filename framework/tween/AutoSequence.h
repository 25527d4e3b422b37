#pragma once
// A list of steps configured on an object (moves, turns, scales, interface moves,
// recolouring, physics body moves, waits and calls) played as one sequence, with loops,
// a delay and a start of its own. The sequence is built once, on first use: each step
// adds itself in list order, working from the state the steps before it leave (so
// relative steps add up); then the object is put back into its state before the first
// step, and the sequence waits, paused, to be played. (A step without a duration sets
// its end when the sequence passes it; on a restarting loop it keeps that end.) With a
// delay, what is played is a delayed call that plays the sequence.
//
//   Engine::World::LifecycleBatch batch(world);  // settings before the first frame
//   auto* bounce = object->AddComponent<AutoSequence>();
//   auto& up = bounce->AddStep<AutoStepTransform>();
//   up._end = {0, 1, 0};
//   up._duration = 0.3f;
//   bounce->_loopTime = -1;
//   bounce->_loopType = Engine::LoopType::Yoyo;
//   bounce->_playOnAwake = true;
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/lifecycle/CachedComponent.h"
#include "framework/tween/AutoStep.h"

namespace Engine {
class Graphic;
class RectTransform;
class Rigidbody2D;
}  // namespace Engine

namespace LFramework {

class AutoSequence : public CachedComponent {
public:
    // Set on the object.
    std::vector<std::unique_ptr<AutoStep>> _steps;
    int _loopTime = 1;  // -1: forever
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    float _delay = 0;  // seconds before the first play
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;  // the sequence goes once it completes
    bool _playOnAwake = false;

    // Appends a step of kind T and returns it to be set up.
    template <class T>
    T& AddStep() {
        return static_cast<T&>(*_steps.emplace_back(std::make_unique<T>()));
    }
    const std::vector<std::unique_ptr<AutoStep>>& Steps() const { return _steps; }

    // What is played: the sequence, or the delayed call that plays it; built on first use.
    Engine::Tween Tween();

    // The object's interface rectangle, graphic and 2D body, looked up on first use (none
    // when it has none).
    Engine::RectTransform* rectTransform();
    Engine::Graphic* graphic();
    Engine::Rigidbody2D* body();

protected:
    // When its first frame starts: plays, if _playOnAwake.
    void Start() override;
    void OnDestroy() override;

private:
    void Build();

    bool _built = false;
    Engine::Sequence _sequence;
    Engine::Tween _tween;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Ref<Engine::Rigidbody2D> _body;
};

}  // namespace LFramework
