/*
 * Assembles the objects with which the home scene shows a reward: an overlay, a gift box with its
 * stars, a ring anchor, and the pool and manager for the flights. BuildHomeReward sets up the
 * sorting layer, pool and manager, then hangs the overlay and ring from the camera and returns the
 * CameraFlowItems that refers to them. The functions that make fly items and the link effect are
 * not called here; their addresses go into template fields, and each call builds a new object.
 */
#include "game/scenes/home/HomeRewardBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/pools/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pools/PoolManager.h"
#include "game/data/AuthoredContent.h"
#include "game/data/SpriteFactorySO.h"
#include "game/home/CountDownDisable.h"
#include "game/home/HomeFlyItemManager.h"
#include "game/ingame/PooledEffect.h"
#include "game/scenes/ingame/MascotTemplate.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector3;

constexpr std::string_view kHomePoolName = "HomePool";
// Drawing orders over the maps and boards: the overlay, then the gift box and the ring.
constexpr int kMaskOrder = 100;
constexpr int kGiftOrder = 110;
// Within a fly item the bubble is at 120, the bottle, nail or sticker at 121, the liquid or
// pattern at 122 and the glass at 123. The whole stack lies above the gift's stars at 115.
constexpr int kFlyOrder = 120;
// The overlay covers any screen the camera can show.
constexpr float kMaskSize = 40;
// The ring's anchor at the centre of the view, in front of the maps; the ring's units
// are this much of the world's.
constexpr float kRingUnit = 0.8f;
constexpr Vector3 kGiftAt{0, -2.2f, 0};
constexpr float kGiftScale = 0.85f;
// A fly item's bubble at scale 1, in ring units.
constexpr float kBubble = 0.8f;
constexpr float kItemFill = 0.62f;          // the item's picture, of the bubble
constexpr float kStickerArt = 1.6f;         // a sticker's picture, in units
constexpr float kPatternArtHeight = 5.12f;  // a Move pattern's picture, in units
constexpr float kLinkSeconds = 0.6f;

// A picture scaled to `size` units across at most.
SpriteRenderer* AddSprite(Engine::Transform& parent, const std::string& name,
                          Engine::SpritePtr picture, float size, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(picture));
    renderer->SetSortingOrder(order);
    // The picture has been moved into the renderer, so it is read back from there. Without a
    // sprite, or with one of no size, the object keeps the scale it was created with.
    if (const Engine::SpritePtr& sprite = renderer->sprite()) {
        const Engine::Rect bounds = sprite->Bounds();
        const float largest = std::max(bounds.width, bounds.height);
        if (largest > 0) go->transform().SetLocalScale({size / largest, size / largest, 1});
    }
    return renderer;
}

SpriteRenderer* AddSprite(Engine::Transform& parent, const std::string& name,
                          std::string_view picture, float size, int order) {
    return AddSprite(parent, name, Engine::SpriteLibrary::Find(picture), size, order);
}

// A fly item of kind Item: its root, the wobbling container with the bubble, and the
// item's renderers made by `fill`, all listed for the fly layer.
template <class Item, class Fill>
GameObject* MakeFlyItem(const std::string& name, Fill&& fill) {
    GameObject* go = GameObject::Create(name);
    auto* item = go->AddComponent<Item>();
    GameObject* container = GameObject::Create("Container", &go->transform());
    item->container = &container->transform();
    AddSprite(container->transform(), "Bubble", "ui/fly-bubble", kBubble, kFlyOrder);
    fill(*item, container->transform());
    // Runs after `fill` so that the item's own pictures are listed along with the bubble. Passing
    // true takes in inactive children, without which the three liquids of a paint item would be
    // left out.
    for (SpriteRenderer* renderer : go->GetComponentsInChildren<SpriteRenderer>(true))
        item->allRenderer.emplace_back(renderer);
    return go;
}

