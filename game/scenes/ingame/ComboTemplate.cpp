/*
 * Builds the praise flourish for a given camera: a controller with the praise pictures and one
 * item that displays them. The root is placed and scaled once from the camera, so later camera
 * changes do not reach it.
 */
#include "game/scenes/ingame/ComboTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ingame/NailLayer.h"

namespace Game {

namespace {
constexpr const char* kPraise[] = {"great", "awesome", "perfect", "lovely", "wow", "amazing"};
// The view (half height) the flourish's distances are made for: the 1080 x 1920 layout
// at 100 pixels per unit.
constexpr float kDesignedHalfHeight = 9.6f;
constexpr int kOverEverything = 1000;
}  // namespace

ComboController* BuildComboController(const Engine::Camera& camera) {
    auto* root = Engine::GameObject::Create("ComboController");
    const Engine::Vector3 at = camera.transform().Position();
    root->transform().SetPosition({at.x, 0, 0});
    // A camera with a half height of 4.8 gives a scale of 0.5, so distances made for 9.6 fill the
    // same share of its view.
    const float scale = camera.OrthographicSize() / kDesignedHalfHeight;
    root->transform().SetLocalScale({scale, scale, 1});
    auto* combo = root->AddComponent<ComboController>();
    for (const char* word : kPraise) {
        // A picture that is not found is left out, so the list can hold fewer entries than there
        // are words.
        if (Engine::SpritePtr praise =
                Engine::SpriteLibrary::Find(std::string("ui/praise/") + word))
            combo->allIcons.push_back(std::move(praise));
    }

    auto* itemObject = Engine::GameObject::Create("ComboItem", &root->transform());
    // Scale 0 keeps the item out of sight until it is sprung up.
    itemObject->transform().SetLocalScale({0, 0, 0});
    auto* item = itemObject->AddComponent<ComboItem>();
    item->icon = itemObject->AddComponent<Engine::SpriteRenderer>();
    item->icon->SetSortingLayerName(NailLayer::kUISortingLayer);
    item->icon->SetSortingOrder(kOverEverything);
    combo->item = item;
    return combo;
}

}  // namespace Game
