/*
 * Fills the shared strip with icon records and turns a pick into messages for the rest of the
 * design scene. BuildOffer runs when a nail is selected, and OnItemClick later finds the record
 * through the numbers given there.
 */
#include "game/ingame/ui/IconScrollerManager.h"

#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/DecalRecords.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void IconScrollerManager::BuildOffer(const NailLevelInfor& levelInfor) {
    // An offered icon with the target's id is dropped, so the copy marked as right is the one
    // kept: target 12 with offers 7, 12 and 9 gives 12, 7, 9.
    BuildTargetFirst(
        DecalTargetOf<IconData>(levelInfor.IconID()),
        dataIntent ? DecalRecordsOf<IconData>(dataIntent->IconList()) : std::vector<IconData>{},
        SameDecal<IconData>);
    Shuffle();
    // The guided design places an icon on nail 3.
    if (!NailFinished(3)) {
        const TutorialInforSO* tutorial = TutorialInforSO::Instance();
        if (const TutorialInfor* record =
                tutorial ? tutorial->GetTutorialInfor(levelInfor.ID()) : nullptr) {
            MoveToTutorialCell([&](const IconData& icon) { return icon.id == record->IconID(); },
                               true);
        }
    }
    // Numbering comes last because Pick uses realIndex as a position in the list; a shuffle or
    // swap after it would make a click select another icon.
    NumberByPosition();
}

void IconScrollerManager::OnItemClick(int dataIndex) {
    const std::optional<IconData> record = Pick(dataIndex);
    // Pick refuses taps while the strip is not at work and indices outside the list; neither sends
    // a message.
    if (!record) return;
    Messenger::Broadcast(GameEvent::SelectIcon, record->id);
    Messenger::Broadcast(GameEvent::SelectUIItem, record->rightItem);
    AnalyticsEvents::SelectIcon(record->id, AnalyticsLevel());
    CompleteTutorial(ETutotialPosition::Icon, CellPosition(kTutorialIndex));
    SetPlayerScrolling(true);
    if (!NailFinished(3)) RequestNextStepHand(ETutotialPosition::AfterClickIcon);
}

void IconScrollerManager::ShowClickTutorial() {
    if (DataMain::IsDoneTutorial(ETutotialPosition::Icon)) return;
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::Icon, CellPosition(kTutorialIndex),
                         true);
    AnalyticsEvents::StartTutorial(ETutotialPosition::Icon);
}

}  // namespace Game
