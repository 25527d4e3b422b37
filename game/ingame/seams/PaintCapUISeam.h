#pragma once
// What the nail design asks of the brush cap (PaintCapUI, a scene singleton): fly out of
// a bottle, come down where a stroke ended, and vanish. PaintCapUI derives from this;
// Find gives the one in the loaded scenes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Game {

class PaintCapUISeam : public Engine::Component {
public:
    // The brush cap of the loaded scenes, or none.
    static PaintCapUISeam* Find() { return Engine::FindObjectOfType<PaintCapUISeam>(); }

    // Flies out of the bottle at world position `from` to its resting place.
    virtual void Fly(Engine::Vector3 from) = 0;
    // Comes down at the screen point and returns to its resting place.
    virtual void HandUpAt(Engine::Vector2 screenPoint) = 0;
    // Hidden, at scale 0.
    virtual void DisableAndScale0() = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace Game
