#pragma once
// A reward button: it shows how much of a resource it gives, and a click hands that
// amount to the player and tells OnEarn. It gives nothing until Construct has told it
// the reward, nor while the component is disabled.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "framework/data/LResourceValue.h"
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class LButtonEarnResource : public ButtonBase {
public:
    // Set on the object: where the count is shown (may be none).
    Engine::Ref<Engine::Text> _text;
    // After each reward given.
    Engine::Signal<> OnEarn;

    void Construct(const LResourceValue& reward);
    const std::optional<LResourceValue>& Reward() const { return _reward; }

protected:
    void Button_OnClicked() override;

private:
    std::optional<LResourceValue> _reward;
};

}  // namespace LFramework
