/*
 * Turns slider movement into a sound and a Slider message, and drives the panel and the slider
 * from two messages it listens to. Outside the level mode a step change slides the panel in or
 * out, with goIn remembering whether it is in. A nail selection loads that nail's stored value,
 * with oldID filtering out repeats. Button clicks and nail selections both end in SetSliderValue.
 */
#include "game/ingame/ui/SliderManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/TotalNail.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

void SliderManager::AddListener() {
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &SliderManager::OnChangeStep});
    Messenger::AddListener<NailLevelInfor>(GameEvent::SelectNail,
                                           {this, &SliderManager::OnSelectNail});
}

void SliderManager::RemoveListener() {
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &SliderManager::OnChangeStep});
    Messenger::RemoveListener<NailLevelInfor>(GameEvent::SelectNail,
                                              {this, &SliderManager::OnSelectNail});
}

void SliderManager::Start() {
    MessengerBehaviour::Start();
    // The panel is hidden once it is out of view.
    if (uiTween) {
        // The callback captures a copy of the panel reference instead of this, and tests it
        // because the panel may be gone when the slide ends.
        uiTween->onOutDone.Subscribe([shown = panel] {
            if (shown) shown->gameObject().SetActive(false);
        });
    }
}

void SliderManager::OnValueChange(float value) {
    LAudioManager::playSound(LAudioManager::slider);
    Messenger::Broadcast(GameEvent::Slider, value);
}

void SliderManager::OnButtonClick(int step) {
    if (!slider) return;
    // Clamping keeps the result in range: 0.95 with step 1 gives 1.05 and is set to 1.
    SetSliderValue(
        std::clamp(slider->Value() + static_cast<float>(step) * kButtonStep, 0.0f, 1.0f));
}

void SliderManager::SetSliderValue(float value) {
    if (slider) slider->SetValue(value);
}

void SliderManager::OnChangeStep(EIngameState state) {
    if (IsLevelMode()) return;
    if (state == EIngameState::Pattern) {
        goIn = true;
        GoIn();
    } else if (goIn) {
        // Leaving the pattern step slides the panel out once; later changes between other steps
        // find goIn false and do nothing.
        goIn = false;
        GoOut();
    }
}

void SliderManager::OnSelectNail(NailLevelInfor target) {
    const int id = target.ID();
    // Selecting the same nail again leaves the slider where the player put it, and an id of -1 is
    // ignored.
    if (id == -1 || id == oldID) return;
    oldID = id;
    const IngameManager* driver = IngameManager::Instance();
    const TotalNail* hand = driver ? driver->CurrentWorkingNail() : nullptr;
    const Nail* nail = hand ? hand->NailAt(id) : nullptr;
    if (nail && nail->PatternUI()) SetSliderValue(nail->PatternUI()->SliderValue());
}

void SliderManager::GoIn() {
    if (!panel || !uiTween) return;
    panel->gameObject().SetActive(true);
    uiTween->GoIn();
}

void SliderManager::GoOut() {
    if (uiTween) uiTween->GoOut();
}

}  // namespace Game
