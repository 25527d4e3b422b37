#pragma once
// What the ingame driver and the nail layers ask of the brush controls (BrushManager):
// showing their container while a nail is zoomed in, and the polish kind of the current
// brush. BrushManager derives from this.
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EPaintType.h"

namespace Game {

class BrushManagerSeam : public MessengerBehaviour {
public:
    // Shows or hides the container of the brush controls.
    virtual void SetState(bool show) = 0;
    // The polish kind the current brush paints.
    virtual EPaintType CurrentBrushPaintType() const = 0;
};

}  // namespace Game
