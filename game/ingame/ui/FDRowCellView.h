#pragma once
// A row of a free-design grid, the cell of its recycling list: `rows` are the row's slot
// views in column order. The row of list cell r shows the records from r x (slots per
// row) on, one per slot; the slots past the end of the list show nothing. A record list
// may hold empty places (std::optional entries), whose slots show nothing either.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ListCellView.h"

namespace Game {

template <class TSlot, class TEntry>
class FDRowCellView : public Engine::ListCellView {
public:
    using Click = decltype(TSlot::onClick);

    // Set in the row template.
    std::vector<Engine::Ref<TSlot>> rows;

    // The list the row shows from `startIndex` on, owned by `owner`.
    void Bind(const std::vector<TEntry>& records, int startIndex, Engine::Component& owner,
              Click click) {
        records_ = &records;
        owner_ = &owner;
        startIndex_ = startIndex;
        click_ = std::move(click);
    }
    int StartIndex() const { return startIndex_; }

    void RefreshCellView() override {
        for (std::size_t column = 0; column < rows.size(); ++column) {
            TSlot* slot = rows[column].Get();
            if (!slot) continue;
            slot->onClick = click_;
            slot->SetData(RecordAt(static_cast<std::size_t>(startIndex_) + column));
        }
    }

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    template <class TData>
    static const TData* Present(const TData& record) {
        return &record;
    }
    template <class TData>
    static const TData* Present(const std::optional<TData>& record) {
        return record ? &*record : nullptr;
    }
    auto RecordAt(std::size_t index) const -> decltype(Present(std::declval<const TEntry&>())) {
        if (!owner_ || !records_ || startIndex_ < 0 || index >= records_->size()) return nullptr;
        return Present((*records_)[index]);
    }

    const std::vector<TEntry>* records_ = nullptr;
    Engine::Ref<Engine::Component> owner_;
    int startIndex_ = 0;
    Click click_;
};

}  // namespace Game
