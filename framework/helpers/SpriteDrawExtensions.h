#pragma once
// Changes to how a sprite renderer draws that keep the rest of its look.
#include "engine/render/SpriteRenderer.h"

namespace LFramework::SpriteDrawExtensions {

// The alpha of the renderer's colour, keeping its red, green and blue.
void SetAlpha(Engine::SpriteRenderer& renderer, float alpha);

}  // namespace LFramework::SpriteDrawExtensions