GameObject* MakePaintFlyItem() {
    return MakeFlyItem<PaintFlyItem>("PaintFlyItem", [](PaintFlyItem& item, Engine::Transform& at) {
        // Comes to 0.8 * 0.62 = 0.496 ring units. Bottle, liquid and glass are each scaled by
        // their own longest side, so they line up only while their pictures share one frame size.
        const float size = kBubble * kItemFill;
        AddSprite(at, "Bottle", "polish/bottle/round/empty", size, kFlyOrder + 1);
        const Engine::SpritePtr mask = Engine::SpriteLibrary::Find("polish/bottle/round/mask");
        const auto bottle = [&](const char* name, EPaintType kind) {
            SpriteRenderer* renderer =
                AddSprite(at, name, SpriteFactorySO::FillSprite(kind), size, kFlyOrder + 2);
            if (renderer->sprite() && mask)
                renderer->SetSharedMaterial(
                    SpriteFactorySO::CreateColorMaterial(*renderer->sprite(), *mask, kind, 0));
            // All three liquids start hidden; the item keeps a reference to each, so one can be
            // shown for the paint's kind.
            renderer->gameObject().SetActive(false);
            return renderer;
        };
        item.solidRenderer = bottle("Solid", EPaintType::Glossy);
        item.gradientRenderer = bottle("Gradient", EPaintType::Gradient);
        item.glitterRenderer = bottle("Glitter", EPaintType::Glitter);
        AddSprite(at, "Glass", "polish/bottle/round/glass", size, kFlyOrder + 3);
    });
}

GameObject* MakePatternFlyItem() {
    return MakeFlyItem<PatternFlyItem>(
        "PatternFlyItem", [](PatternFlyItem& item, Engine::Transform& at) {
            // The pattern on a little nail, as on the pattern boards: the bare nail and the
            // pattern clipped to it.
            const float height = kBubble * kItemFill;
            AddSprite(at, "Nail", "nail/mask/round", height, kFlyOrder + 1)
                ->SetSharedMaterial(SpriteFactorySO::DefaultMaterial());
            SpriteRenderer* pattern = AddSprite(at, "Pattern", "", 1, kFlyOrder + 2);
            // Sized for a picture twice as tall as wide, as a Move pattern's.
            const float scale = height / kPatternArtHeight;
            // Replaces the scale AddSprite may have set from its size of 1: 0.496 / 5.12 is about
            // 0.097, which makes the pattern as tall as the nail behind it.
            pattern->transform().SetLocalScale({scale, scale, 1});
            pattern->SetSharedMaterial(SpriteFactorySO::CreatePatternMaterial(
                Engine::SpriteLibrary::Find("nail/mask/round").get()));
            item.mainRenderer = pattern;
        });
}

GameObject* MakeStickerFlyItem() {
    return MakeFlyItem<StickerFlyItem>(
        "StickerFlyItem", [](StickerFlyItem& item, Engine::Transform& at) {
            item.mainRenderer = AddSprite(at, "Sticker", "", 1, kFlyOrder + 1);
            // With stickers 1.6 units across this is 0.496 / 1.6 = 0.31, whatever picture the item
            // is given later.
            const float scale = kBubble * kItemFill / kStickerArt;
            item.mainRenderer->transform().SetLocalScale({scale, scale, 1});
        });
}

GameObject* MakeLink() {
    GameObject* go = GameObject::Create("LinkEffect");
    auto* ring = go->AddComponent<Engine::ParticleSystem>();
    ring->SetSprite(Engine::SpriteLibrary::Find("fx/link-ring"));
    ring->SetSortingLayerName(CollectionFlyItem::kFlySortingLayer);
    Engine::ParticleSettings& s = ring->settings();
    // One burst and no steady rate give a single ring. The system, its particle and the
    // PooledEffect all last kLinkSeconds, so the effect does not end while the ring is still
    // visible.
    s.looping = false;
    s.duration = kLinkSeconds;
    s.rateOverTime = 0;
    s.bursts = {{0, 1}};
    s.startSpeed = {0, 0};
    s.startLifetime = {kLinkSeconds, kLinkSeconds};
    s.startSize = {1.2f, 1.2f};
    s.sizeAtBirth = 0.3f;
    s.sizeAtDeath = 1.4f;
    s.colorAtDeath = {1, 1, 1, 0};
    go->AddComponent<PooledEffect>()->lifetime = kLinkSeconds;
    return go;
}

