#pragma once
// The application-lifecycle hub: one object, made before the first scene and kept
// across every load, that turns the engine's pause, quit and active-scene
// notifications into the framework's events (the data blocks save themselves on
// them). Each event runs its handlers in the order they were added.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticState.h"
#include "framework/events/Event.h"
#include "framework/lifecycle/RuntimeInitialize.h"

namespace LFramework {

class LGameMaster : public Engine::Component {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.LGameMaster";

    // True when the application goes to the background, false when it comes back.
    static inline Event<LGameMaster, bool> OnGamePaused;
    static inline Event<LGameMaster> OnGameQuit;
    static inline Event<LGameMaster> OnClearData;
    static inline Event<LGameMaster> OnSceneChanged;

    // Raises OnClearData.
    static void ClearData();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    bool WantsFrameCalls() const override { return false; }

private:
    friend void RuntimeInitializeOnLoad();

    // Makes the hub's object in the current world, once, and sets up vibration.
    static void Init();
    // The haptics switch follows the player's vibration setting from now on.
    static void InitVibration();

    static const Engine::StaticState::Registration kResetEvents;

    Engine::ConnectionId sceneChangedConnection_ = 0;
};

}  // namespace LFramework
