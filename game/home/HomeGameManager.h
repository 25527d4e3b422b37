#pragma once
// The home scene's driver. Once the leaving scene's cover has closed over the screen it
// waits a second (or, without a network, for the no-internet dialog to close), starts
// the map, uncovers the screen, starts the music and the banner.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/lifecycle/SceneSingleton.h"
#include "game/home/HomeMascot.h"
#include "game/home/ScrollManager.h"

namespace Game {

class HomeGameManager : public LFramework::SceneSingleton<HomeGameManager> {
public:
    static constexpr std::string_view kFullTypeName = "Game.HomeGameManager";
    static constexpr float kUncoverDelaySeconds = 1;

    // Set in the scene.
    Engine::Ref<ScrollManager> scrollManager;
    Engine::Ref<HomeMascot> homeMascot;

    // The centre button: back to the centre map.
    void ScrollToCenter();
    // The player has chosen another mascot: the map's mascot changes into it.
    void ChangeMascot();
    // The screen has been uncovered.
    bool Uncovered() const { return uncovered; }

protected:
    void Start() override;

private:
    Engine::Routine DelayHide();
    void DelayHideLoadingUI();

    bool uncovered = false;
};

}  // namespace Game
