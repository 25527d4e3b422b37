/*
 * Changes a sprite renderer's opacity on a copy of its colour, which takes effect once written
 * back.
 */
#include "framework/helpers/SpriteDrawExtensions.h"

namespace LFramework::SpriteDrawExtensions {

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

}  // namespace LFramework::SpriteDrawExtensions
