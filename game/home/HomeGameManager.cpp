/*
 * Holds the home scene back until the cover has closed, then opens it in one go. DelayHide does
 * the waiting and DelayHideLoadingUI the opening, reached after a delay or from the internet
 * dialog's callback. The map is constructed before the cover is told to leave, so it is set up by
 * the time it is seen.
 */
#include "game/home/HomeGameManager.h"

#include "engine/tween/DelayedCall.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "framework/scenes/SceneTransition.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/popups/PopupInternet.h"
#include "game/services/AdsManager.h"

namespace Game {

void HomeGameManager::Start() {
    StartCoroutine(DelayHide());
    GameStatic::SetSelectNail(false);
}

Engine::Routine HomeGameManager::DelayHide() {
    while (true) {
        // The cover is looked up anew on each pass, as it may go away meanwhile; with none there
        // is nothing to wait for.
        const LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
        if (!cover || cover->IsOverrideScreen()) break;
        co_await Engine::WaitForEndOfFrame{};
    }
    Engine::Ref<HomeGameManager> self(this);
    // The dialog may call back after this object is gone, hence the Ref.
    const auto go = [self] {
        if (self) self->DelayHideLoadingUI();
    };
    if (PopupInternet::HaveInternet()) {
        co_await Engine::WaitForSeconds{kUncoverDelaySeconds};
        go();
    } else {
        PopupInternet::Open(go);
    }
}

void HomeGameManager::DelayHideLoadingUI() {
    // The flag turns true with the fifth finished nail: 4 give false, 5 give true.
    if (scrollManager) scrollManager->Construct(DataMain::FinishTotalNail().size() > 4);
    // Uncovering tells HideLoadingDone, the start of the reward presentation, which
    // brings the interface in (at once when there is nothing to present).
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoOut([] {});
    else
        LFramework::Messenger::Broadcast(GameEvent::HideLoadingDone);
    // Set right after the call to GoOut, whose own callback is left empty.
    uncovered = true;
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::close_loading);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    LFramework::LAudioManager::PlayMusic("default");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void HomeGameManager::ScrollToCenter() {
    if (!scrollManager) return;
    float seconds = 0;
    scrollManager->MoveToRealIndex(ScrollManager::kCenterMap, seconds);
}

void HomeGameManager::ChangeMascot() {
    if (homeMascot) homeMascot->ChangeSkin();
}

}  // namespace Game
