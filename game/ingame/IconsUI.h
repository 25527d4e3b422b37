#pragma once
// The icon step of a nail: one piece per icon slot, each with its target placement. The
// level gives one icon per nail, in slot 0. Choosing, the mask and the target image work
// on slot 0; the placement check uses the slot being placed, and once its last slot is
// placed the component is Done and the ingame driver enters `nextState`. The gesture
// keeps its own setting whatever the work state.
#include <span>
#include <vector>

#include "game/data/EIngameState.h"
#include "game/ingame/DecalUI.h"

namespace Game {

class IconsUI : public DecalUI {
public:
    // The placement list's length when the level's placement first arrives.
    static constexpr int kPlacementSlots = 2;

    // Set in the scene: one piece per slot.
    std::vector<StickerPiece> pieces;
    int totalIcon = 1;
    EIngameState nextState = EIngameState::Finish;

    int CurrentStickerIndex() const { return currentStickerIndex; }
    const std::vector<StickerObjectInfor>& StickerObjects() const { return stickerObjects; }

    void SetWorkState(EWorkState value) override { workState.Set(value); }
    void Construct(int id, const StickerObjectInfor& placement) override;
    void OnHandUp() override;
    // Slot `slot` shows its piece with `sprite` as the target image, the decal starting
    // afresh; nothing without a sprite.
    void SetSprite(const Engine::SpritePtr& sprite, int slot);
    void SetClickableState(bool active, int slot);

protected:
    std::span<StickerPiece> Pieces() override { return pieces; }
    StickerPiece* CurrentPiece() override;
    const StickerObjectInfor& TutorialPlacement(const TutorialInfor& record) const override {
        return record.IconInfor();
    }

private:
    std::vector<StickerObjectInfor> stickerObjects;
    int currentStickerIndex = 0;
};

}  // namespace Game
