#pragma once
// Base of the look buttons (nail shape, skin, background, brush): they slide out when a
// nail is selected and back in when the set has returned to the overview. A button that
// never started has nothing to unsubscribe.
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/ui/UIMove.h"

namespace Game {

class ButtonUIIngame : public MessengerBehaviour {
public:
    // Set in the scene.
    Engine::Ref<UIMove> uiMove;

    void AddListener() override;
    void RemoveListener() override;

    virtual void OnSelectNail(NailLevelInfor target);
    void OnScaleNailDone(int id);
    // Scene-bound to the button.
    virtual void OnClick() = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool onStartDone = false;
};

}  // namespace Game
