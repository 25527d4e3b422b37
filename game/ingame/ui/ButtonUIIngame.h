#pragma once
// Base of the look buttons (nail shape, skin, background): each leaves the screen when a
// nail is selected, and does its own thing when clicked.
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
    // Bound to the button's click in the scene.
    virtual void OnClick() = 0;

protected:
    void Start() override;
    // Only a button that has started has listeners to remove.
    void OnDestroy() override;

private:
    bool onStartDone = false;
};

}  // namespace Game
