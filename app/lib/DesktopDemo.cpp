/*
 * Assembles the demo scene: camera, sky, seven bubbles, the nail and the director that reacts to
 * input. Sorting orders put the sky at -10, bubbles at 0 and the nail at 10. The nail is made
 * before the director, which takes a pointer to it, and each clickable object gets a collider
 * because the director finds its targets by physics query.
 */
#include "app/lib/DesktopDemo.h"

#include <array>

#include "app/lib/DemoBubble.h"
#include "app/lib/DemoDirector.h"
#include "app/lib/DemoPictures.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::App {

namespace {

using Engine::Color;

// The orthographic size is half the view's height, so 19.2 units are visible from bottom to top.
constexpr float kHalfHeight = 9.6f;  // world units from the centre to the top edge

struct BubblePlace {
    Engine::Vector2 at;
    float size;
    Color tint;
};

constexpr std::array<BubblePlace, 7> kBubbles{{
    {{-2.9f, 5.6f}, 1.9f, {1.0f, 0.72f, 0.80f, 1}},   // pink
    {{0.2f, 6.8f}, 1.6f, {0.80f, 0.72f, 1.0f, 1}},    // lavender
    {{3.0f, 5.2f}, 2.1f, {0.66f, 0.82f, 1.0f, 1}},    // sky
    {{-3.1f, 1.9f}, 1.7f, {0.66f, 0.92f, 0.80f, 1}},  // mint
    {{0.1f, 3.0f}, 2.2f, {1.0f, 0.82f, 0.66f, 1}},    // peach
    {{3.2f, 1.5f}, 1.6f, {1.0f, 0.95f, 0.65f, 1}},    // lemon
    {{-0.4f, -0.6f}, 1.8f, {1.0f, 0.62f, 0.62f, 1}},  // coral
}};

Engine::GameObject* SpriteObject(const char* name, Engine::SpritePtr sprite, int order) {
    auto* object = Engine::GameObject::Create(name);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return object;
}

}  // namespace

void BuildDesktopDemo(std::vector<std::string> sounds) {
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(kHalfHeight);
    camera->SetBackgroundColor({1.0f, 0.9f, 0.93f, 1});
    camera->transform().SetPosition({0, 0, -10});

    auto* sky =
        SpriteObject("Sky", SkySprite({1.0f, 0.86f, 0.90f, 1}, {0.84f, 0.80f, 1.0f, 1}), -10);
    auto* skyRenderer = sky->GetComponent<Engine::SpriteRenderer>();
    // Sliced mode makes SetSize count: the sprite, one texel wide and one unit tall, is drawn at
    // 38.4 x 19.2 units.
    skyRenderer->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // Wide enough for any window shape the headless screen might take.
    skyRenderer->SetSize({4 * kHalfHeight, 2 * kHalfHeight});

    float phase = 0;
    for (const BubblePlace& place : kBubbles) {
        auto* bubble = SpriteObject("Bubble", BubbleSprite(place.tint), 0);
        // Slightly smaller than the 1.28-unit picture.
        bubble->AddComponent<Engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
        bubble->AddComponent<DemoBubble>(place.at, place.size, phase);
        // DemoBubble moves itself around place.at on updates; position and scale set here hold
        // until its first one.
        bubble->transform().SetPosition({place.at, 0});
        bubble->transform().SetLocalScale({place.size, place.size, 1});
        // Radians added to the bob's sine: 0, 1.7, 3.4 and so on up to 10.2 for the seventh
        // bubble.
        phase += 1.7f;
    }

    auto* nail = SpriteObject("Nail", NailSprite({0.93f, 0.36f, 0.55f, 1}), 10);
    nail->AddComponent<Engine::BoxCollider2D>()->SetSize({1.2f, 1.8f});
    nail->transform().SetPosition({0, -5.4f, 0});
    nail->transform().SetLocalScale({1.6f, 1.6f, 1});

    // The director indexes this list on each pop, so callers must pass at least one sound.
    Engine::GameObject::Create("Demo")->AddComponent<DemoDirector>(std::move(sounds), nail);
}

}  // namespace Game::App
