#pragma once
// A counter bar: it shows the player's amount of one resource and follows its changes.
// On each change the shown number counts from what it shows to the new amount in
// kCountDuration seconds of real time (so it also counts while the game is stopped),
// with the animation playing "Plus" or "Minus" while it counts and "Idle" once it shows
// the new amount. A change during a count starts the count again from the number shown.
//
// The bar constructs itself when it starts, unless _constructByHand is set; then its
// owner calls Construct when the bar should show the amount.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/data/LData.h"
#include "framework/data/LResourceBarPulse.h"
#include "framework/data/LResourceType.h"

namespace LFramework {

class LResourceBarUI : public Engine::Component {
public:
    static constexpr float kCountDuration = 0.75f;

    // Set on the object.
    LResourceType _type = LResourceType::Coin;
    bool _constructByHand = false;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<LResourceBarPulse> _animator;  // may be none

    // Shows the player's amount at once and follows it from now on. Free has no amount:
    // constructing a bar for it is a programming error and throws std::invalid_argument.
    void Construct();
    // The number on show (mid-count, the count's current number).
    int ShownValue() const { return _shown; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAmountChanged(int amount);
    void Show(int value);
    void PlayTrigger(std::string_view trigger);
    void StopWatching();

    // A cleared block keeps its old holders alive, so this never dangles.
    LData<int>* _watched = nullptr;
    int _shown = 0;
    Engine::Tween _count;
};

}  // namespace LFramework
