#pragma once
// The sticker step of a nail: the one sticker piece, the level's target sticker and its
// placement. The player chooses a sticker in the strip, drags, turns and pinches it, and
// when the gesture ends a target sticker close enough to its placement is accepted: the
// target image shows it finished, the draggable decal goes and the nail moves on. A decal
// dropped clear of the nail is taken off. The gesture is on only while the step works.
#include <span>

#include "game/ingame/DecalUI.h"

namespace Game {

class StickerUI : public DecalUI {
public:
    // Set in the scene.
    StickerPiece piece;

    // The guarded set; an accepted change switches the gesture on exactly for Working.
    void SetWorkState(EWorkState value) override;
    void Construct(int id, const StickerObjectInfor& placement) override;
    // A stored design's sticker: the target image shows it, the decal starts afresh.
    void Construct(const Engine::SpritePtr& sprite);
    void OnHandUp() override;
    // The piece can be handled again.
    void Finish();
    // Closes the rotate hint for good.
    void DelayHideTutorial();

protected:
    std::span<StickerPiece> Pieces() override { return {&piece, 1}; }
    StickerPiece* CurrentPiece() override { return &piece; }
    const StickerObjectInfor& TutorialPlacement(const TutorialInfor& record) const override {
        return record.StickerInfor();
    }

private:
    StickerObjectInfor stickerObjectInfor;
};

}  // namespace Game
