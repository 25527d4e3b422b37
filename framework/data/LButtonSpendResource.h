#pragma once
// A purchase button: it shows its price ("FREE" for nothing) and, once constructed,
// shows it again whenever the player's amount of that resource changes. A click pays
// the price only when the player can afford it and tells OnSpend whether it did; the
// player's amount is left alone otherwise. A price in Free has no amount to pay from:
// clicking one is a programming error and throws, like any use of a Free amount.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "framework/data/LData.h"
#include "framework/data/LResourceValue.h"
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class LButtonSpendResource : public ButtonBase {
public:
    static constexpr const char* kFreeText = "FREE";

    // Set on the object: where the price is shown (may be none).
    Engine::Ref<Engine::Text> _text;
    // After each click on a constructed button: true when the price was paid.
    Engine::Signal<bool> OnSpend;

    void Construct(const LResourceValue& price);
    const std::optional<LResourceValue>& Price() const { return _price; }

protected:
    void Button_OnClicked() override;
    void OnDestroy() override;

private:
    void OnAmountChanged(int amount);
    void Refresh();
    void StopWatching();

    std::optional<LResourceValue> _price;
    // The holder of the player's amount being watched; a cleared block keeps its old
    // holders alive, so this never dangles.
    LData<int>* _watched = nullptr;
};

}  // namespace LFramework
