#pragma once
// Gives the push button on its object the click sound.
#include "engine/core/Component.h"

namespace LFramework {

class ButtonSound : public Engine::Component {
protected:
    void Start() override;
};

}  // namespace LFramework
