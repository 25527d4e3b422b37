#pragma once
// What the five-nail overview asks of the in-game mascot (UIMascot): come in beside the
// miniature when a nail is selected, and go out when it is finished. UIMascot derives
// from this.
#include <functional>

#include "framework/events/MessengerBehaviour.h"

namespace Game {

class UIMascotSeam : public MessengerBehaviour {
public:
    // The callback is not used.
    virtual void DoMoveIn(std::function<void()> callback) = 0;
    virtual void DoMoveOut(std::function<void()> callback) = 0;
};

}  // namespace Game
