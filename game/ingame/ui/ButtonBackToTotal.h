#pragma once
// Back from the selected nail to the whole hand (or foot): the nail is left unfinished
// and the camera returns to the set. It comes in half a second after a nail is selected,
// once the guided design is over, and leaves when the nail is done or left.
#include "engine/tween/Tween.h"
#include "game/ingame/ui/ButtonIngameFunction.h"

namespace Game {

class ButtonBackToTotal : public ButtonIngameFunction {
public:
    static constexpr float kShowDelaySeconds = 0.5f;

    // Set in the scene.
    Engine::Ref<Engine::GameObject> handIcon;
    Engine::Ref<Engine::GameObject> footIcon;

    void OnSelectNail(NailLevelInfor target) override;
    void OnScaleNailDone(int id) override;
    void OnShowUI(bool value) override;
    void OnChangeStep(EIngameState state) override;

    // Scene-bound to the button.
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween waitScale;
};

}  // namespace Game
