/*
 * Handles the hand-or-foot choice that leads into a free design. Start decides whether the guided
 * hint shows; Click stores the gameplay and design types before the cover closes, so they are
 * already set when the scene loads.
 */
#include "game/ingame/ui/PopupFreeDesign.h"

#include "framework/audio/LAudioManager.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/CloseCover.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/popups/PopupInternet.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

namespace {
constexpr ETutotialPosition kPosition = ETutotialPosition::PopupFreeDesign;
}  // namespace

void PopupFreeDesign::Start() {
    BasePopup::Start();
    // The hint shows while either the home button's step or the tutorial as a whole is unfinished.
    const bool hinted =
        !DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton) || !IsTutorialOver();
    if (tut) tut->SetActive(hinted);
    if (hinted) AnalyticsEvents::StartTutorial(kPosition);
}

void PopupFreeDesign::Click(int val) {
    // One choice leads on; a second tap while the cover closes changes nothing.
    if (leaving) return;
    if (!PopupInternet::HaveInternet()) {
        PopupInternet::Open(nullptr);
        return;
    }
    // Set only after the network check, so a player who got the no-internet notice can tap again.
    leaving = true;
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    GameStatic::SetDesignType(val == 0 ? EDesignType::Nail : EDesignType::ToeNail);
    if (!DataMain::IsDoneTutorial(kPosition) || !IsTutorialOver()) {
        AnalyticsEvents::CompleteTutorial(kPosition);
        DataMain::SetDoneTutorial(kPosition);
    }
    // The load is passed as a callback, so it waits for the cover.
    CloseCoverThen([] { LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Ingame2); },
                   false);
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::Button);
}

}  // namespace Game
