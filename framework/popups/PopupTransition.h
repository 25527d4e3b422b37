#pragma once
// One part of a popup's opening, on the popup's object. While the popup is being made it
// asks each of its transitions for a tween; they play together from the start of the
// opening, and backwards when it closes. A transition puts its target in its opening
// state at once, so nothing shows in its final place for a frame.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace LFramework {

class PopupBehaviour;

class PopupTransition : public Engine::Component {
public:
    // The tween of this part of the opening, or an empty handle for none.
    virtual Engine::Tween ConstructTransition(PopupBehaviour& popup) = 0;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace LFramework
