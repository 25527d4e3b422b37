#pragma once
// Base of the game's scene components that use the event bus: they register their
// handlers when they start (their first frame, after the scene-load cleanup of the
// bus) and remove them when destroyed. RemoveListener removes the very events that
// AddListener added, building each handler again from the same object and method.
#include "engine/core/Component.h"

namespace Game {

class MessengerBehaviour : public Engine::Component {
public:
    virtual void AddListener() = 0;
    virtual void RemoveListener() = 0;

protected:
    // A subclass that overrides these for its own work calls them too.
    void Start() override { AddListener(); }
    void OnDestroy() override { RemoveListener(); }
};

}  // namespace Game
