#pragma once
// A start-up component: on its first frame the player comes to own every catalog item
// marked owned-from-the-start.
#include "engine/core/Component.h"

namespace Game {

class TempData : public Engine::Component {
public:
    // Adds (item type, identifier) of every such polish (Glossy, then Glitter, then
    // Gradient), pattern and sticker to the owned items.
    static void SODataToPrefs();

protected:
    void Start() override { SODataToPrefs(); }
};

}  // namespace Game
