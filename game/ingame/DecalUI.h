#pragma once
// What the sticker component (StickerUI) and the icon component (IconsUI) of a nail
// share: the target decal and whether the chosen one is it, the nail mask's size in the
// decal space (measured a frame after every new nail shape), choosing a decal, and the
// target image's placement, guide and finished looks. Each keeps its own pieces: the
// sticker one, the icons one per slot.
#include <span>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/Tween.h"
#include "game/data/TutorialInforSO.h"
#include "game/ingame/GuardedWorkState.h"
#include "game/ingame/IHandUp.h"
#include "game/ingame/StickerPiece.h"
#include "game/ingame/seams/DecalUISeam.h"

namespace Game {

class DecalUI : public DecalUISeam, public IHandUp {
public:
    // Set in the scene: the nail's shape mask and its transform.
    Engine::Ref<Engine::SpriteMask> spriteMask;
    Engine::Ref<Engine::Transform> transMask;

    EWorkState WorkState() const override { return workState.Get(); }
    EAvailableState AvailableState() const { return availableState; }
    int RightID() const { return rightID; }
    // The decal chosen last is the target one.
    bool SelectRight() const { return selectRight; }
    Engine::Vector2 MaskSize() const { return maskSize; }

    void SetupTransform(const StickerObjectInfor& placement) override;
    void ShowPreview(const Engine::SpritePtr& sprite, const StickerObjectInfor& placement) override;
    void ShowTarget(const Engine::SpritePtr& sprite, const StickerObjectInfor& placement) override;
    void OnSelectSprite(int id) override;
    void SetAvailableState(EAvailableState value) override;
    // The mask's size in the decal space; the draggable decals learn half of it and
    // report to this component when let go.
    void InitSize();

    void AddListener() override;
    void RemoveListener() override;

protected:
    void OnDestroy() override;

    // Every piece, slot 0 first.
    virtual std::span<StickerPiece> Pieces() = 0;
    // The piece the player is placing now; none when the scene gave no such piece.
    virtual StickerPiece* CurrentPiece() = 0;
    // Where the guided first design puts this kind of decal on its nail.
    virtual const StickerObjectInfor& TutorialPlacement(const TutorialInfor& record) const = 0;

    // Slot 0's piece; none when the scene gave no piece.
    StickerPiece* FirstPiece();
    // A decal let go clear of the nail is taken off and must be chosen again; true then.
    bool ClearWhenOutside(StickerPiece* piece);
    // The first target image; none without a piece.
    RightStickerItem* FirstTarget();

    EAvailableState availableState = EAvailableState::True;
    GuardedWorkState workState;
    Engine::Vector2 maskSize{0, 0};
    int rightID = -1;
    bool selectRight = false;

private:
    void OnChangeMask(Engine::SpritePtr mask);
    void PlaceForTutorial(StickerPiece& piece) const;

    Engine::Tween initSize;
};

}  // namespace Game
