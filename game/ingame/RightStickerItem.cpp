#include "game/ingame/RightStickerItem.h"

#include "engine/core/GameObject.h"
#include "game/ingame/LevelMode.h"

namespace Game {

void RightStickerItem::Start() {
    // A free design has no target to copy: the image is the player's own decal.
    if (IsLevelMode()) return;
    if (upRenderer) upRenderer->SetColor(Engine::Color::White());
    if (belowRenderer) belowRenderer->SetEnabled(false);
}

void RightStickerItem::Construct(const StickerObjectInfor& placement) {
    Engine::Transform& t = transform();
    const Engine::Vector2 position = placement.LocalPositonValue();
    const Engine::Vector2 scale = placement.LocalScaleValue();
    t.SetLocalPosition({position.x, position.y, 0});
    // z keeps 1 so that the decal's matrix stays invertible.
    t.SetLocalScale({scale.x, scale.y, 1});
    t.SetLocalEulerAngles({0, 0, placement.LocalRotateValue()});
}

void RightStickerItem::SetSprite(const Engine::SpritePtr& sprite) {
    if (belowRenderer) belowRenderer->SetSprite(sprite);
    if (upRenderer) upRenderer->SetSprite(sprite);
}

void RightStickerItem::ShowFinish() {
    if (belowRenderer) belowRenderer->SetEnabled(false);
    if (upRenderer) {
        upRenderer->SetEnabled(true);
        upRenderer->SetColor(Engine::Color::White());
    }
}

void RightStickerItem::ShowGuide() {
    if (upRenderer) upRenderer->SetEnabled(true);
    if (belowRenderer) belowRenderer->SetEnabled(IsLevelMode());
}

}  // namespace Game
