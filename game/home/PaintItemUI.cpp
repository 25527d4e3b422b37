/*
 * Construct switches on the bottle of the polish's kind, and Unlock later reads that switch to
 * choose between the filled and the empty look. Construct therefore has to come first.
 */
#include "game/home/PaintItemUI.h"

#include "engine/render/Material.h"

namespace Game {

void PaintItemUI::Construct(EPaintType paintType, float colorID, int itemID) {
    id = itemID;
    Engine::SpriteRenderer* bottle = nullptr;
    switch (paintType) {
        case EPaintType::Glossy:
            bottle = solidRenderer.Get();
            break;
        case EPaintType::Gradient:
            bottle = gradientRenderer.Get();
            break;
        case EPaintType::Glitter:
            bottle = glitterRenderer.Get();
            break;
    }
    if (!bottle) return;
    if (const Engine::MaterialPtr own = bottle->material())
        own->SetFloat(Engine::kColorID, colorID);
    bottle->gameObject().SetActive(true);
}

bool PaintItemUI::ABottleShown() const {
    // ActiveSelf is the bottle's own switch, so a bottle counts even while a parent is hidden.
    for (const auto& bottle : {solidRenderer, glitterRenderer, gradientRenderer})
        if (bottle && bottle->gameObject().ActiveSelf()) return true;
    return false;
}

void PaintItemUI::Unlock() {
    const bool filled = ABottleShown();
    if (fillG) fillG->SetActive(filled);
    if (emptyG) emptyG->SetActive(!filled);
    // With no bottle chosen, the container stays as it was.
    if (filled) ShowContainer(true);
}

}  // namespace Game
