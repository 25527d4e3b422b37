#include "game/scenes/ingame/HandBGTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

namespace {
// Behind the nails, the fingers over the whole picture.
constexpr int kMainOrder = -200;
constexpr int kFingerOrder = -199;
}  // namespace

HandBG* BuildHandBG(TotalNail& set) {
    auto* go = Engine::GameObject::Create("HandBG", &set.transform());
    auto* skin = go->AddComponent<HandBG>();
    skin->mainRenderer = go->AddComponent<Engine::SpriteRenderer>();
    skin->mainRenderer->SetSortingOrder(kMainOrder);
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        auto* finger = Engine::GameObject::Create("Finger" + std::to_string(i), &go->transform());
        auto* renderer = finger->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingOrder(kFingerOrder);
        renderer->SetColor({1, 1, 1, 0});  // shown by fading in
        skin->itemsRenderer.emplace_back(renderer);
    }
    const auto skins = set.DesignType() == EDesignType::ToeNail ? SpriteFactorySO::FootBG()
                                                                : SpriteFactorySO::HandBG();
    if (!skins.empty()) skin->ChangrSprite(skins.front());
    set.bgManager = skin;
    return skin;
}

}  // namespace Game
