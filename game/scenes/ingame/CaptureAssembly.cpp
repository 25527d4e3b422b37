/*
 * Assembles the capture components and wires them to each other. BuildCapture puts the camera
 * package and the staging on the driver's own object and links driver and staging both ways;
 * BuildButtonCapture makes the button, its slide and its two subscriptions.
 */
#include "game/scenes/ingame/CaptureAssembly.h"

#include "engine/capture/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game {

CaptureRoutines& BuildCapture(IngameManager& driver, const std::vector<Engine::Camera*>& cameras) {
    Engine::GameObject& go = driver.gameObject();
    auto* package = go.AddComponent<Engine::ScreenCapture>();
    package->SetCameras(cameras);
    package->SetSize(kPictureWidth, kPictureHeight);
    package->SetNamePattern(kPictureNamePattern);
    driver.screenCapture = package;
    auto* routines = go.AddComponent<CaptureRoutines>();
    routines->driver = &driver;
    driver.captureRoutines = routines;
    return *routines;
}

ButtonCapture& BuildButtonCapture(Engine::GameObject& canvas) {
    Engine::Button* button = PopupFrameTemplate::AddButton(
        canvas, "ButtonCapture", "ui/button/capture", kButtonCaptureSize, kButtonCapturePosition);
    auto& rect = static_cast<Engine::RectTransform&>(button->transform());
    // Anchors and pivot share the top-left corner, so (40, -40) is the gap from that corner to the
    // button's own.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition(kButtonCapturePosition);
    auto* capture = button->gameObject().AddComponent<ButtonCapture>();
    // The slide runs between x = 40 and x = -200 - 60 = -260; with the left pivot, the 200-wide
    // button then ends 60 units outside the canvas.
    capture->uiMove =
        &IngameUILayout::AddHorizontalSlide(rect, kButtonCapturePosition.x, kButtonCaptureOutX);
    button->onClick.Subscribe([capture] { capture->OnClick(); });
    // Back in place after a nail, the button may point the capture hint at itself.
    capture->uiMove->onInDone.Subscribe([ref = Engine::Ref<ButtonCapture>(capture)] {
        if (ref) ref->ShowTutorial();
    });
    return *capture;
}

}  // namespace Game
