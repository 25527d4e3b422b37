/*
 * Load rebuilds the record list from the offer and reloads the grid, which comes out empty when no
 * offer is set. OnItemClick indexes that same list, marks the one picked record and passes its id
 * on by broadcast.
 */
#include "game/ingame/ui/PopupPattern.h"

#include "framework/audio/LAudioManager.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/RecordList.h"

namespace Game {

using LFramework::Messenger;

namespace {
constexpr std::size_t kTutorialIndex = 1;
}  // namespace

void PopupPattern::Load() {
    _data.clear();
    if (_dataIntent) {
        for (const PatternHomeItemSO* pattern : _dataIntent->PatternList())
            _data.push_back(PatternData::Of(*pattern, false));
    }
    // Shuffle, move and numbering must stay in this order: a later shuffle would scatter the
    // guided pattern again, and realIndex has to record the final places.
    RecordList::Shuffle(_data);
    if (!DataMain::IsDoneTutorial(ETutotialPosition::Pattern)) {
        SetPlayerScrolling(false);
        const TutorialInforSO* tutorial = TutorialInforSO::Instance();
        if (const TutorialInfor* record = tutorial ? tutorial->GetTutorialInfor(0) : nullptr) {
            // The move is a swap, so no record is lost: a match at 4 goes to 1 and the record from
            // 1 goes to 4. With fewer than two records nothing moves.
            RecordList::MoveTo<PatternData>(
                _data, kTutorialIndex,
                [&](const PatternData& pattern) { return pattern.id == record->PatternID(); },
                false);
        }
    }
    RecordList::NumberByPosition(_data);
    Reload();
}

void PopupPattern::OnItemClick(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) {
        Engine::Log::Warning("PopupPattern: there is no pattern {} to pick", dataIndex);
        return;
    }
    EnterStep(EIngameState::Pattern);
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::select_item);
    for (PatternData& record : _data) record.selected = false;
    _data[static_cast<std::size_t>(dataIndex)].selected = true;
    RefreshCells();
    const int id = _data[static_cast<std::size_t>(dataIndex)].id;
    Messenger::Broadcast(GameEvent::SelectPattern, id);
    Messenger::Broadcast(GameEvent::SelectUIItem, false);
    CloseAtOnce();
    CompleteTutorial();
    AnalyticsEvents::SelectPattern(id, kFreeLevel);
}

}  // namespace Game
