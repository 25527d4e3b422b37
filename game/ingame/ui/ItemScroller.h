#pragma once
// The list of item records behind a picker's strip and what the pickers do with it:
// hand out cells for it, shuffle it, move the guided design's item into the second cell,
// and mark a pick. Derived is the picker itself, whose OnItemClick the cells call.
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/audio/LAudioManager.h"
#include "game/ingame/ui/ItemScrollerBase.h"
#include "game/ingame/ui/RecordList.h"

namespace Game {

template <class Derived, class TData, class TCell>
class ItemScroller : public ItemScrollerBase {
public:
    // Swaps made by a shuffle of the list.
    static constexpr int kShuffleSwaps = RecordList::kShuffleSwaps;
    // Where the guided design puts its item.
    static constexpr int kTutorialIndex = 1;

    const std::vector<TData>& Data() const { return _data; }

    int GetNumberOfCells(Engine::ListView&) override { return Count(); }

    Engine::ListCellView* GetCellView(Engine::ListView& list, int, int) override {
        auto* cell = dynamic_cast<TCell*>(list.GetCellView(cellTemplate));
        if (!cell) {
            Engine::Log::Error("{}: cell template '{}' makes no cell of this picker",
                               gameObject().Name(), cellTemplate.name);
            return nullptr;
        }
        cell->Bind(_data, *this);
        Engine::Ref<Derived> self(static_cast<Derived*>(this));
        cell->onClick = [self](auto... arguments) {
            if (self) self->OnItemClick(arguments...);
        };
        cell->RefreshCellView();
        return cell;
    }

protected:
    int Count() const override { return static_cast<int>(_data.size()); }

    void Shuffle() { RecordList::Shuffle(_data, kShuffleSwaps); }

    // Swaps the matching records, in increasing order, with the second one; only the
    // first match when `firstOnly`.
    void MoveToTutorialCell(const std::function<bool(const TData&)>& matches, bool firstOnly) {
        RecordList::MoveTo(_data, kTutorialIndex, matches, firstOnly);
    }

    void NumberByPosition() { RecordList::NumberByPosition(_data); }

    void SelectOnly(std::size_t index) {
        for (TData& record : _data) record.selected = false;
        _data[index].selected = true;
        if (scroller) scroller->RefreshActiveCellViews();
    }

    // The shared start of a pick: the sound, the idle time restarted, the record chosen
    // alone, and whether it is the target (which ends the hint). The picked record, or
    // none when the index names no record or the strip is not at work.
    std::optional<TData> Pick(int realIndex) {
        // A strip on its way out takes no picks: a late tap must not change a step that
        // has been passed.
        if (workingState != EWorkingState::Working) return std::nullopt;
        if (realIndex < 0 || realIndex >= Count()) {
            Engine::Log::Warning("{}: there is no item {} to pick", gameObject().Name(), realIndex);
            return std::nullopt;
        }
        LFramework::LAudioManager::playSound(LFramework::LAudioManager::select_item);
        lastScrollTime = 0;
        SelectOnly(static_cast<std::size_t>(realIndex));
        const TData record = _data[static_cast<std::size_t>(realIndex)];
        rightItem = record.rightItem;
        if (rightItem) HideTutorial();
        return record;
    }

    // A new list: the target first, when there is one, then each offered record that is
    // not the same as one already in the list.
    void BuildTargetFirst(std::optional<TData> target, const std::vector<TData>& offered,
                          const std::function<bool(const TData&, const TData&)>& same) {
        _data.clear();
        if (target) _data.push_back(*target);
        for (const TData& record : offered) {
            const bool present = std::any_of(_data.begin(), _data.end(),
                                             [&](const TData& in) { return same(in, record); });
            if (!present) _data.push_back(record);
        }
    }

    std::vector<TData> _data;
};

}  // namespace Game
