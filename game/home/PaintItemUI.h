#pragma once
// A polish cell: one bottle per polish kind, filled in the polish's colour once the
// polish is owned, an empty bottle before.
#include "engine/render/SpriteRenderer.h"
#include "game/data/EPaintType.h"
#include "game/home/CollectionItemUI.h"

namespace Game {

class PaintItemUI : public CollectionItemUI {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> fillG;
    Engine::Ref<Engine::GameObject> emptyG;
    Engine::Ref<Engine::SpriteRenderer> solidRenderer;
    Engine::Ref<Engine::SpriteRenderer> glitterRenderer;
    Engine::Ref<Engine::SpriteRenderer> gradientRenderer;

    // Shows the bottle of that kind in that colour.
    void Construct(EPaintType paintType, float colorID, int id);

    void Unlock() override;
    void HideLock() override { ShowContainer(false); }

private:
    bool ABottleShown() const;
};

}  // namespace Game
