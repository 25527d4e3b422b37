/*
 * Carries out the decal steps that stickers and icons share, on pieces the derived component
 * supplies through Pieces and CurrentPiece. A mask change schedules InitSize, which measures the
 * nail and gives each draggable decal its half size and this component to report to. Choosing a
 * decal compares it with rightID and loads it into slot 0, and the target image of that same slot
 * shows the preview or the guide. ClearWhenOutside undoes a choice that was dropped off the nail.
 */
#include "game/ingame/DecalUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "framework/helpers/SpriteExtensions.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/ingame/IngameManager.h"

namespace Game {

using LFramework::Messenger;

namespace {

bool Finished(int nail) {
    const std::vector<int>& finished = DataMain::FinishTotalNail();
    return std::find(finished.begin(), finished.end(), nail) != finished.end();
}

}  // namespace

void DecalUI::AddListener() {
    Messenger::AddListener<Engine::SpritePtr>(GameEvent::ChangeMask,
                                              {this, &DecalUI::OnChangeMask});
}

void DecalUI::RemoveListener() {
    Messenger::RemoveListener<Engine::SpritePtr>(GameEvent::ChangeMask,
                                                 {this, &DecalUI::OnChangeMask});
}

// The pending call captures `this`, so it must be killed before the component goes.
void DecalUI::OnDestroy() {
    initSize.Kill();
    MessengerBehaviour::OnDestroy();
}

void DecalUI::OnChangeMask(Engine::SpritePtr /*mask*/) {
    // The nail takes the new shape in the same broadcast; measure once it has. A call of
    // its own, so that it also comes while the component is hidden.
    initSize.Kill();
    // Killing the earlier call first means that two mask changes in quick succession lead to one
    // measurement, of the last shape.
    initSize = Engine::DelayedCall(
        Engine::Time::DeltaTime(), [this] { InitSize(); }, false);
}

// Without a mask sprite or transform the last size stays, (0, 0) at first, and the pieces are
// still given it. A mask 2 wide at scale 1.5 measures 3, so its decals get a half width of 1.5.
void DecalUI::InitSize() {
    const Engine::SpritePtr mask = spriteMask ? spriteMask->sprite() : nullptr;
    if (mask && transMask) {
        const Engine::Vector3 scale = transMask->LocalScale();
        maskSize = {LFramework::GetWidth(*mask) * scale.x, LFramework::GetHeight(*mask) * scale.y};
    }
    for (StickerPiece& piece : Pieces()) {
        if (!piece.uiItem) continue;
        piece.uiItem->realHalfMaskSize = maskSize / 2.0f;
        piece.uiItem->SetHandUp(this);
    }
}

StickerPiece* DecalUI::FirstPiece() {
    const std::span<StickerPiece> pieces = Pieces();
    return pieces.empty() ? nullptr : &pieces.front();
}

RightStickerItem* DecalUI::FirstTarget() {
    StickerPiece* piece = FirstPiece();
    return piece ? piece->rightStickerItem.Get() : nullptr;
}

void DecalUI::SetupTransform(const StickerObjectInfor& placement) {
    if (RightStickerItem* target = FirstTarget()) target->Construct(placement);
}

// Unlike ShowTarget, this switches the target's object on itself, so it also works while that
// object is inactive.
void DecalUI::ShowPreview(const Engine::SpritePtr& sprite, const StickerObjectInfor& placement) {
    RightStickerItem* target = FirstTarget();
    if (!target) return;
    target->gameObject().SetActive(true);
    target->SetSprite(sprite);
    target->Construct(placement);
    target->ShowFinish();
}

void DecalUI::ShowTarget(const Engine::SpritePtr& sprite, const StickerObjectInfor& placement) {
    RightStickerItem* target = FirstTarget();
    if (!target) return;
    target->Construct(placement);
    target->SetSprite(sprite);
    target->ShowGuide();
}

void DecalUI::OnSelectSprite(int id) {
    // Recorded before the piece is checked, so the answer is current even when there is nothing to
    // show.
    selectRight = id == rightID;
    StickerPiece* piece = FirstPiece();
    if (!piece || !piece->uiItem) return;
    const StickerHomeItemSO* item = DataFactorySO2::GetStickerByID(id);
    // A picked decal can be grabbed at once, the first pick of a new player too.
    piece->uiItem->Choose(item ? item->Preview() : nullptr);
    // The reset comes before the guided placement, which would otherwise be overwritten.
    piece->ResetPosition();
    // Guided placement lasts until both 2 and 3 are in the finished list; having just one of them
    // isn't enough.
    if (!Finished(2) || !Finished(3)) PlaceForTutorial(*piece);
}

// The caller has already checked that the piece has a uiItem. Position and scale take x and y from
// the record and keep their own z; the record's rotation isn't applied.
void DecalUI::PlaceForTutorial(StickerPiece& piece) const {
    const TutorialInforSO* records = TutorialInforSO::Instance();
    const IngameManager* driver = IngameManager::Instance();
    if (!records || !driver) return;
    // A nail without a record of the guided design keeps the start position.
    const TutorialInfor* record = records->GetTutorialInfor(driver->CurrentNailID());
    if (!record) return;
    const StickerObjectInfor& placement = TutorialPlacement(*record);
    Engine::Transform& t = piece.uiItem->transform();
    const Engine::Vector2 position = placement.LocalPositonValue();
    const Engine::Vector2 scale = placement.LocalScaleValue();
    t.SetLocalPosition({position.x, position.y, t.LocalPosition().z});
    t.SetLocalScale({scale.x, scale.y, t.LocalScale().z});
}

// The state is stored even when there is no current piece; just the clickable switch needs one.
void DecalUI::SetAvailableState(EAvailableState value) {
    availableState = value;
    if (StickerPiece* piece = CurrentPiece())
        piece->SetClickableState(value == EAvailableState::True);
}

// Dropping selectRight with the sprite keeps a removed decal from still counting as the right
// choice.
bool DecalUI::ClearWhenOutside(StickerPiece* piece) {
    if (!piece || !piece->uiItem || !piece->uiItem->IsOutsize()) return false;
    piece->uiItem->ClearSprite();
    selectRight = false;
    return true;
}

}  // namespace Game
