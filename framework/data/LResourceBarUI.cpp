/*
 * Keeps a text and an optional animation in step with one resource holder. Construct subscribes to
 * the holder and shows its amount at once; a later change to a different number starts a tween
 * that feeds Show, which also records the number a following count starts from. The subscription
 * ends on destroy or when Construct runs again.
 */
#include "framework/data/LResourceBarUI.h"

#include <stdexcept>
#include <string>

#include "engine/tween/VirtualTweens.h"
#include "framework/data/LResourceExtensions.h"

namespace LFramework {

void LResourceBarUI::Start() {
    if (!_constructByHand) Construct();
}

void LResourceBarUI::Construct() {
    LData<int>* holder = LResourceExtensions::GetData(_type);
    if (!holder) throw std::invalid_argument("a resource bar needs a resource with an amount");
    // The holder is checked first, so a throw leaves an earlier subscription and count as they
    // were.
    StopWatching();
    _count.Kill();
    _watched = holder;
    _watched->OnDataChanged.Add({this, &LResourceBarUI::OnAmountChanged});
    Show(_watched->Data());
}

void LResourceBarUI::OnDestroy() {
    StopWatching();
}

void LResourceBarUI::OnAmountChanged(int amount) {
    _count.Kill();
    if (amount == _shown) {
        PlayTrigger(LResourceBarPulse::kIdle);
        return;
    }
    PlayTrigger(amount > _shown ? LResourceBarPulse::kPlus : LResourceBarPulse::kMinus);
    // If 10 is shown and 25 arrives, this counts up from 10; if 5 then arrives while 18 shows, the
    // next count runs down from 18.
    _count = Engine::Virtual::Value<int>(_shown, amount, kCountDuration,
                                         [this](int value) { Show(value); })
                 .SetUpdate(true)
                 .SetTarget(this)
                 .OnComplete([this, amount] {
                     Show(amount);
                     PlayTrigger(LResourceBarPulse::kIdle);
                 });
}

void LResourceBarUI::Show(int value) {
    _shown = value;
    if (_text) _text->SetText(std::to_string(value));
}

void LResourceBarUI::PlayTrigger(std::string_view trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void LResourceBarUI::StopWatching() {
    if (_watched) _watched->OnDataChanged.Remove({this, &LResourceBarUI::OnAmountChanged});
    _watched = nullptr;
}

}  // namespace LFramework
