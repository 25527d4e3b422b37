/*
 * Links a step tab to the design's state in both directions. Messages about the selected nail and
 * the current step drive the tab's visibility and its look, while a click opens a picker or moves
 * the driver to the finish step. A click colours the tabs at once, ahead of any change of step,
 * and the closing popup then sets them right from the driver's actual state. One tween handle
 * holds the delayed entrance, so whatever hides the tab or destroys it must kill that handle
 * first.
 */
#include "game/ingame/ui/FDButtonChangeStep.h"

#include "engine/core/Log.h"
#include "engine/tween/DelayedCall.h"
#include "framework/events/Messenger.h"
#include "framework/popups/PopupHelper.h"
#include "game/data/DataMain.h"
#include "game/data/TemplateFactorySO.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

using LFramework::Messenger;

void FDButtonChangeStep::Start() {
    // The tab stays invisible at scale 0 until a selected nail brings it in.
    if (container) container->transform().SetLocalScale({0, 0, 0});
    MessengerBehaviour::Start();
}

void FDButtonChangeStep::OnDestroy() {
    // The delayed call holds a bare this, so it must not outlive the tab.
    tween.Kill();
    MessengerBehaviour::OnDestroy();
}

void FDButtonChangeStep::AddListener() {
    // Without listeners the tab never gets the entrance that follows a selected nail.
    // RemoveListener has no such check and also runs for tabs that registered nothing.
    if (IsLevelMode()) return;
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &FDButtonChangeStep::OnSelectNail});
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &FDButtonChangeStep::OnChangeStep});
}

void FDButtonChangeStep::RemoveListener() {
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &FDButtonChangeStep::OnSelectNail});
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &FDButtonChangeStep::OnChangeStep});
}

void FDButtonChangeStep::OnSelectNail(NailLevelInfor) {
    if (container) container->transform().SetLocalScale({0, 0, 0});
    // Selecting another nail within the half second drops the earlier entrance, so the delay
    // counts from the latest selection.
    tween.Kill();
    tween = Engine::DelayedCall(kShowDelaySeconds, [this] {
        if (uiTween) uiTween->GoIn();
    });
    ShowLook(false);
}

void FDButtonChangeStep::OnChangeStep(EIngameState state) {
    ShowLookByState(state);
    if (state == EIngameState::Finish || state == EIngameState::Pause) {
        // A nail finished or paused before the delay is over would otherwise see the tab come back
        // in after it went out.
        tween.Kill();
        if (uiTween) uiTween->GoOut();
    }
}

void FDButtonChangeStep::ShowLook(bool active) {
    if (redBG) redBG->SetActive(!active);
    if (greenBG) greenBG->SetActive(active);
}

void FDButtonChangeStep::ShowLookByState(EIngameState state) {
    ShowLook(state == ingameState);
}

void FDButtonChangeStep::OnClick() {
    ShowLook(true);
    for (const Engine::Ref<FDButtonChangeStep>& other : others) {
        if (other) other->ShowLook(false);
    }
    const std::optional<ETutotialPosition> position = Open();
    // A tutorial position is closed, stored and reported on the first click only; later clicks
    // stop here. Steps without a position, the default case of Open, stop here too.
    if (!position || DataMain::IsDoneTutorial(*position)) return;
    Messenger::Broadcast(GameEvent::Tutorial, *position, transform().Position(), false);
    DataMain::SetDoneTutorial(*position);
    AnalyticsEvents::CompleteTutorial(*position);
}

std::optional<ETutotialPosition> FDButtonChangeStep::Open() {
    switch (ingameState) {
        case EIngameState::Drawing:
            OpenPopup(TemplateFactorySO::PopupPaint());
            return ETutotialPosition::OpenPaintPopup;
        case EIngameState::Pattern:
            OpenPopup(TemplateFactorySO::PopupPattern());
            return ETutotialPosition::OpenPatternPopup;
        case EIngameState::Sticker:
            OpenPopup(TemplateFactorySO::PopupSticker());
            return ETutotialPosition::OpenStickerPopup;
        case EIngameState::Finish: {
            IngameManager* driver = IngameManager::Instance();
            // The finish step is entered once; a second click on the tab leaves the driver's state
            // alone.
            if (driver && driver->IngameState() != EIngameState::Finish)
                driver->SetIngameState(EIngameState::Finish);
            return ETutotialPosition::Finish;
        }
        default:
            return std::nullopt;
    }
}

void FDButtonChangeStep::OpenPopup(const Engine::Template* popup) {
    if (!popup) {
        Engine::Log::Warning("FDButtonChangeStep: the picker popup of {} is not registered",
                             NameOf(ingameState));
        return;
    }
    LFramework::PopupBehaviour* opened = LFramework::PopupHelper::Create(*popup);
    if (!opened) return;
    // The popup may close after the tab is gone, so the callback holds a Ref and checks it instead
    // of capturing this.
    opened->_eventOnClosed.Subscribe([tab = Engine::Ref<FDButtonChangeStep>(this)] {
        if (tab) tab->ReloadUIByState();
    });
}

// Undoes the early colouring of OnClick when the popup closed without a change of step. For
// example, with the driver on Drawing, a click on the Pattern tab turns it green; after closing,
// Drawing is green again and Pattern red.
void FDButtonChangeStep::ReloadUIByState() {
    const IngameManager* driver = IngameManager::Instance();
    if (!driver) return;
    for (const Engine::Ref<FDButtonChangeStep>& other : others) {
        if (other) other->ShowLookByState(driver->IngameState());
    }
    ShowLookByState(driver->IngameState());
}

void FDButtonChangeStep::ShowTutorial() {
    // The closing true asks for the hint to be shown; OnClick sends false when a position is
    // completed.
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::Next0, transform().Position(),
                         true);
}

void FDButtonChangeStep::ShowTutoriaPaint() {
    if (DataMain::IsDoneTutorial(ETutotialPosition::IngameClickPaint)) return;
    AnalyticsEvents::StartTutorial(ETutotialPosition::OpenPaintPopup);
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::OpenPaintPopup,
                         transform().Position(), true);
}

}  // namespace Game
