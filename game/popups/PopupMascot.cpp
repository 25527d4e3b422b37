/*
 * Lets the player flip between two mascots and store the one shown. Start remembers the stored
 * mascot, Next changes only what is displayed, and Submit writes it; on closing, the shown mascot
 * is compared with the remembered one to decide whether the home map must react.
 */
#include "game/popups/PopupMascot.h"

#include "engine/tween/TransformTweens.h"
#include "game/data/DataMain.h"
#include "game/home/EMascotName.h"
#include "game/home/HomeGameManager.h"
#include "game/home/HomeMascot.h"
#include "game/home/MascotSkin.h"
#include "game/ingame/EnumText.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void PopupMascot::Start() {
    BasePopup::Start();
    oldID = DataMain::MascotID();
    mascotName = oldID;
    Construct();
    if (popupBehaviour) popupBehaviour->OnClose.Add({this, &PopupMascot::OnClose});
}

void PopupMascot::OnDestroy() {
    scaleTween.Kill();
}

void PopupMascot::Construct() {
    if (skeletonGraphic) {
        WearMascot(*skeletonGraphic, mascotName);
        skeletonGraphic->SetAnimation(0, HomeMascot::kIdle, true);
    }
    if (const MascotInfor* mascot = FindMascot(mascotName); mascot && txtName)
        txtName->SetText(mascot->MascotName());
}

void PopupMascot::Next() {
    // A growth still running would otherwise overwrite the zero scale set next.
    scaleTween.Kill();
    if (container) container->SetLocalScale({0, 0, 0});
    mascotName = mascotName == static_cast<int>(EMascotName::Red)
                     ? static_cast<int>(EMascotName::Blue)
                     : static_cast<int>(EMascotName::Red);
    Construct();
    if (container) {
        scaleTween = Engine::DOScale(*container, 1.0f, kShowSeconds)
                         .SetEase(Engine::Ease::OutSine)
                         .SetUpdate(true);
    }
}

void PopupMascot::Submit() {
    // Stored before the dialog closes, because closing triggers the home map's change, which uses
    // the stored mascot.
    DataMain::SetMascotID(mascotName);
    if (popupBehaviour) popupBehaviour->ForceClose();
    AnalyticsEvents::SelectMascot(static_cast<EMascotName>(mascotName));
}

void PopupMascot::OnClose() {
    // Two presses of the arrow lead from Red to Blue and back to Red, so closing then changes
    // nothing.
    if (mascotName == oldID) return;
    if (HomeGameManager* home = HomeGameManager::Instance()) home->ChangeMascot();
}

}  // namespace Game
