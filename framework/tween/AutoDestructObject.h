#pragma once
// Removes its object a while after it is enabled (on real time): destroys it, or only
// deactivates it when _deactiveOnly, in which case each new enabling starts a new wait.
#include "engine/tween/Tween.h"
#include "framework/lifecycle/CachedComponent.h"

namespace LFramework {

class AutoDestructObject : public CachedComponent {
public:
    // Set on the object.
    float _delay = 0;
    bool _deactiveOnly = false;

    // Sets the delay and starts the wait over.
    void Construct(float delay);
    // Starts the running wait over from zero.
    void ResetDestruct();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void StartTimer();
    void Fire();

    Engine::Tween _tween;
};

}  // namespace LFramework
