/*
 * Ties the home buttons to the HomeDeasignButton tutorial step: Start reads it to hide and lock
 * them, and PlayFreeMode marks it done before choosing between the guided scene and the dialog.
 */
#include "game/home/DesignButton.h"

#include "engine/core/TemplateLibrary.h"
#include "framework/popups/PopupHelper.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/CloseCover.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/popups/PopupCollectionTemplate.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void DesignButton::Start() {
    const bool met = DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton);
    if (!met) {
        for (const auto& button : {levelButton, freeButton, collectionButton})
            if (button) button->transform().SetLocalScale({0, 0, 0});
        if (gift) gift->SetLocalScale({0, 0, 0});
    }
    if (freeButton) freeButton->SetIsLock(!met);
    if (collectionButton) collectionButton->SetIsLock(!met);
    // The level button is never locked here, even while its scale of zero hides it.
    if (levelButton) levelButton->SetIsLock(false);
}

void DesignButton::PlayFreeMode(const Engine::Template& popup) {
    // Runs ahead of the leaving test, and the stored step makes sure the completion is reported
    // once.
    if (!DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton)) {
        AnalyticsEvents::CompleteTutorial(ETutotialPosition::HomeDeasignButton);
        DataMain::SetDoneTutorial(ETutotialPosition::HomeDeasignButton);
    }
    // The cover takes time to close, and a second click meanwhile must not start another load. The
    // flag is not reset, as the scene is on its way out.
    if (leaving) return;
    if (!IsTutorialOver()) {
        leaving = true;
        GameStatic::SetGameplayType(EGameplayType::FreeDesign);
        GameStatic::SetDesignType(EDesignType::Nail);
        CloseCoverThen(
            [] { LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Ingame2); });
        return;
    }
    LFramework::PopupHelper::Create(popup);
    AnalyticsEvents::PlayGame("Free Mode");
}

void DesignButton::OpenCollectionPopup() {
    if (const Engine::Template* popup = Engine::TemplateLibrary::Find(kPopupCollectionTemplateName))
        LFramework::PopupHelper::Create(*popup);
}

}  // namespace Game
