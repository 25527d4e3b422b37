#pragma once
// Draws a puppet on a canvas: the sprites of its slots, back to front, posed as its
// bones are. The puppet plays on an object below this graphic's rectangle; its world
// units become canvas units through that object's scale (100 for sprites of 100
// pixels per unit drawn one texel per canvas unit). The puppet's own renderers are
// switched off, so the world's cameras do not draw it as well.
#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class PuppetGraphic : public Graphic {
public:
    const Ref<PuppetAnimation>& Puppet() const { return puppet_; }
    void SetPuppet(PuppetAnimation* puppet);

    void Draw(GraphicDrawer& drawer) const override;

private:
    Ref<PuppetAnimation> puppet_;
};

}  // namespace Engine
