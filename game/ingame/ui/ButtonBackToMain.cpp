#include "game/ingame/ui/ButtonBackToMain.h"

#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

namespace {
void LoadHome() {
    LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Home);
}
}  // namespace

void ButtonBackToMain::BackToMain() {
    AnalyticsEvents::ClickButton(AnalyticsEvents::kHome);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // A scene opened on its own has no cover: it goes home at once.
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance()) {
        cover->GoIn(&LoadHome, true);
    } else {
        LoadHome();
    }
}

}  // namespace Game
