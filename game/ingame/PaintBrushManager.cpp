/*
 * Keeps one of three brush tips as the current container and shows it while a stroke is drawn.
 * SelectBrush messages choose the tip and SelectPaint messages choose the polish picture and
 * colour, both passing the choice on to the paint cap. Update then reads the pointer each frame,
 * tracks the drag in draging and moves this object along.
 */
#include "game/ingame/PaintBrushManager.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/Messenger.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/PaintCapUI.h"

namespace Game {

using LFramework::Messenger;

void PaintBrushManager::Start() {
    // A tip is chosen before any SelectBrush message arrives, the same one Medium selects.
    container = bigContainer;
    MessengerBehaviour::Start();
}

void PaintBrushManager::AddListener() {
    Messenger::AddListener<EBrushType>(GameEvent::SelectBrush,
                                       {this, &PaintBrushManager::OnSelectBrush});
    Messenger::AddListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                    {this, &PaintBrushManager::OnSelectPaint});
}

void PaintBrushManager::RemoveListener() {
    Messenger::RemoveListener<EBrushType>(GameEvent::SelectBrush,
                                          {this, &PaintBrushManager::OnSelectBrush});
    Messenger::RemoveListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                       {this, &PaintBrushManager::OnSelectPaint});
}

void PaintBrushManager::OnSelectPaint(EPaintType paintType, float colorID, bool rightColor) {
    const std::pair<EPaintType, Engine::SpriteRenderer*> pictures[] = {
        {EPaintType::Glossy, grossyRenderer.Get()},
        {EPaintType::Gradient, gradientRenderer.Get()},
        {EPaintType::Glitter, glitterRenderer.Get()}};
    // For Gradient, the gradient picture goes on and the other two go off. Only the matching
    // picture receives the colour, so the others keep their old value until they are chosen.
    for (const auto& [kind, renderer] : pictures) {
        if (!renderer) continue;
        renderer->gameObject().SetActive(kind == paintType);
        if (kind == paintType && renderer->material())
            renderer->material()->SetFloat(Engine::kColorID, colorID);
    }
    if (PaintCapUI* cap = PaintCapUI::Instance()) cap->Construct(paintType, colorID, rightColor);
}

void PaintBrushManager::OnSelectBrush(EBrushType brushType) {
    if (PaintCapUI* cap = PaintCapUI::Instance())
        cap->SetActiveSelf(brushType != EBrushType::Eraser);
    switch (brushType) {
        case EBrushType::Eraser:
            container = easeContainer;
            break;
        case EBrushType::Small:
            container = smallContainer;
            break;
        case EBrushType::Medium:
            container = bigContainer;
            break;
    }
    // All tips go off first, because the previously chosen one may still be showing.
    for (Engine::GameObject* tip :
         {bigContainer.Get(), smallContainer.Get(), easeContainer.Get()}) {
        if (tip) tip->SetActive(false);
    }
    // The polish pictures go with the painting sizes.
    if (container && container != easeContainer && grossyRenderer) {
        // Moving the parent of one picture carries all three. With the eraser chosen they stay
        // under their last parent.
        if (Engine::Transform* pictures = grossyRenderer->transform().Parent())
            pictures->SetParent(&container->transform(), false);
    }
    // Outside the Drawing state the next Update hides the tip again.
    SetContainerShown(true);
}

void PaintBrushManager::SetContainerShown(bool show) {
    if (container) container->SetActive(show);
}

void PaintBrushManager::Update() {
    const IngameManager* driver = IngameManager::Instance();
    if (!driver || driver->IngameState() != EIngameState::Drawing) {
        SetContainerShown(false);
        return;
    }
    // A press over the interface starts no drag, so choosing a brush or colour doesn't bring up
    // the tip.
    if (Engine::Input::GetPointerDown() && !Engine::EventSystem::Current().IsPointerOverUI()) {
        draging = true;
        SetContainerShown(true);
        if (PaintCapUI* cap = PaintCapUI::Instance()) cap->SetActiveSelf(false);
    }
    // Checked after the press, so a press and release within one frame ends with the tip hidden.
    // The cap isn't brought back here; a SelectBrush message for a painting size does that.
    if (Engine::Input::GetPointerUp()) {
        draging = false;
        SetContainerShown(false);
    }
    // Runs after the press is handled, so the tip is already under the pointer in the frame it
    // appears.
    if (draging) PlaceAtPointer();
}

void PaintBrushManager::PlaceAtPointer() {
    const Engine::Camera* camera = cam ? cam.Get() : Engine::Camera::Main();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The converted z is dropped to keep the brush in the plane z = 0.
    transform().SetPosition({world.x, world.y, 0});
}

}  // namespace Game
