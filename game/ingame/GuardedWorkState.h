#pragma once
// The rule every step component of a nail (polish, pattern, sticker, icons) keeps for
// its work state: Done is final, and setting the state it already has changes nothing.
#include "game/ingame/EWorkState.h"

namespace Game {

class GuardedWorkState {
public:
    EWorkState Get() const { return state_; }

    // Stores `value` unless the state is Done or already `value`; true when it changed.
    bool Set(EWorkState value) {
        if (state_ == EWorkState::Done || state_ == value) return false;
        state_ = value;
        return true;
    }

private:
    EWorkState state_ = EWorkState::None;
};

}  // namespace Game
