/*
 * Runs the sticker step for one piece: Construct sets the target picture, resets the decal and
 * stores the placement with which OnHandUp later compares the released decal.
 */
#include "game/ingame/StickerUI.h"

#include "engine/core/GameObject.h"
#include "framework/events/Messenger.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/StickerPlacement.h"

namespace Game {

void StickerUI::SetWorkState(EWorkState value) {
    if (!workState.Set(value)) return;
    if (piece.uiItem && piece.uiItem->gesture)
        piece.uiItem->gesture->SetEnabled(value == EWorkState::Working);
}

void StickerUI::Construct(int id, const StickerObjectInfor& placement) {
    rightID = id;
    // Without a target only rightID changes; the picture, the decal and the stored placement keep
    // what they had.
    if (id == -1) return;
    if (const StickerHomeItemSO* item = DataFactorySO2::GetStickerByID(id);
        item && piece.rightStickerItem)
        piece.rightStickerItem->SetSprite(item->Preview());
    // The starting side follows where the target image stands at this moment, not `placement`.
    piece.ResetPosition();
    stickerObjectInfor = placement;
}

void StickerUI::Construct(const Engine::SpritePtr& sprite) {
    if (piece.rightStickerItem) piece.rightStickerItem->SetSprite(sprite);
    piece.ResetPosition();
}

void StickerUI::OnHandUp() {
    // The outside check comes first, so it runs on each release, even when the chosen sticker is
    // not the right one.
    if (ClearWhenOutside(&piece) || !selectRight || !piece.uiItem) return;
    if (!IsCloseToTarget(stickerObjectInfor, piece.uiItem->Placement())) return;
    if (piece.rightStickerItem) piece.rightStickerItem->ShowFinish();
    piece.uiItem->gameObject().SetActive(false);
    if (IngameManager* driver = IngameManager::Instance()) driver->FillNextState();
}

void StickerUI::Finish() {
    piece.SetClickableState(true);
}

void StickerUI::DelayHideTutorial() {
    LFramework::Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::RotateFingle,
                                     transform().Position(), false);
    DataMain::SetDoneTutorial(ETutotialPosition::RotateFingle);
}

}  // namespace Game
