#pragma once
// What a finished nail asks of the praise flourish (ComboController, a scene singleton).
// ComboController derives from this; Find gives the one in the loaded scenes.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Game {

class ComboControllerSeam : public Engine::Component {
public:
    static ComboControllerSeam* Find() { return Engine::FindObjectOfType<ComboControllerSeam>(); }

    virtual void Show() = 0;
};

}  // namespace Game
