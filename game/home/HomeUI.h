#pragma once
// The home screen's interface: it starts out of view (its canvas off until the player
// has met the design buttons) and slides in or out on ShowUI.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/ingame/ui/UITween.h"

namespace Game {

class HomeUI : public MessengerBehaviour {
public:
    // Set in the scene.
    std::vector<Engine::Ref<UITween>> uiTweens;
    Engine::Ref<Engine::Canvas> canvas;

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Start() override;

private:
    void OnShowUI(bool value);
};

}  // namespace Game
