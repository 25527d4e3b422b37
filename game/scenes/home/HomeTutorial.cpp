/*
 * Builds the hint in two separate branches of the scene: its component and the pointing hand hang
 * under the design buttons, while the dark cover hangs under the camera. BuildClubDeasignHand
 * first gives the component the colliders, transforms and scales it works with, then makes the
 * hand and the cover and stores pointers to them. A button that is not there leaves a null pointer
 * in the hint and does not stop the build. The effect rests on the sorting orders: cover, then lit
 * button, then hand.
 */
#include "game/scenes/home/HomeTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/scenes/home/HomeLayout.h"

namespace Game::Scenes {

namespace {

using namespace HomeLayout;

// Over the map and the level panel, under the free-design button and the hand.
constexpr int kCoverOrder = kPanelOrder + 60;
constexpr int kLitButtonOrder = kCoverOrder + 1;
constexpr int kHandOrder = kCoverOrder + 2;
constexpr Engine::Color kCoverColor{0.1f, 0.04f, 0.14f, 1};
// The 16-texel white picture stretched over more than the camera sees.
constexpr float kCoverScale = 120;
// The fingertip rests on the lower right of the button's board, in the button's units.
constexpr Engine::Vector3 kHandOnButton{0.8f, 1.1f, 0};
constexpr float kHandScale = 1.1f;

// A missing button gives a null collider, so the hint's fields can be filled without a check at
// each call.
Engine::BoxCollider2D* ColliderOf(const Engine::Ref<GButton>& button) {
    return button ? button->GetComponent<Engine::BoxCollider2D>() : nullptr;
}

Engine::Transform* TransformOf(const Engine::Ref<GButton>& button) {
    return button ? &button->transform() : nullptr;
}

}  // namespace

ClubDeasignHand* BuildClubDeasignHand(DesignButton& design, HomeLevel& level,
                                      Engine::Camera& camera, Engine::CameraDrag& drag) {
    auto* go = Engine::GameObject::Create("ClubDeasignHand", &design.transform());
    auto* hint = go->AddComponent<ClubDeasignHand>();
    hint->moveScript = &drag;
    hint->levelDeasign = ColliderOf(design.levelButton);
    hint->collection = ColliderOf(design.collectionButton);
    hint->levelPanel = ColliderOf(level.btnSelf);
    hint->levelButton = TransformOf(design.levelButton);
    hint->freeStyleButton = TransformOf(design.freeButton);
    hint->collectionButton = TransformOf(design.collectionButton);
    hint->gift = design.gift;

    hint->buttonScale = kDesignButtonScale;
    // Only the x scale is read, once, at build time; with no gift, giftScale keeps its default.
    if (design.gift) hint->giftScale = design.gift->LocalScale().x;
    // The hand is drawn over the lit button, with it.
    Engine::Transform* holder = &go->transform();
    // The hand hangs under the free-design button, so its offset is in that button's units;
    // without the button it falls back to the hint's own object.
    if (design.freeButton) {
        if (auto* picture = design.freeButton->GetComponent<Engine::SpriteRenderer>())
            picture->SetSortingOrder(kLitButtonOrder);
        holder = &design.freeButton->transform();
    }
    auto* container = Engine::GameObject::Create("HintContainer", holder);
    hint->container = &container->transform();
    auto* hand = Engine::GameObject::Create("HintHand", &container->transform());
    hand->transform().SetLocalPosition(kHandOnButton);
    auto* picture = Engine::GameObject::Create("Picture", &hand->transform());
    // The size is set on the child picture, so the HintHand transform given to the component keeps
    // its own scale.
    picture->transform().SetLocalScale({kHandScale, kHandScale, 1});
    auto* handSprite = picture->AddComponent<Engine::SpriteRenderer>();
    handSprite->SetSprite(Engine::SpriteLibrary::Find("ui/hand-point"));
    handSprite->SetSortingOrder(kHandOrder);
    // The hand starts hidden, whereas the cover below is left active.
    hand->SetActive(false);
    hint->hand = &hand->transform();

    auto* cover = Engine::GameObject::Create("Cover", &camera.transform());
    cover->transform().SetLocalPosition({0, 0, 10});
    cover->transform().SetLocalScale({kCoverScale, kCoverScale, 1});
    auto* bg = cover->AddComponent<Engine::SpriteRenderer>();
    bg->SetSprite(Engine::SpriteLibrary::Find("ui/white"));
    bg->SetColor(kCoverColor);
    bg->SetSortingOrder(kCoverOrder);
    hint->bg = bg;
    return hint;
}

}  // namespace Game::Scenes
