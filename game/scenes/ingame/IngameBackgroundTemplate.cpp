#include "game/scenes/ingame/IngameBackgroundTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

namespace {
// The backgrounds are 1080 x 1920 pictures at 100 pixels per unit.
constexpr float kPictureHeight = 19.2f;
// In front of the camera, far behind the sets (which stand at z = 0).
constexpr float kDistance = 50;
constexpr int kBehindEverything = -1000;
}  // namespace

IngameBGManager* BuildIngameBackground(Engine::Camera& camera) {
    auto* go = Engine::GameObject::Create("IngameBG", &camera.transform());
    go->transform().SetLocalPosition({0, 0, kDistance});
    const float scale = 2 * camera.OrthographicSize() / kPictureHeight;
    go->transform().SetLocalScale({scale, scale, 1});
    auto* picture = go->AddComponent<Engine::SpriteRenderer>();
    picture->SetSortingOrder(kBehindEverything);
    if (SpriteFactorySO::IngameBackgroundCount() > 0)
        picture->SetSprite(SpriteFactorySO::IngameBackground(0));
    auto* manager = go->AddComponent<IngameBGManager>();
    manager->bg = picture;
    return manager;
}

}  // namespace Game
