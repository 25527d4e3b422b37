#include "game/scenes/ingame/MascotTemplate.h"

#include "engine/anim/PuppetJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game {

namespace {
// Canvas units of the 1080 x 1920 layout: the mascot's feet stand at the bottom centre
// of its rectangle, in the lower left corner on the banner, left of the brush buttons.
constexpr Engine::Vector2 kSize{200, 270};
constexpr Engine::Vector2 kFeetAt{130, IngameUILayout::kBannerHeight + IngameUILayout::kControlGap};
// Canvas units per puppet unit: the puppet is about six units tall, four wide.
constexpr float kPuppetScale = 45;
}  // namespace

UIMascot* BuildMascot(Engine::Canvas& canvas) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("UIMascot", &canvas.transform());
    go->SetLayer(Engine::kUILayer);
    auto& rect = static_cast<Engine::RectTransform&>(go->transform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(kSize);
    rect.SetAnchoredPosition(kFeetAt);

    Engine::PuppetAnimation* puppet = AddPuppet(rect, "Puppet", kMascotPuppetPath, kPuppetScale);

    auto* graphic = go->AddComponent<Engine::PuppetGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetPuppet(puppet);

    auto* mascot = go->AddComponent<UIMascot>();
    mascot->rectTrans = &rect;
    mascot->skeletonGraphic = puppet;
    return mascot;
}

Engine::PuppetAnimation* AddPuppet(Engine::Transform& parent, const std::string& name,
                                   std::string_view file, float scale) {
    auto* go = Engine::GameObject::Create(name, &parent);
    go->SetLayer(parent.gameObject().Layer());
    go->transform().SetLocalScale({scale, scale, 1});
    auto* puppet = go->AddComponent<Engine::PuppetAnimation>();
    const Engine::PuppetLoadResult loaded = Engine::LoadPuppet(file);
    if (loaded.Ok()) {
        puppet->SetData(loaded.data);
    } else {
        Engine::Log::Error("{}", loaded.error);
    }
    puppet->SetSpriteSource(
        [](const std::string& sprite) { return Engine::SpriteLibrary::Find(sprite); });
    return puppet;
}

}  // namespace Game
