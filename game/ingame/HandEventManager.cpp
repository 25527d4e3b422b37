/*
 * Each frame the primary pointer is read: a press starts the stroke feedback, and a lift ends it
 * and may then finish the current paint step or tap a nail. Two values kept from messages steer
 * the lift: the input lock holds back taps, and the brush type decides whether the paint cap is
 * called to the finger.
 */
#include "game/ingame/HandEventManager.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/ingame/IClickable.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/seams/PaintCapUISeam.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

void HandEventManager::AddListener() {
    Messenger::AddListener<bool>(GameEvent::LockInput, {this, &HandEventManager::OnLockInput});
    Messenger::AddListener<EBrushType>(GameEvent::SelectBrush,
                                       {this, &HandEventManager::OnSelectBrush});
}

void HandEventManager::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::LockInput, {this, &HandEventManager::OnLockInput});
    Messenger::RemoveListener<EBrushType>(GameEvent::SelectBrush,
                                          {this, &HandEventManager::OnSelectBrush});
}

void HandEventManager::OnLockInput(bool value) {
    lockInput = value;
}

void HandEventManager::OnSelectBrush(EBrushType value) {
    brushType = value;
}

void HandEventManager::Update() {
    const IngameManager* driver = IngameManager::Instance();
    const bool drawing = driver && driver->IngameState() == EIngameState::Drawing;
    // The lift is tested first, so a frame that holds both a lift and a press ends the old stroke
    // and starts no feedback for the new one.
    if (Engine::Input::GetPointerUp()) {
        OnRelease(drawing);
    } else if (Engine::Input::GetPointerDown() &&
               !Engine::EventSystem::Current().IsPointerOverUI() && drawing) {
        LAudioManager::playSound(LAudioManager::draw_nail);
        if (handDownBlick) handDownBlick->SetActive(true);
    }
}

void HandEventManager::OnRelease(bool drawing) {
    // Feedback ends before the UI test below, so a stroke lifted over a button still silences its
    // sound and hides the glow.
    if (drawing) {
        LAudioManager::StopSound(LAudioManager::draw_nail);
        if (handDownBlick) handDownBlick->SetActive(false);
        if (brushType != EBrushType::Eraser) {
            PaintCapUISeam* cap = PaintCapUISeam::Find();
            if (cap && !cap->IsShowing()) cap->HandUpAt(Engine::Input::PointerPosition());
        }
    }
    if (Engine::EventSystem::Current().IsPointerOverUI()) return;
    if (drawing && IsLevelMode()) FillCheck();
    // SelectNail sets the lock and the end of the zoom-out clears it, so lifts while a nail is
    // being painted tap nothing, although the fill check above still runs.
    if (!lockInput) TapHitTest();
}

void HandEventManager::FillCheck() {
    IngameManager* driver = IngameManager::Instance();
    const Nail* nail = driver ? driver->CurrentNail() : nullptr;
    if (!fillWatcher || !nail || !nail->paintableUI) return;
    // The counted texels are those inside the selected nail's shape.
    fillWatcher->SetCounter(nail->paintableUI->ColorCounter());
    if (!fillWatcher->Inside()) driver->FillNextState();
}

void HandEventManager::TapHitTest() {
    const Engine::Camera* camera = cam ? cam.Get() : Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    // With an orthographic camera facing along z, the ray's origin already has the pointer's world
    // x and y, from which the distances below are measured.
    const Engine::Vector2 at{ray.origin.x, ray.origin.y};
    const auto hits = Engine::Physics2D::RaycastAll(at, {ray.direction.x, ray.direction.y},
                                                    Engine::Physics2D::kInfinity, raycastLayer);
    // Neighbouring toes' targets overlap: the finger means the one it is closest to.
    IClickable* nearest = nullptr;
    float nearestDistance = 0;
    for (const Engine::RaycastHit2D& hit : hits) {
        if (!hit.collider) continue;
        auto* clickable = hit.collider->gameObject().GetComponent<IClickable>();
        if (!clickable) continue;
        // The offset is in the collider's local space, so it goes through TransformPoint to follow
        // the object's scale and rotation.
        const Engine::Vector2 offset = hit.collider->Offset();
        const Engine::Vector3 centre =
            hit.collider->transform().TransformPoint(Engine::Vector3(offset, 0));
        const float distance = glm::distance(at, Engine::Vector2(centre));
        // The strict comparison keeps the first of two equally near hits: with distances 0.8, 0.3
        // and 0.3 the second hit is tapped.
        if (!nearest || distance < nearestDistance) {
            nearest = clickable;
            nearestDistance = distance;
        }
    }
    if (nearest) nearest->OnClick();
}

}  // namespace Game
