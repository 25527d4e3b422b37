#pragma once
// What a nail, the hand set and the ingame driver ask of the nail's sticker component
// (StickerUI) and icon component (IconsUI): the step's work state, the target placement,
// the chosen decal and whether its pieces can be grabbed. Both derive from this; the
// icon component acts on its first slot.
#include "engine/render/Sprite.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/StickerObjectInfor.h"
#include "game/ingame/EAvailableState.h"
#include "game/ingame/EWorkState.h"

namespace Game {

class DecalUISeam : public MessengerBehaviour {
public:
    virtual EWorkState WorkState() const = 0;
    // The guarded set (GuardedWorkState).
    virtual void SetWorkState(EWorkState value) = 0;

    // Places the target image at the level's placement.
    virtual void SetupTransform(const StickerObjectInfor& placement) = 0;
    // Records the level's target decal (-1: none) and its placement.
    virtual void Construct(int id, const StickerObjectInfor& placement) = 0;
    // The target image shows `sprite` at `placement`, finished.
    virtual void ShowPreview(const Engine::SpritePtr& sprite,
                             const StickerObjectInfor& placement) = 0;
    // The target image (RightStickerItem) shows `sprite` at `placement` as a guide.
    virtual void ShowTarget(const Engine::SpritePtr& sprite,
                            const StickerObjectInfor& placement) = 0;
    // The player picked decal `id` of the catalog.
    virtual void OnSelectSprite(int id) = 0;
    virtual void SetAvailableState(EAvailableState value) = 0;
};

}  // namespace Game
