/*
 * Builds the layered skin picture of a nail set: one renderer for the whole hand or foot and, one
 * sorting step above it, a renderer per nail for the single fingers. BuildHandBG creates the
 * objects and passes them to AttachHandBG, which adds the manager, fills its renderer fields and
 * stores it in the set. The first skin is applied after that, because ChangrSprite runs on the
 * attached manager.
 */
#include "game/scenes/ingame/HandBGTemplate.h"

#include <string>
#include <vector>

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
    auto* whole = go->AddComponent<Engine::SpriteRenderer>();
    whole->SetSortingOrder(kMainOrder);
    std::vector<Engine::SpriteRenderer*> fingers;
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        auto* finger = Engine::GameObject::Create("Finger" + std::to_string(i), &go->transform());
        fingers.push_back(finger->AddComponent<Engine::SpriteRenderer>());
        fingers.back()->SetSortingOrder(kFingerOrder);
    }
    HandBG* skin = AttachHandBG(set, *whole, fingers);
    const auto skins = set.DesignType() == EDesignType::ToeNail ? SpriteFactorySO::FootBG()
                                                                : SpriteFactorySO::HandBG();
    // An empty skin list leaves the renderers without a picture, but the manager is still attached
    // and returned.
    if (!skins.empty()) skin->ChangrSprite(skins.front());
    return skin;
}

HandBG* AttachHandBG(TotalNail& set, Engine::SpriteRenderer& whole,
                     std::span<Engine::SpriteRenderer* const> fingers) {
    auto* skin = whole.gameObject().AddComponent<HandBG>();
    skin->mainRenderer = &whole;
    // The list keeps the order of the span, so a caller must pass the fingers in nail order.
    for (Engine::SpriteRenderer* finger : fingers) {
        finger->SetColor({1, 1, 1, 0});  // shown by fading in
        finger->SetEnabled(true);
        skin->itemsRenderer.emplace_back(finger);
    }
    set.bgManager = skin;
    return skin;
}

}  // namespace Game
