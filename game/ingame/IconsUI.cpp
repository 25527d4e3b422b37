/*
 * Takes the icon slots one after another: Construct stores the target placement and prepares the
 * first piece, and each release compares the current decal with its target until the last match
 * hands control to the driver. SetSprite and SetClickableState work on the slot they are given and
 * leave the current index alone.
 */
#include "game/ingame/IconsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/helpers/ListExtensions.h"
#include "game/data/DataFactorySO2.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/StickerPlacement.h"

namespace Game {

void IconsUI::Construct(int id, const StickerObjectInfor& placement) {
    rightID = id;
    // An id of -1 means the nail has no icon, so no piece or placement is touched.
    if (id == -1) {
        nextState = EIngameState::Finish;
        return;
    }
    if (StickerPiece* first = FirstPiece()) {
        if (const StickerHomeItemSO* item = DataFactorySO2::GetStickerByID(id);
            item && first->rightStickerItem)
            first->rightStickerItem->SetSprite(item->Preview());
        first->ResetPosition();
    }
    // The list is sized only while empty, so a later call replaces slot 0 and keeps slot 1.
    if (stickerObjects.empty()) stickerObjects.resize(kPlacementSlots);
    stickerObjects[0] = placement;
}

StickerPiece* IconsUI::CurrentPiece() {
    if (LFramework::IsOutOfBounds(pieces, currentStickerIndex)) return nullptr;
    return &pieces[static_cast<std::size_t>(currentStickerIndex)];
}

void IconsUI::OnHandUp() {
    // ClearWhenOutside is called whatever selectRight holds; when it returns true, the placement
    // is not judged.
    if (ClearWhenOutside(FirstPiece()) || !selectRight) return;
    const int slot = currentStickerIndex;
    if (LFramework::IsOutOfBounds(pieces, slot) ||
        LFramework::IsOutOfBounds(stickerObjects, slot)) {
        Engine::Log::Warning("IconsUI: icon slot {} has no piece or no target placement", slot);
        return;
    }
    StickerPiece& piece = pieces[static_cast<std::size_t>(slot)];
    if (!piece.uiItem ||
        !IsCloseToTarget(stickerObjects[static_cast<std::size_t>(slot)], piece.uiItem->Placement()))
        return;
    if (piece.rightStickerItem) piece.rightStickerItem->ShowFinish();
    piece.uiItem->gameObject().SetActive(false);
    // With totalIcon 1 the first match ends the step, since 0 < 0 is false. With 2, the first
    // match moves the index to 1 and the second ends it.
    if (currentStickerIndex < totalIcon - 1) {
        ++currentStickerIndex;
        return;
    }
    // Done is set before the driver broadcasts the next step, so listeners already find this
    // component finished.
    workState.Set(EWorkState::Done);
    if (IngameManager* driver = IngameManager::Instance()) driver->SetIngameState(nextState);
}

void IconsUI::SetSprite(const Engine::SpritePtr& sprite, int slot) {
    if (!sprite || LFramework::IsOutOfBounds(pieces, slot)) return;
    StickerPiece& piece = pieces[static_cast<std::size_t>(slot)];
    if (piece.uiItem) piece.uiItem->gameObject().SetActive(true);
    if (piece.rightStickerItem) {
        piece.rightStickerItem->gameObject().SetActive(true);
        piece.rightStickerItem->SetSprite(sprite);
    }
    piece.ResetPosition();
}

void IconsUI::SetClickableState(bool active, int slot) {
    if (LFramework::IsOutOfBounds(pieces, slot)) return;
    pieces[static_cast<std::size_t>(slot)].SetClickableState(active);
}

}  // namespace Game
