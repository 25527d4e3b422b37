/*
 * Fades a sprite by tweening its colour's alpha; every step rereads the colour, so red, green and
 * blue changed meanwhile are kept.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"

namespace Engine {

Tween DOFade(SpriteRenderer& renderer, float alpha, float duration) {
    return Tween::To(
        renderer, [](SpriteRenderer& r) { return r.GetColor().a; },
        [](SpriteRenderer& r, float a) {
            Color c = r.GetColor();
            c.a = a;
            r.SetColor(c);
        },
        alpha, duration);
}

}  // namespace Engine
