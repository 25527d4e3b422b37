/*
 * Shows one of three pictures by polish kind and writes the polish number into the material of
 * that picture alone.
 */
#include "game/ingame/ui/PaintCapItem.h"

#include "engine/core/GameObject.h"

namespace Game {

Engine::Image* PaintCapItem::RendererOf(EPaintType paintType) const {
    switch (paintType) {
        case EPaintType::Gradient:
            return gradientRenderer.Get();
        case EPaintType::Glitter:
            return glitterRenderer.Get();
        case EPaintType::Glossy:
            break;
    }
    // Glossy breaks out of the switch to here, so a value outside the listed kinds also gets this
    // picture.
    return grossyRenderer.Get();
}

void PaintCapItem::Construct(EPaintType paintType, float colorID) {
    Engine::Image* shown = RendererOf(paintType);
    for (Engine::Image* image :
         {grossyRenderer.Get(), gradientRenderer.Get(), glitterRenderer.Get()}) {
        if (image) image->gameObject().SetActive(image == shown);
    }
    if (shown && shown->GetMaterial()) shown->GetMaterial()->SetFloat(Engine::kColorID, colorID);
}

}  // namespace Game
