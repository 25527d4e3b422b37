/*
 * Turns pointer input into actions on the demo's bubbles and nail. Each update handles quitting
 * first, then press, drag, release and the two-finger gesture, in that order. A press decides by
 * what it hits whether a drag begins or a bubble pops, and dragging_ carries that decision to
 * later frames.
 */
#include "app/lib/DemoDirector.h"

#include <algorithm>

#include "app/lib/DemoBubble.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Game::App {

void DemoDirector::Start() {
    Engine::AudioSystem::Current().Controller().Start("default");
}

Engine::Vector2 DemoDirector::PointerInWorld() const {
    const Engine::Vector3 p =
        Engine::Camera::Main()->ScreenToWorldPoint({Engine::Input::PointerPosition(), 0});
    return {p.x, p.y};
}

void DemoDirector::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        Engine::World::Current().Quit();
        return;
    }
    // PointerInWorld uses the main camera unchecked, so this test must come first.
    if (!Engine::Camera::Main()) return;
    const Engine::Vector2 finger = PointerInWorld();
    if (Engine::Input::GetPointerDown()) OnPress(finger);
    if (dragging_ && Engine::Input::GetPointer() && nail_) {
        nail_->transform().SetPosition({finger + grabOffset_, 0});
    }
    if (Engine::Input::GetPointerUp()) OnRelease();
    TurnAndSizeNail();
}

void DemoDirector::OnPress(Engine::Vector2 at) {
    // With a zero direction the ray tests just the point under the finger.
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(at, {0, 0});
    if (!hit) return;
    Engine::GameObject& touched = hit.collider->gameObject();
    auto& audio = Engine::AudioSystem::Current();
    if (nail_ && &touched == nail_.Get()) {
        dragging_ = true;
        // Keeps the nail from jumping its centre to the finger: nail at (0, -5.4) pressed at (0.5,
        // -5) gives (-0.5, -0.4).
        grabOffset_ = Engine::Vector2(touched.transform().Position()) - at;
        audio.PlaySound("draw_nail");
        return;
    }
    if (auto* bubble = touched.GetComponent<DemoBubble>()) {
        bubble->Pop();
        audio.PlaySound(sounds_[next_]);
        // Wraps to the first sound after the last; sounds_ must hold at least one name.
        next_ = (next_ + 1) % sounds_.size();
        Engine::Haptics::Tick();
    }
}

void DemoDirector::OnRelease() {
    // Releases after a bubble tap or a miss end here, without the nail sound.
    if (!dragging_) return;
    dragging_ = false;
    auto& audio = Engine::AudioSystem::Current();
    audio.StopSound("draw_nail");
    audio.PlaySound("nail_in");
}

void DemoDirector::TurnAndSizeNail() {
    const Engine::TwoFingerMotion& two = Engine::Input::TwoFingers();
    if (!two.active || !nail_) return;
    Engine::Transform& t = nail_->transform();
    // Limits the total scale, not the step: 1.6 pinched by 2 gives 2.5, not 3.2.
    const float scale = std::clamp(t.LocalScale().x * two.scale, 0.5f, 2.5f);
    t.SetLocalScale({scale, scale, 1});
    t.SetLocalEulerAngles({0, 0, t.LocalEulerAngles().z + two.twistDegrees});
}

}  // namespace Game::App
