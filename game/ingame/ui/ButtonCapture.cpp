/*
 * A click asks the ingame driver for the picture and, on the first capture, passes GoHome along to
 * close the cover and load the home scene. The Capture tutorial flag in DataMain ties the methods
 * together: ShowTutorial raises the hint while it is unset, and the first click sets it.
 */
#include "game/ingame/ui/ButtonCapture.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/Messenger.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/ingame/CloseCover.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

namespace {

constexpr ETutotialPosition kCapture = ETutotialPosition::Capture;

void GoHome() {
    CloseCoverThen([] { LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Home); });
}

}  // namespace

void ButtonCapture::OnClick() {
    // Read before SetDoneTutorial changes it, since it picks the callback here and the tutorial
    // messages below.
    const bool firstCapture = !DataMain::IsDoneTutorial(kCapture);
    if (IngameManager* driver = IngameManager::Instance())
        driver->MoveAndCapture(firstCapture ? std::function<void()>(GoHome) : nullptr);
    else
        Engine::Log::Warning("ButtonCapture: no ingame driver to photograph the design");
    if (firstCapture) {
        Messenger::Broadcast(GameEvent::Tutorial, kCapture, transform().Position(), false);
        AnalyticsEvents::CompleteTutorial(kCapture);
        DataMain::SetDoneTutorial(kCapture);
    }
    AnalyticsEvents::ClickButton(AnalyticsEvents::kCapture);
}

void ButtonCapture::ShowTutorial() {
    if (!gameObject().ActiveInHierarchy() || IsLevelMode()) return;
    // Four selected nails still return here; the fifth lets the hint through.
    if (static_cast<int>(DataMain::SelectNail().size()) <= kNailsBeforeHint) return;
    if (DataMain::IsDoneTutorial(kCapture)) return;
    Messenger::Broadcast(GameEvent::Tutorial, kCapture, transform().Position(), true);
    AnalyticsEvents::StartTutorial(kCapture);
}

}  // namespace Game
