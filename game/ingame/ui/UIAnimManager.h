#pragma once
// The plainest way in and out for a control: GoIn shows the object of its interface
// rectangle and GoOut hides it. Controls with a motion of their own override both.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class UIAnimManager : public Engine::Component {
public:
    virtual void GoIn() { gameObject().SetActive(true); }
    virtual void GoOut() { gameObject().SetActive(false); }
};

}  // namespace Game
