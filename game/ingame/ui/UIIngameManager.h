#pragma once
// Brings a list of panels in or out together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ingame/ui/UIMove.h"

namespace Game {

class UIIngameManager : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<UIMove>> uiMove;

    // Scene-bound.
    void HideAllUI();
    void ShowAllUI();

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