// A burst of gold stars as the box opens; it hides itself again.
GameObject* BuildStar(Engine::Transform& gift) {
    // The stars hang from the gift's outer object, not from the puppet, so kGiftScale does not
    // reach them.
    GameObject* go = GameObject::Create("Star", &gift);
    go->transform().SetLocalPosition({0, 1.6f, 0});
    auto* stars = go->AddComponent<Engine::ParticleSystem>();
    stars->SetSprite(Engine::SpriteLibrary::Find("fx/star-gold"));
    stars->SetSortingOrder(kGiftOrder + 5);
    Engine::ParticleSettings& s = stars->settings();
    s.looping = false;
    s.duration = 1;
    s.rateOverTime = 0;
    s.bursts = {{0, 14}};
    s.spreadDegrees = 360;
    s.startSpeed = {2, 5};
    s.startLifetime = {0.6f, 1.1f};
    s.startSize = {0.35f, 0.7f};
    s.sizeAtDeath = 0.3f;
    s.colorAtDeath = {1, 1, 1, 0};
    s.gravity = 2;
    // Longer than the 1.1 seconds the longest-lived star lasts, so the whole burst has faded
    // before the object is hidden.
    go->AddComponent<CountDownDisable>()->time = 1.5f;
    go->SetActive(false);
    return go;
}

// The outer object starts at scale zero, which keeps the box and its stars out of sight until it
// is scaled up. The puppet's own place and size sit on an inner object, so animating the outer
// scale leaves them alone.
GiftAnim* BuildGift(Engine::Transform& ring) {
    GameObject* go = GameObject::Create("GiftAnim", &ring);
    go->transform().SetLocalScale({0, 0, 0});
    Engine::PuppetAnimation* puppet =
        AddPuppet(go->transform(), "GiftBox", kGiftBoxPuppetPath, kGiftScale);
    puppet->transform().SetLocalPosition(kGiftAt);
    puppet->Initialize(true);
    // The sorting group is optional; without one the puppet keeps the drawing orders it came with.
    if (auto* group = puppet->gameObject().GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(kGiftOrder);
    auto* gift = go->AddComponent<GiftAnim>();
    gift->skeletonAnimation = puppet;
    gift->star = BuildStar(go->transform());
    return gift;
}

}  // namespace

CameraFlowItems* BuildHomeReward(Engine::Camera& camera, ScrollManager& scroller,
                                 MapsManager& maps) {
    // MakeLink names this layer for its ring, so the layer is added before anything built here can
    // ask for a link effect.
    Engine::RenderService::Current().sortingLayers().Add(
        std::string(CollectionFlyItem::kFlySortingLayer));
    GameObject* pool = GameObject::Create("HomePool");
    // The pool and its PoolManager are given the same name through kHomePoolName; change it there
    // and not at one of them alone.
    pool->AddComponent<Engine::ObjectPool>(std::string(kHomePoolName));
    pool->AddComponent<LFramework::PoolManager>()->poolName = kHomePoolName;

    auto* flights = GameObject::Create("HomeFlyItemManager")->AddComponent<HomeFlyItemManager>();
    flights->mapsManager = &maps;
    flights->vfxLink = {"LinkEffect", &MakeLink};

    GameObject* root = GameObject::Create("CameraFlowItems", &camera.transform());
    // Cancels the camera's depth: with an unrotated camera at z = -10 the local z is 10, so the
    // overlay and ring lie at world z = 0. As a child of the camera, the root still follows it
    // from map to map.
    root->transform().SetLocalPosition({0, 0, -camera.transform().Position().z});
    auto* flow = root->AddComponent<CameraFlowItems>();
    flow->patternFlyItem = {"PatternFlyItem", &MakePatternFlyItem};
    flow->paintFlyItem = {"PaintFlyItem", &MakePaintFlyItem};
    flow->stickerFlyItem = {"StickerFlyItem", &MakeStickerFlyItem};
    flow->scrollManager = &scroller;
    // Read once, here, so the scroller must have its moveScript before this function is called.
    flow->moveScript = scroller.moveScript;

    SpriteRenderer* mask = AddSprite(root->transform(), "Mask", "ui/white", kMaskSize, kMaskOrder);
    mask->SetColor({0.16f, 0.08f, 0.24f, CameraFlowItems::kMaskAlpha});
    // The overlay waits inactive, already tinted and at kMaskAlpha.
    mask->gameObject().SetActive(false);
    flow->mask = mask;

    GameObject* ring = GameObject::Create("Ring", &root->transform());
    // Everything under the ring shrinks with it: a 0.8 bubble is 0.64 world units across, and the
    // gift's offset of -2.2 becomes 1.76 units below the centre once its outer scale is 1.
    ring->transform().SetLocalScale({kRingUnit, kRingUnit, 1});
    flow->parent = &ring->transform();
    flow->giftAnim = BuildGift(ring->transform());
    return flow;
}

}  // namespace Game::Scenes
