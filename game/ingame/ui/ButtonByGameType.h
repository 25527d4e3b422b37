#pragma once
// A part of the interface that only the free design shows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

class ButtonByGameType : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::GameObject> container;

protected:
    void Start() override;
};

}  // namespace Game
