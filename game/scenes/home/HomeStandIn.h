#pragma once
// The home scene (`Home`) as it stands until the home screen is built: the level counter
// a button into the level the player has reached, and one into a free design (the
// dialog that asks for a hand or a foot). It uncovers the screen once the
// leaving scene's cover has closed, and the button covers it again and loads the level.
// Past the last level the button gives way to a line saying so.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kHomeSceneName = "Home";

class HomeStandIn : public Engine::Component {
public:
    // The level the player has reached can be played (the list has it).
    static bool HasNextLevel();
    // Covers the screen with the loading text and loads that level.
    void PlayLevelMode();

protected:
    void Start() override;

private:
    Engine::Routine IEUncover();
    bool leaving = false;
};

void BuildHomeStandIn(Engine::Scene& scene);

}  // namespace Game::Scenes
