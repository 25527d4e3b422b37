/*
 * A nail selection schedules the slide-in, and waitScale holds that one pending call. A new
 * selection, a None or Finish step, or destruction cancels it. A click slides nothing itself: it
 * asks the driver for Pause, a step OnChangeStep ignores.
 */
#include "game/ingame/ui/ButtonBackToTotal.h"

#include "engine/tween/DelayedCall.h"
#include "framework/audio/LAudioManager.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/GuidedDesign.h"

namespace Game {

void ButtonBackToTotal::Start() {
    ButtonIngameFunction::Start();
    const bool foot = GameStatic::DesignType() == EDesignType::ToeNail;
    if (handIcon) handIcon->SetActive(!foot);
    if (footIcon) footIcon->SetActive(foot);
}

void ButtonBackToTotal::OnDestroy() {
    // The pending call captures this, so it must not outlive the button.
    waitScale.Kill();
    ButtonIngameFunction::OnDestroy();
}

void ButtonBackToTotal::OnSelectNail(NailLevelInfor) {
    waitScale.Kill();
    if (!IsTutorialOver()) return;
    waitScale = Engine::DelayedCall(kShowDelaySeconds, [this] { PlayIn(); });
}

// Empty override: the base class's reaction to this message does not apply to this button.
void ButtonBackToTotal::OnScaleNailDone(int) {}

void ButtonBackToTotal::OnShowUI(bool) {}

void ButtonBackToTotal::OnChangeStep(EIngameState state) {
    if (state != EIngameState::None && state != EIngameState::Finish) return;
    // A nail finished within the show delay keeps the button away too.
    waitScale.Kill();
    PlayOut();
}

void ButtonBackToTotal::OnClick() {
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::nail_out);
    if (IngameManager* driver = IngameManager::Instance())
        driver->SetIngameState(EIngameState::Pause);
}

}  // namespace Game
