#pragma once
// One item slot of a free-design grid row: it shows its record in `container` (the
// picture sits in `body`) or, without a record (past the end of the list, or an empty
// place of the sticker grid), hides `container`. Slots have no glow and no pulse. A
// click reports the record's realIndex.
#include <functional>

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game {

template <class TData, class TClick = std::function<void(int)>>
class FDSlotView : public Engine::Component {
public:
    // Set in the row template.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Transform> body;
    TClick onClick;

    void SetData(const TData* record) {
        hasData = record != nullptr;
        if (record) data = *record;
        if (container) container->SetActive(hasData);
        if (hasData) Show(data);
    }
    // The record shown; none while the slot is empty.
    const TData* Data() const { return hasData ? &data : nullptr; }

    // Bound to the slot's button.
    virtual void OnClick() {
        if constexpr (std::is_invocable_v<TClick, int>) {
            if (hasData && onClick) onClick(data.realIndex);
        }
    }

protected:
    virtual void Show(const TData& record) = 0;
    bool WantsFrameCalls() const override { return false; }

    TData data{};
    bool hasData = false;
};

}  // namespace Game
