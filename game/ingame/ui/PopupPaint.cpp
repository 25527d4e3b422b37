/*
 * Offers the free design's polishes in a popup and applies the one picked. Load shuffles the list,
 * places the guided polish and numbers the records before the cells are reloaded. A pick enters
 * the drawing step, marks the record, announces the polish and closes the popup, then moves the
 * guided design on.
 */
#include "game/ingame/ui/PopupPaint.h"

#include "framework/audio/LAudioManager.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/EBrushType.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/ui/RecordList.h"

namespace Game {

using LFramework::Messenger;

namespace {
// The guided design's polish goes to the second slot.
constexpr std::size_t kTutorialIndex = 1;
}  // namespace

void PopupPaint::Load() {
    _data.clear();
    if (_dataIntent) {
        for (const PaintHomeItemSO* paint : _dataIntent->PaintColorList())
            _data.push_back(PaintData::Of(*paint, static_cast<int>(_data.size()), false));
    }
    RecordList::Shuffle(_data);
    if (!DataMain::IsDoneTutorial(ETutotialPosition::DrawFingle)) {
        const TutorialInforSO* tutorial = TutorialInforSO::Instance();
        if (const TutorialInfor* record = tutorial ? tutorial->GetTutorialInfor(0) : nullptr) {
            // The move follows the shuffle, so the guided polish keeps its slot.
            RecordList::MoveTo<PaintData>(
                _data, kTutorialIndex,
                [&](const PaintData& paint) {
                    return paint.paintType == record->PaintType() &&
                           paint.colorIndex == record->PaintValue();
                },
                true);
        }
    }
    // The numbers given while loading went stale in the shuffle; cells report realIndex, and
    // OnItemClick uses it to index the list.
    RecordList::NumberByPosition(_data);
    // Until the first guided polish pick is done the list stays still, which keeps the guided cell
    // in place.
    if (!DataMain::IsDoneTutorial(ETutotialPosition::IngameClickPaint)) SetPlayerScrolling(false);
    Reload();
}

void PopupPaint::OnItemClick(int dataIndex, Engine::Vector3 capPosition) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) {
        Engine::Log::Warning("PopupPaint: there is no polish {} to pick", dataIndex);
        return;
    }
    EnterStep(EIngameState::Drawing);
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::select_item);
    // Clearing every mark first leaves exactly one selected record, even when the same polish is
    // picked again.
    for (PaintData& record : _data) record.selected = false;
    if (PaintCapUISeam* cap = PaintCapUISeam::Find()) cap->Fly(capPosition);
    PaintData& picked = _data[static_cast<std::size_t>(dataIndex)];
    picked.selected = true;
    RefreshCells();
    // The copy keeps the picked values usable through the broadcasts and the closing, whatever
    // happens to the list meanwhile.
    const PaintData record = picked;
    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Medium);
    // The records here are all built without a target, so the pick is reported as not the right
    // item.
    Messenger::Broadcast(GameEvent::SelectPaint, record.paintType, record.colorIndex, false);
    Messenger::Broadcast(GameEvent::SelectUIItem, false);
    CloseAtOnce();
    CompleteTutorial();
    if (!DataMain::IsDoneTutorial(ETutotialPosition::DrawFingle)) {
        Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::DrawFingle, Engine::Vector3(0),
                             true);
        AnalyticsEvents::StartTutorial(ETutotialPosition::DrawFingle);
    }
    AnalyticsEvents::SelectPaint(record.paintType, record.colorIndex, record.id, kFreeLevel);
}

}  // namespace Game
