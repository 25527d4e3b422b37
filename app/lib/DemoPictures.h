#pragma once
// The desktop demo's pictures, drawn by code: a glossy bubble, a polished nail and the
// sky behind them. Colours are straight 0..1.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Game::App {

// A round bubble with a soft rim and a highlight, 128 texels across (1.28 units).
Engine::SpritePtr BubbleSprite(const Engine::Color& tint);
// A nail: a rounded, slightly tapered polish with a gloss stripe, 1.2 x 1.8 units.
Engine::SpritePtr NailSprite(const Engine::Color& polish);
// A vertical gradient from bottom to top; a sliced sprite renderer stretches it to any size.
Engine::SpritePtr SkySprite(const Engine::Color& bottom, const Engine::Color& top);

}  // namespace Game::App
