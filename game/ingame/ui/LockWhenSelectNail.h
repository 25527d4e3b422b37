#pragma once
// Once the player has worked on a nail and come back to the whole set, the hand-type and
// nail-shape buttons are gone for the rest of the design (the background button stays).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"

namespace Game {

class LockWhenSelectNail : public MessengerBehaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> buttonBG;
    Engine::Ref<Engine::GameObject> buttonHand;
    Engine::Ref<Engine::GameObject> buttonNailType;

    void AddListener() override;
    void RemoveListener() override;
    void OnScaleNailDone(int id);
};

}  // namespace Game
