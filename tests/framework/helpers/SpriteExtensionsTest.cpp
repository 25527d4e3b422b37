/*
 * Checks the sprite size helpers and the alpha setter for sprite renderers. The size test reads
 * everything from one sprite with a 2:1 shape, so a wrong unit or a swapped side shows up in the
 * numbers; the alpha test needs a live renderer in the test world.
 */
#include "framework/helpers/SpriteExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/helpers/SpriteDrawExtensions.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class SpriteExtensionsTest : public Testing::TestWorld {};

// 120 x 60 texels of a larger texture at 40 texels a unit: 3 x 1.5 units, whatever the
// texture's own size and the pivot.
Engine::SpritePtr MakeSprite() {
    Engine::Sprite::Settings settings;
    settings.rect = {10, 20, 120, 60};
    settings.pivot = {0.2f, 0.9f};
    settings.pixelsPerUnit = 40;
    return Engine::Sprite::Create(Engine::Texture::Create(256, 128), settings);
}

TEST_F(SpriteExtensionsTest, SizesAreInWorldUnitsAndFixedSidesKeepTheProportions) {
    const Engine::SpritePtr sprite = MakeSprite();
    EXPECT_FLOAT_EQ(GetWidth(*sprite), 3);
    EXPECT_FLOAT_EQ(GetHeight(*sprite), 1.5f);
    // The fixed side is given and the other follows from 3 : 1.5. A height of 3 needs a width of 3
    // * 3 / 1.5 = 6, and a width of 1.5 needs a height of 0.75.
    EXPECT_FLOAT_EQ(GetFixedWidth(*sprite, 3), 6);
    EXPECT_FLOAT_EQ(GetFixedWidth(*sprite, 0.5f), 1);
    EXPECT_FLOAT_EQ(GetFixedHeight(*sprite, 1.5f), 0.75f);
    EXPECT_FLOAT_EQ(GetFixedHeight(*sprite, 12), 6);
}

TEST_F(SpriteExtensionsTest, SetAlphaKeepsTheTint) {
    auto* renderer = Engine::GameObject::Create("picture")->AddComponent<Engine::SpriteRenderer>();
    renderer->SetColor({0.2f, 0.4f, 0.6f, 1});
    SpriteDrawExtensions::SetAlpha(*renderer, 0.25f);
    EXPECT_EQ(renderer->GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

}  // namespace
