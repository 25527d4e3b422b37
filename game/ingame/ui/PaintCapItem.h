#pragma once
// One brush of the brush cap: a picture per polish kind, each with a material of its own
// that reads the polish number ("_ColorID"); only the chosen kind's picture shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/EPaintType.h"

namespace Game {

class PaintCapItem : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::Image> grossyRenderer, gradientRenderer, glitterRenderer;

    void Construct(EPaintType paintType, float colorID);

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    Engine::Image* RendererOf(EPaintType paintType) const;
};

}  // namespace Game
