/*
 * Builds the mascot dialog around a stage that holds an animated puppet. PopupMascot receives the
 * puppet, the stage and the name label, and the buttons call its Next and Submit. The name and the
 * buttons hang from the root rather than the stage, so they keep their size while Next scales the
 * mascot.
 */
#include "game/popups/PopupMascotTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/AuthoredContent.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupMascot.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/MascotTemplate.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1240};
// The mascot stands on the stage's bottom edge; the puppet is some six units tall.
constexpr Engine::Vector2 kStageSize{560, 640};
// The stage's centre. Build places its bottom edge instead, at y 40 - 640 / 2 = -280.
constexpr Engine::Vector2 kStageAt{0, 40};
constexpr float kPuppetScale = 95;
constexpr Engine::Vector2 kArrowSize{150, 158};
constexpr float kArrowX = 340;

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupMascotTemplateName), "mascot", kSize, "Your mascot");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupMascot>();
    popup->popupBehaviour = behaviour;

    // Scaled about the mascot's feet.
    Engine::RectTransform& stageRect =
        IngameUILayout::AddRect(root.transform(), "Container", IngameUILayout::kCentre, kStageSize,
                                {kStageAt.x, kStageAt.y - kStageSize.y * 0.5f});
    // With the pivot on the bottom edge, the mascot grows upwards from its feet when Next scales
    // the stage from zero.
    stageRect.SetPivot({0.5f, 0});
    Engine::PuppetAnimation* puppet =
        AddPuppet(stageRect, "Puppet", kMascotPuppetPath, kPuppetScale);
    // The dialog plays on while the game's time is stopped.
    puppet->SetUnscaledTime(true);
    auto* graphic = stageRect.gameObject().AddComponent<Engine::PuppetGraphic>();
    // The stage reaches x 280 and the arrow starts at x 265, so the puppet must not take clicks
    // where they overlap.
    graphic->SetRaycastTarget(false);
    graphic->SetPuppet(puppet);
    popup->skeletonGraphic = puppet;
    popup->container = &stageRect;

    // Left empty because PopupMascot's Construct writes the name of the mascot shown.
    popup->txtName = Frame::AddText(root, "Name", "", 72, {600, 110}, {0, -370});
    Engine::Button* next =
        Frame::AddButton(root, "Next", "ui/button/arrow-right", kArrowSize, {kArrowX, 280});
    next->onClick.Subscribe([popup] { popup->Next(); });
    Engine::Button* confirm =
        Frame::AddLabelledButton(root, "Confirm", "Choose", {420, 140}, {0, -500});
    confirm->onClick.Subscribe([popup] { popup->Submit(); });
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([behaviour] { behaviour->Close(); });
    return &root;
}

}  // namespace

// Carries the address of Build, so no dialog is made when the template is registered.
Engine::Template PopupMascotTemplate() {
    return {std::string(kPopupMascotTemplateName), &Build};
}

void RegisterPopupMascotTemplate() {
    Engine::TemplateLibrary::Register(PopupMascotTemplate());
}

}  // namespace Game
