#pragma once
// The start scene (`Idle`) as it stands until the start-up and loading scenes are built:
// it keeps the analytics facade for the whole run, lets it start, and after the start
// scene's 1.5 seconds opens the level the player has reached (home when the list has no
// such level). The guided first design is
// not built yet either, so its steps count as behind the player, as the loading scene's
// testing aid would mark them.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Game::Scenes {

inline constexpr std::string_view kIdleSceneName = "Idle";

class BootStandIn : public Engine::Component {
public:
    static constexpr float kNextSceneSeconds = 1.5f;

protected:
    void Start() override;

private:
    Engine::Routine IEOpenLevel();
};

void BuildBootStandIn(Engine::Scene& scene);

}  // namespace Game::Scenes
