/*
 * Measures a sprite by its bounds and scales one side in proportion to the other.
 */
#include "framework/helpers/SpriteExtensions.h"

namespace LFramework {

float GetWidth(const Engine::Sprite& sprite) {
    return sprite.Bounds().width;
}

float GetHeight(const Engine::Sprite& sprite) {
    return sprite.Bounds().height;
}

// For a sprite 2 wide and 4 high, a height of 10 gives 10 / 4 * 2 = 5.
float GetFixedWidth(const Engine::Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

float GetFixedHeight(const Engine::Sprite& sprite, float width) {
    return width / GetWidth(sprite) * GetHeight(sprite);
}

}  // namespace LFramework
