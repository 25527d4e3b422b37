/*
 * A click leaves the stored reward in place, so each further click pays it again before raising
 * OnEarn.
 */
#include "framework/data/LButtonEarnResource.h"

#include <string>

namespace LFramework {

void LButtonEarnResource::Construct(const LResourceValue& reward) {
    _reward = reward;
    if (_text) _text->SetText(std::to_string(reward.Count()));
}

void LButtonEarnResource::Button_OnClicked() {
    if (!Enabled() || !_reward) return;
    _reward->AddSelf();
    OnEarn.Raise();
}

}  // namespace LFramework
