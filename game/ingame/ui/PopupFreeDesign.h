#pragma once
// The dialog the home screen opens before a free design: decorate a hand or a foot. Its
// choice needs the network (the no-internet notice opens without it); with it, the
// choice covers the screen and loads the free-design scene.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/popups/BasePopup.h"

namespace Game {

class PopupFreeDesign : public BasePopup {
public:
    // Set on the template: the guided design's hint inside the dialog.
    Engine::Ref<Engine::GameObject> tut;

    // Bound to the two buttons: 0 for a hand, any other value for a foot.
    void Click(int val);

protected:
    void Start() override;

private:
    bool leaving = false;
};

}  // namespace Game
