#pragma once
// Tween shortcuts for sprite renderers: fades. Each tween targets the
// renderer, so it dies with it and KillTweensOf stops it.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SpriteRenderer;

// The colour's alpha only.
Tween DOFade(SpriteRenderer& renderer, float alpha, float duration);

}  // namespace Engine
