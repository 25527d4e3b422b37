/*
 * Builds the pattern offer for a nail and handles a pick from it. A pick is broadcast to the rest
 * of the game, then moves the guided design on, ending with a delayed handover to the colour
 * picker while the colour tutorial is still open.
 */
#include "game/ingame/ui/PatternScrollerManager.h"

#include "engine/core/Time.h"
#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void PatternScrollerManager::BuildOffer(const NailLevelInfor& levelInfor) {
    std::optional<PatternData> target;
    if (const PatternHomeItemSO* pattern = DataFactorySO2::GetPatternByID(levelInfor.PatternID()))
        target = PatternData::Of(*pattern, true);
    std::vector<PatternData> offered;
    if (dataIntent) {
        for (const PatternHomeItemSO* pattern : dataIntent->PatternList())
            offered.push_back(PatternData::Of(*pattern, false));
    }
    // Records are matched by id alone, because the target's copy and an offered copy of the same
    // pattern differ in rightItem.
    BuildTargetFirst(target, offered,
                     [](const PatternData& a, const PatternData& b) { return a.id == b.id; });
    Shuffle();
    if (!NailFinished(1)) {
        if (const TutorialInforSO* tutorial = TutorialInforSO::Instance()) {
            if (const TutorialInfor* record = tutorial->GetTutorialInfor(1)) {
                MoveToTutorialCell(
                    [&](const PatternData& pattern) { return pattern.id == record->PatternID(); },
                    false);
            }
        }
    }
    // PatternData::Of gives each record realIndex 0, so the positions are filled in here, once the
    // shuffle and the guided move have settled the order.
    NumberByPosition();
}

void PatternScrollerManager::OnItemClick(int dataIndex) {
    const std::optional<PatternData> record = Pick(dataIndex);
    if (!record) return;
    Messenger::Broadcast(GameEvent::SelectPattern, record->id);
    Messenger::Broadcast(GameEvent::SelectUIItem, record->rightItem);
    AnalyticsEvents::SelectPattern(record->id, AnalyticsLevel());
    SetPlayerScrolling(true);
    // The hint is addressed at the guided cell's slot, whichever pattern was picked; the position
    // is zero if that cell is out of view.
    CompleteTutorial(ETutotialPosition::Pattern, CellPosition(kTutorialIndex));
    if (!DataMain::IsDoneTutorial(ETutotialPosition::Color)) {
        // A frame later, once the colour strip's cells are in place.
        Engine::Ref<PatternScrollerManager> self(this);
        // The delay is the last frame's length, about 0.017 seconds at 60 frames a second. The
        // call is tied to this object, and the reference is checked again when it fires.
        Engine::DelayedCall(
            Engine::Time::DeltaTime(),
            [self] {
                if (self) self->ShowColorTutorial();
            },
            false)
            .SetTarget(&gameObject());
    }
}

void PatternScrollerManager::ShowColorTutorial() {
    if (colorScrollerManager) colorScrollerManager->ShowClickTutorial();
}

}  // namespace Game
