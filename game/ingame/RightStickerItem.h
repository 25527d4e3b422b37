#pragma once
// The target image of a sticker or icon: where the level wants the decal, shown as a guide
// (the decal over an under-layer, in the scene's guide colours) while the player places
// it, and opaque once placed. In the free design it is the frozen copy of the decal the
// player left on the nail. Its own transform carries the placement, in the nail's decal
// space.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/StickerObjectInfor.h"

namespace Game {

class RightStickerItem : public Engine::Component {
public:
    // Set in the scene: two renderers showing the same sprite.
    Engine::Ref<Engine::SpriteRenderer> belowRenderer;
    Engine::Ref<Engine::SpriteRenderer> upRenderer;

    // Local position (x, y, 0), scale (x, y) and z rotation of the placement.
    void Construct(const StickerObjectInfor& placement);
    void SetSprite(const Engine::SpritePtr& sprite);
    // The decal placed: the under-layer goes and the decal turns opaque white.
    void ShowFinish();
    // The decal to copy; the under-layer only in the level mode.
    void ShowGuide();

protected:
    void Start() override;
};

}  // namespace Game
