/*
 * Polls the pointer and turns it into broadcasts for all listeners and direct calls on the object
 * hit. On a press and on a release the broadcast goes first, then the call to the object's
 * IHandState. OnPress stores the place and name of the pressed object; OnRelease compares them
 * with what is now under the pointer and clears them whatever the result.
 */
#include "game/home/HomeInputManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/Messenger.h"
#include "game/home/IHandState.h"

namespace Game {

using LFramework::Messenger;

namespace {

IHandState* HandStateOf(const Engine::GameObject* object) {
    return object ? object->GetComponent<IHandState>() : nullptr;
}

}  // namespace

void HomeInputManager::AddListener() {
    Messenger::AddListener<bool>(GameEvent::LockInput, {this, &HomeInputManager::OnLockInput});
}

void HomeInputManager::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::LockInput, {this, &HomeInputManager::OnLockInput});
}

void HomeInputManager::OnLockInput(bool value) {
    lockInput = value;
}

void HomeInputManager::Update() {
    if (lockInput) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    // Press comes before release, so a tap that begins and ends within one frame still counts as a
    // click.
    if (Engine::Input::GetPointerDown()) OnPress(pointer);
    if (Engine::Input::GetPointerUp()) OnRelease(pointer);
}

Engine::GameObject* HomeInputManager::HitAt(Engine::Vector2 pointer) const {
    const Engine::Camera* camera = cam ? cam.Get() : Engine::Camera::Main();
    if (!camera) return nullptr;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // With a zero direction the ray goes nowhere and tests just the point under the pointer.
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(
        {world.x, world.y}, {0, 0}, Engine::Physics2D::kInfinity, raycastLayer);
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

void HomeInputManager::OnPress(Engine::Vector2 pointer) {
    if (Engine::EventSystem::Current().IsPointerOverUI(pointer)) return;
    Engine::GameObject* hit = HitAt(pointer);
    if (!hit) return;
    Messenger::Broadcast<Engine::GameObject*>(GameEvent::HomeHandDown, hit);
    if (IHandState* state = HandStateOf(hit)) {
        state->OnHandDown();
        tapPos = pointer;
        objectName = hit->Name();
        down = true;
    }
}

void HomeInputManager::OnRelease(Engine::Vector2 pointer) {
    // Sent even when the press hit nothing or was over the interface, so listeners must accept an
    // up without a down.
    Messenger::Broadcast(GameEvent::HomeHandUp);
    if (down) {
        Engine::GameObject* hit = HitAt(pointer);
        if (IHandState* state = HandStateOf(hit)) {
            distance = glm::distance(tapPos, pointer);
            // The limit is strict: moving by (30, 40) is exactly 50 pixels and no click, (30, 39)
            // is about 49.2 and is one. Objects are matched by name, so neighbours need different
            // names.
            if (distance < kClickDistance && hit->Name() == objectName) state->OnClick();
        }
    }
    down = false;
    tapPos = {0, 0};
    distance = -1;
    objectName.clear();
}

}  // namespace Game
