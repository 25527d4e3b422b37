#pragma once
// A picker cell that shows one record of its picker's list. The cell reads the record
// through the list it was bound to, by its data index, so a refresh always shows the
// record as it is now; a click reports the record's realIndex to the picker.
#include <concepts>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ingame/ui/PickerCellView.h"

namespace Game {

template <class TData, class TClick = std::function<void(int)>>
class ItemCellView : public PickerCellView {
public:
    TClick onClick;

    // The list the cell's data index points into, owned by `owner`.
    void Bind(const std::vector<TData>& records, Engine::Component& owner) {
        records_ = &records;
        owner_ = &owner;
    }
    // The record shown; none when the list is gone or no longer reaches the index.
    const TData* Record() const {
        if (!owner_ || !records_ || DataIndex() < 0 ||
            DataIndex() >= static_cast<int>(records_->size()))
            return nullptr;
        return &(*records_)[static_cast<std::size_t>(DataIndex())];
    }

    void RefreshCellView() override {
        const TData* record = Record();
        if (!record) return;
        ResetLook(record->rightItem, record->selected);
        Show(*record);
        ShowMarks(record->rightItem, record->selected);
    }

    // Bound to the cell's button.
    virtual void OnClick() {
        if constexpr (std::invocable<TClick, int>) {
            const TData* record = Record();
            if (record && onClick) onClick(record->realIndex);
        }
    }

protected:
    // Shows what is particular to the record's kind.
    virtual void Show(const TData& record) = 0;

private:
    const std::vector<TData>* records_ = nullptr;
    Engine::Ref<Engine::Component> owner_;
};

}  // namespace Game
