#pragma once
// The capture routines of the ingame driver: the level-completion capture, which ends by
// closing the loading cover with IngameManager::OnLevelComplete, and the free-design
// capture with its follow-up action. The driver starts and owns them; the component that
// stages the photographs derives from this and is set on the driver in the scene.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Game {

class CaptureRoutinesSeam : public Engine::Component {
public:
    virtual Engine::Routine IECaptureFrame() = 0;
    // `action` may be empty.
    virtual Engine::Routine IEMoveAndCapture(std::function<void()> action) = 0;
};

}  // namespace Game
