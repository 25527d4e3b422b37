#pragma once
// Base of the framework's buttons: when it wakes it finds the push button on its own
// object, else among its children, and routes that button's clicks to Button_OnClicked.
// The button must exist by then (in a scene or template, built alongside it).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace LFramework {

class ButtonBase : public Engine::Component {
public:
    // The push button clicks come from, once awake (none when there is none).
    Engine::Button* PushButton() const { return button_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

    virtual void Button_OnClicked() {}

private:
    Engine::Ref<Engine::Button> button_;
    Engine::ConnectionId clickConnection_ = 0;
};

}  // namespace LFramework
