/*
 * Adds the sprites of a puppet's slots to the canvas drawer as quads, turning slot-local to world
 * to graphic-local coordinates.
 */
#include "engine/ui/PuppetGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/GraphicDrawer.h"

namespace Engine {

void PuppetGraphic::SetPuppet(PuppetAnimation* puppet) {
    puppet_ = puppet;
    if (puppet) puppet->SetRenderersEnabled(false);
}

void PuppetGraphic::Draw(GraphicDrawer& drawer) const {
    if (!puppet_) return;
    const Matrix4 worldToLocal = transform().WorldToLocalMatrix();
    for (const Ref<SpriteRenderer>& slot : puppet_->Slots()) {
        // The renderer's own enabled flag is not tested, because SetPuppet has switched it off; an
        // inactive slot object still hides its sprite.
        if (!slot || !slot->sprite() || !slot->gameObject().ActiveInHierarchy()) continue;
        const Sprite& sprite = *slot->sprite();
        drawer.AddQuad(worldToLocal * slot->transform().LocalToWorldMatrix(), slot->LocalBounds(),
                       sprite.UvRect(), {0, 0, 1, 1}, sprite.texture().get(), slot->GetColor());
    }
}

}  // namespace Engine
