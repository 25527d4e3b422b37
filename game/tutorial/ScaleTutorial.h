#pragma once
// The pinch demonstration: shown while its hint (ScaleFingle) is shown. Nothing in the
// guided design asks for it yet; it answers the hint wherever one is sent.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

class ScaleTutorial : public MessengerBehaviour {
public:
    Engine::Ref<Engine::Transform> container;

    void AddListener() override;
    void RemoveListener() override;
    void OnTutorial(ETutotialPosition position, Engine::Vector3 worldPos, bool show);
};

}  // namespace Game
