/*
 * Builds the visual effects of the level scene and returns pointers to those the scene has to wire
 * up. The twinkle and the timed glow are handed to IG_VFX as a name with a factory function, while
 * the finger glow, the confetti and the flash are built once, right here. World effects share one
 * sorting layer and order, so they draw above the nails; the flash is an interface image on the
 * overlay canvas. The glow and the confetti start inactive and the flash starts transparent, so
 * nothing shows until other code triggers it.
 */
#include "game/scenes/ingame/IngameEffects.h"

#include <array>
#include <string>

#include "engine/pools/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/pools/PoolManager.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/PooledEffect.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

// Above the nails and the brush tip, below nothing of the world.
constexpr int kEffectOrder = 50;

// Used for twinkles and confetti alike. The sorting layer is named by string, so the scene
// registers it before the effects are built.
ParticleSystem* AddParticles(GameObject& go, std::string_view sprite) {
    auto* particles = go.AddComponent<ParticleSystem>();
    particles->SetSprite(Engine::SpriteLibrary::Find(sprite));
    particles->SetSortingLayerName(NailLayer::kUISortingLayer);
    particles->SetSortingOrder(kEffectOrder);
    return particles;
}

// A burst of three kinds of twinkles around the nail, fading as they drift out.
GameObject* MakeTwinkle() {
    GameObject* go = GameObject::Create("FinishStepTwinkle");
    int kind = 1;
    // One pass per kind: the list's length sets how many there are, and `kind` picks the sprite,
    // fx/twinkle-1 to fx/twinkle-3. Another entry needs another sprite.
    for (float spread : {360.0f, 360.0f, 360.0f}) {
        GameObject* child = GameObject::Create("Twinkle" + std::to_string(kind), &go->transform());
        ParticleSystem* p = AddParticles(*child, "fx/twinkle-" + std::to_string(kind));
        Engine::ParticleSettings& s = p->settings();
        s.looping = false;
        s.duration = kTwinkleSeconds;
        // With no steady rate the burst at time 0 is the sole source: 5 pieces per kind, 15 in
        // all.
        s.rateOverTime = 0;
        s.bursts = {{0, 5}};
        s.spreadDegrees = spread;
        s.startLifetime = {0.5f, kTwinkleSeconds};
        s.startSpeed = {1.5f, 4};
        s.startSize = {0.5f, 1.1f};
        s.sizeAtDeath = 0.2f;
        s.colorAtDeath = {1, 1, 1, 0};
        ++kind;
    }
    // Equal to the longest particle life, 0.9 seconds, so the burst has faded by the time the
    // effect's lifetime is over. Change the two together.
    go->AddComponent<PooledEffect>()->lifetime = kTwinkleSeconds;
    return go;
}

// A soft glow that pulses where the finger lies.
GameObject* MakeGlow(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* glow = go->AddComponent<Engine::SpriteRenderer>();
    glow->SetSprite(Engine::SpriteLibrary::Find("fx/finger-glow"));
    glow->SetSortingLayerName(NailLayer::kUISortingLayer);
    glow->SetSortingOrder(kEffectOrder);
    return go;
}

// The same picture as the steady finger glow, but with a pooled lifetime, so it ends by time
// instead of being switched off by its holder.
GameObject* MakeHandDownBlink() {
    GameObject* go = MakeGlow("HandDownBlink");
    go->AddComponent<PooledEffect>()->lifetime = kTwinkleSeconds;
    return go;
}

// Confetti of six colours falling from above the view across its whole width.
GameObject* BuildCelebration(const Engine::Camera& camera) {
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.Aspect();
    // The z offset of 10 cancels the camera's z of -10. For the level camera at (2.9, 2.6, -10)
    // with size 11.4 the emitters' parent lands at (2.9, 14, 0). It is worked out once and does
    // not follow a later camera move.
    const Engine::Vector3 top = camera.transform().Position() + Engine::Vector3(0, halfHeight, 10);
    GameObject* go = GameObject::Create("VFXFullScreen");
    go->transform().SetPosition(top);
    for (int kind = 1; kind <= 6; ++kind) {
        GameObject* child = GameObject::Create("Confetti" + std::to_string(kind), &go->transform());
        // Spread the emitters across the top edge; each throws its pieces down and out.
        const float x = -halfWidth + (2 * halfWidth) * (static_cast<float>(kind) - 0.5f) / 6;
        // The middle of the kind's sixth of the width. With a half width of 6.4, kind 1 stands at
        // -6.4 + 12.8 * 0.5 / 6, about -5.33, and kind 6 at +5.33.
        child->transform().SetLocalPosition({x, 0, 0});
        ParticleSystem* p = AddParticles(*child, "fx/confetti-" + std::to_string(kind));
        Engine::ParticleSettings& s = p->settings();
        s.looping = false;
        s.duration = kCelebrationSeconds;
        s.rateOverTime = 14;
        s.bursts = {{0, 10}};
        s.direction = {0, -1};
        s.spreadDegrees = 70;
        s.startLifetime = {2.2f, 3.2f};
        s.startSpeed = {3, 7};
        s.startSize = {0.5f, 0.9f};
        s.gravity = 4;
    }
    // Switched off once all six emitters are set up; activating the parent starts them together.
    go->SetActive(false);
    return go;
}

FlashImage* BuildFlash(Engine::RectTransform& overlay) {
    Engine::RectTransform& rect = IngameUILayout::AddStretched(overlay, "FlashImage");
    auto* image = rect.gameObject().AddComponent<Engine::Image>();
    image->SetSprite(Engine::SpriteLibrary::Find("ui/white"));
    image->SetColor({1, 1, 1, 0});
    // The image covers the whole overlay even while transparent, so as a raycast target it would
    // swallow the taps meant for the controls.
    image->SetRaycastTarget(false);
    auto* flash = rect.gameObject().AddComponent<FlashImage>();
    flash->bg = image;
    return flash;
}

}  // namespace

IngameEffects BuildIngameEffects(const Engine::Camera& camera, Engine::RectTransform& overlay) {
    IngameEffects effects;
    GameObject* pool = GameObject::Create("Effects");
    pool->AddComponent<Engine::ObjectPool>(kIngamePoolName);
    // The pool and its manager are tied by this name, so both must use the same constant.
    pool->AddComponent<LFramework::PoolManager>()->poolName = kIngamePoolName;
    effects.vfx = pool->AddComponent<IG_VFX>();
    effects.vfx->finishStepTwinkle = {"FinishStepTwinkle", &MakeTwinkle};
    effects.vfx->handDownBlink = {"HandDownBlink", &MakeHandDownBlink};

    effects.fingerGlow = MakeGlow("HandDownBlick");
    effects.fingerGlow->SetActive(false);
    effects.celebration = BuildCelebration(camera);
    effects.flash = BuildFlash(overlay);
    return effects;
}

}  // namespace Game::Scenes
