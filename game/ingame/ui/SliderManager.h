#pragma once
// The pattern slider of the free design with its - and + buttons: it zooms or slides the
// working nail's pattern, shows only in the pattern step, and keeps each nail's own
// setting when another nail is selected.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/UIMove.h"

namespace Game {

class SliderManager : public MessengerBehaviour {
public:
    static constexpr float kButtonStep = 0.1f;

    // Set in the scene: the slider (0..1), its panel and the panel's slide.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<UIMove> uiTween;

    int OldID() const { return oldID; }

    void AddListener() override;
    void RemoveListener() override;
    // The slider's change notification.
    void OnValueChange(float value);
    // The - and + buttons, with step -1 or 1.
    void OnButtonClick(int step);
    void SetSliderValue(float value);
    void OnChangeStep(EIngameState state);
    void OnSelectNail(NailLevelInfor target);
    // Shows the panel and slides it in; slides it out and hides it.
    void GoIn();
    void GoOut();

protected:
    void Start() override;

private:
    int oldID = -1;
    bool goIn = false;
};

}  // namespace Game
