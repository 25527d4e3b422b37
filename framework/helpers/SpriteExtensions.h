#pragma once
// A sprite's size in world units, and the size it takes when one side is fixed and its
// proportions are kept (a picture fitted to a row's height, say).
#include "engine/render/Sprite.h"

namespace LFramework {

float GetWidth(const Engine::Sprite& sprite);
float GetHeight(const Engine::Sprite& sprite);
// The width the sprite has when shown `height` units tall.
float GetFixedWidth(const Engine::Sprite& sprite, float height);
// The height the sprite has when shown `width` units wide.
float GetFixedHeight(const Engine::Sprite& sprite, float width);

}  // namespace LFramework
