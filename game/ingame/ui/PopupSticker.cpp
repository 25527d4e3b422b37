/*
 * Load sorts the offered stickers into one list per board, then deals them out row by row into a
 * flat list whose empty cells are nullopt. OnItemClick indexes that flat list, so it has to reject
 * empty cells as well as indices out of range. A pick then goes out as broadcasts, with the
 * tutorial steps between them and the closing of the grid.
 */
#include "game/ingame/ui/PopupSticker.h"

#include <algorithm>
#include <array>

#include "framework/audio/LAudioManager.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/DecalRecords.h"
#include "game/ingame/ui/GuidedDesign.h"

namespace Game {

using LFramework::Messenger;

namespace {

constexpr std::size_t kGroupCount = std::size(PopupSticker::kGroups);

// The group (0-based) of the sticker's board, or none for any other board.
std::optional<std::size_t> GroupOf(const StickerHomeItemSO& sticker) {
    // Map and board must both match, so (4, 1) gives index 5, while (4, 2) gives none and Load
    // drops that sticker.
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        if (PopupSticker::kGroups[g].map == sticker.MapID() &&
            PopupSticker::kGroups[g].board == sticker.BoardID())
            return g;
    }
    return std::nullopt;
}

}  // namespace

void PopupSticker::Load() {
    std::array<std::vector<StickerData>, kGroupCount> groups;
    if (_dataIntent) {
        const std::vector<const StickerHomeItemSO*>& offered = _dataIntent->StickerList();
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const std::optional<std::size_t> group = GroupOf(*offered[i]);
            if (!group) continue;
            StickerData record = DecalRecordOf<StickerData>(*offered[i], false);
            record.realIndex = static_cast<int>(i);
            groups[*group].push_back(record);
        }
    }
    // The longest board sets the number of rows. If group 1 has two stickers and the others one
    // each, there are two rows and 12 cells: cell 6 holds group 1's second sticker and cells 7 to
    // 11 are empty.
    std::size_t largest = 0;
    for (const auto& group : groups) largest = std::max(largest, group.size());
    _data.clear();
    for (std::size_t i = 0; i < largest; ++i) {
        for (int number : kGroupOrder) {
            const auto& group = groups[static_cast<std::size_t>(number - 1)];
            _data.push_back(i < group.size() ? std::optional<StickerData>(group[i]) : std::nullopt);
        }
    }
    // Empty cells use up a number too, so realIndex equals the position in the list that
    // OnItemClick expects. RecordList::NumberByPosition does not fit here, because the elements
    // are optionals.
    for (std::size_t i = 0; i < _data.size(); ++i) {
        if (_data[i]) _data[i]->realIndex = static_cast<int>(i);
    }
    if (!DataMain::IsDoneTutorial(ETutotialPosition::Sticker)) SetPlayerScrolling(false);
    Reload();
}

void PopupSticker::OnItemClick(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size()) ||
        !_data[static_cast<std::size_t>(dataIndex)]) {
        Engine::Log::Warning("PopupSticker: there is no sticker {} to pick", dataIndex);
        return;
    }
    // Always, so the sticker step starts again for the new sticker.
    if (IngameManager* driver = IngameManager::Instance())
        driver->SetIngameState(EIngameState::Sticker);
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::select_item);
    for (std::optional<StickerData>& record : _data) {
        if (record) record->selected = false;
    }
    StickerData& picked = *_data[static_cast<std::size_t>(dataIndex)];
    picked.selected = true;
    RefreshCells();
    const int id = picked.id;
    Messenger::Broadcast(GameEvent::SelectSticker, id);
    Messenger::Broadcast(GameEvent::SelectUIItem, false);
    CompleteTutorial();
    // Tested after CompleteTutorial, so progress made by this very pick counts. Marking the step
    // done right after the broadcast keeps later picks from starting the demonstration again.
    if (IsTutorialOver() && !DataMain::IsDoneTutorial(ETutotialPosition::RotateFingle)) {
        Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::RotateFingle,
                             Engine::Vector3(0), true);
        DataMain::SetDoneTutorial(ETutotialPosition::RotateFingle);
    }
    // Hides the tutorial's mask.
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::IngameClickFingle1,
                         Engine::Vector3(0), false);
    CloseAtOnce();
    AnalyticsEvents::SelectSticker(id, kFreeLevel);
}

}  // namespace Game
