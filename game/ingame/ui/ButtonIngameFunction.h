#pragma once
// Base of the interface buttons of the design scenes (back to the hand, home): they
// leave while a nail is worked on and come back when the set is whole again, and follow
// the show/hide of the whole interface around a capture.
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class ButtonIngameFunction : public MessengerBehaviour {
public:
    // Set in the scene.
    Engine::Ref<UITween> uiTween;
    // Stays away after a return to the hand in the level mode.
    bool effectByGameType = false;
    // Stays away after a return to the hand once a nail has been tapped in this scene.
    bool hideWhenSelectNail = false;

    void AddListener() override;
    void RemoveListener() override;

    virtual void OnSelectNail(NailLevelInfor target);
    virtual void OnScaleNailDone(int id);
    virtual void OnShowUI(bool value);
    virtual void OnChangeStep(EIngameState state);

protected:
    void PlayIn();
    void PlayOut();
};

}  // namespace Game
