/*
 * Builds the polish offer for a nail, preselects a polish when the strip comes in, and handles
 * picks and the idle hint. BuildOffer must run first, since OnShown and OnItemClick work on the
 * list it leaves in _data. Both the preselection and a real pick announce the polish through
 * Messenger, but only a real pick also flies the cap, reports analytics and advances the guided
 * design.
 */
#include "game/ingame/ui/PaintScrollerManager.h"

#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EBrushType.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void PaintScrollerManager::BuildOffer(const NailLevelInfor& levelInfor) {
    _data.clear();
    const std::vector<const PaintHomeItemSO*> offered =
        dataIntent ? dataIntent->PaintColorList() : std::vector<const PaintHomeItemSO*>{};
    for (const PaintHomeItemSO* paint : offered) {
        _data.push_back(PaintData::Of(*paint, Count(), false));
    }
    if (const PaintHomeItemSO* target =
            DataFactorySO2::GetPaintByID(levelInfor.PaintType(), levelInfor.ColorID())) {
        // An offered polish of the target's kind and colour is the target; a polish of
        // the same colour number but another kind looks different and is not.
        const auto same = std::find_if(_data.begin(), _data.end(), [&](const PaintData& record) {
            return record.paintType == target->PaintType() &&
                   record.colorIndex == target->ColorID();
        });
        if (same != _data.end()) {
            same->rightItem = true;
        } else {
            // The target goes after the offered records: with three offered it gets number 3,
            // which holds only until NumberByPosition.
            _data.push_back(PaintData::Of(*target, static_cast<int>(offered.size()), true));
        }
        Shuffle();
    }
    // This comes after the shuffle, which would otherwise scatter the guided polish again.
    if (!NailFinished(0)) {
        if (const TutorialInforSO* tutorial = TutorialInforSO::Instance()) {
            if (const TutorialInfor* record = tutorial->GetTutorialInfor(0)) {
                MoveToTutorialCell(
                    [&](const PaintData& paint) {
                        return paint.colorIndex == record->PaintValue() &&
                               paint.paintType == record->PaintType();
                    },
                    false);
            }
        }
    }
    // Numbering comes last because cells report realIndex on a click, so it has to match the final
    // order.
    NumberByPosition();
}

int PaintScrollerManager::PreselectionIndex(const std::vector<PaintData>& records) {
    // With the target first of several this gives 1, and with the target second it gives 0. An
    // empty list also gives 0, which FirstInitColor then rejects.
    return records.size() > 1 && records.front().rightItem ? 1 : 0;
}

void PaintScrollerManager::OnShown() {
    FirstInitColor(PreselectionIndex(_data));
    CoastWhenLong(kCoastVelocity);
}

void PaintScrollerManager::FirstInitColor(int index) {
    if (index < 0 || index >= Count()) return;
    // The record is marked directly instead of through Pick, and no SelectUIItem goes out, so the
    // preselection doesn't count as the player's choice.
    SelectOnly(static_cast<std::size_t>(index));
    const PaintData& record = _data[static_cast<std::size_t>(index)];
    rightItem = record.rightItem;
    if (rightItem) HideTutorial();
    Messenger::Broadcast(GameEvent::SelectPaint, record.paintType, record.colorIndex,
                         record.rightItem);
    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Medium);
}

void PaintScrollerManager::OnItemClick(int dataIndex, Engine::Vector3 capPosition) {
    // Pick hands back a copy of the record, or nothing when there is none to pick; then no cap
    // flies and no event goes out.
    const std::optional<PaintData> record = Pick(dataIndex);
    if (!record) return;
    if (paintCapUI) paintCapUI->Fly(capPosition);
    Messenger::Broadcast(GameEvent::SelectPaint, record->paintType, record->colorIndex,
                         record->rightItem);
    Messenger::Broadcast(GameEvent::SelectUIItem, record->rightItem);
    AnalyticsEvents::SelectPaint(record->paintType, record->colorIndex, record->id,
                                 AnalyticsLevel());
    if (!DataMain::IsDoneTutorial(ETutotialPosition::DrawFingle)) {
        // Until the player has drawn once, every pick shows the drawing demonstration.
        Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::DrawFingle, Engine::Vector3(0),
                             true);
        AnalyticsEvents::StartTutorial(ETutotialPosition::DrawFingle);
    }
    CompleteTutorial(ETutotialPosition::IngameClickPaint, transform().Position());
}

void PaintScrollerManager::AddLinearVelocity() {
    if (scroller) scroller->SetLinearVelocity(kCoastVelocity);
}

// The hand goes away when it has played, so it comes back after every idle period.
void PaintScrollerManager::PlayIdleHint() {
    showingTutorial = true;
    showFirstTutorial = true;
    if (!handMoveUI) return;
    // The hand finishes later, when the picker may be gone, so the callback checks its reference
    // first. HideTutorial restarts the idle time, which lets the hint return.
    Engine::Ref<PaintScrollerManager> self(this);
    handMoveUI->Play(false, [self] {
        if (self) self->HideTutorial();
    });
}

}  // namespace Game
