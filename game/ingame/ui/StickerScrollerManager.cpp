/*
 * Prepares the stickers offered for a nail and reacts to a pick. The shared scroller supplies the
 * strip; this code orders the offer, broadcasts the picked sticker and chooses the guided hints by
 * whether nails 2 and 3 are finished.
 */
#include "game/ingame/ui/StickerScrollerManager.h"

#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/DecalRecords.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void StickerScrollerManager::BuildOffer(const NailLevelInfor& levelInfor) {
    BuildTargetFirst(DecalTargetOf<StickerData>(levelInfor.StickerID()),
                     dataIntent ? DecalRecordsOf<StickerData>(dataIntent->StickerList())
                                : std::vector<StickerData>{},
                     SameDecal<StickerData>);
    // Shuffling has to come before the tutorial move, or it would scatter the sticker just placed
    // in the guided cell.
    Shuffle();
    // The guided design places stickers on nails 2 and 3.
    if (!NailFinished(2) || !NailFinished(3)) {
        const TutorialInforSO* tutorial = TutorialInforSO::Instance();
        if (const TutorialInfor* record =
                tutorial ? tutorial->GetTutorialInfor(levelInfor.ID()) : nullptr) {
            MoveToTutorialCell(
                [&](const StickerData& sticker) { return sticker.id == record->StickerID(); },
                true);
        }
    }
    // Numbering comes last because the steps above change the order.
    NumberByPosition();
}

void StickerScrollerManager::OnItemClick(int dataIndex) {
    const std::optional<StickerData> record = Pick(dataIndex);
    if (!record) return;
    Messenger::Broadcast(GameEvent::SelectSticker, record->id);
    Messenger::Broadcast(GameEvent::SelectUIItem, record->rightItem);
    AnalyticsEvents::SelectSticker(record->id, AnalyticsLevel());
    CompleteTutorial(ETutotialPosition::Sticker, CellPosition(kTutorialIndex));
    // Nail 2 decides first: while it is unfinished the request is AfterClickSticker, with 2
    // finished and 3 not it is AfterMoveSticker, and with both finished there is none.
    if (!NailFinished(2)) {
        RequestNextStepHand(ETutotialPosition::AfterClickSticker);
    } else if (!NailFinished(3)) {
        RequestNextStepHand(ETutotialPosition::AfterMoveSticker);
    }
    SetPlayerScrolling(true);
}

void StickerScrollerManager::ShowClickTutorial() {
    const bool stickerDone = DataMain::IsDoneTutorial(ETutotialPosition::Sticker);
    // The hint keeps coming after the sticker tutorial is done until the icon one is done too, but
    // its start is logged only while the sticker one is open.
    if (stickerDone && DataMain::IsDoneTutorial(ETutotialPosition::Icon)) return;
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::Sticker,
                         CellPosition(kTutorialIndex), true);
    if (!stickerDone) AnalyticsEvents::StartTutorial(ETutotialPosition::Sticker);
}

}  // namespace Game
