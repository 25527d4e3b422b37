/*
 * Checks where a SpriteRenderer puts its pixels and in what colour, by rendering sprites of known
 * size and reading the frame. Make builds an object with a renderer at a position, and each test
 * then changes the renderer and renders again or for the first time. Changes show only in a frame
 * rendered after them.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class SpriteRendererTest : public Testing::RenderFixture {
protected:
    SpriteRendererTest() { MakePixelCamera(); }
    SpriteRenderer* Make(SpritePtr sprite, Vector3 position) {
        auto* go = GameObject::Create("sprite");
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        return r;
    }
};

TEST_F(SpriteRendererTest, FlipsMirrorAboutThePivotAndColourTints) {
    auto picture = Texture::Create(2, 1);
    // Point filtering keeps the two texels from blending, so the samples near both ends have pure
    // colours.
    picture->SetFilter(FilterMode::Point);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 0, 1, 1});
    // 4 px per texel, pivot in the middle: covers x 12..20, y 8..12.
    SpriteRenderer* r = Make(Sprite::Create(picture, 0.25f, {0.5f, 0.5f}), {16, 10, 0});
    render().RenderFrameNow();
    EXPECT_EQ(Frame(13, 10), PremultipliedPixel({1, 0, 0, 1}));
    EXPECT_EQ(Frame(19, 10), PremultipliedPixel({0, 0, 1, 1}));
    r->SetFlipX(true);
    // Half alpha over black gives 128 in place of 255. The flip swaps the two colours, and since
    // the pivot is in the middle the bounds stay where they were.
    r->SetColor({1, 1, 1, 0.5f});
    render().RenderFrameNow();
    EXPECT_EQ(Frame(13, 10), PackPixel(0, 0, 128, 255));
    EXPECT_EQ(Frame(19, 10), PackPixel(128, 0, 0, 255));
    EXPECT_EQ(r->WorldBounds(), (Rect{12, 8, 8, 4}));
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAndDrawsEachPixelOnce) {
    auto frame = Texture::Create(8, 8);
    // Under the additive material one pass of this alpha adds exactly 1 to a channel. A pixel
    // covered by two slices would read 2, which makes overlap visible.
    frame->Fill({1, 1, 1, 1.0f / 255.0f});
    Sprite::Settings settings;
    settings.pixelsPerUnit = 1;
    settings.pivot = {0, 0};
    settings.border = {3, 3, 3, 3};
    // The fractional position and height put the slice seams between pixel centres. With 3 texel
    // borders the vertical seams lie at x 7.3 and 31.3, and each centre must fall to one slice.
    SpriteRenderer* r = Make(Sprite::Create(frame, settings), {4.3f, 2.6f, 0});
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({30.0f, 17.5f});
    r->SetSharedMaterial(Material::Create(ShaderName::kSpriteAdditive));
    render().RenderFrameNow();
    int drawn = 0;
    for (Pixel32 p : render().Framebuffer().color().Pixels()) {
        EXPECT_LE(PixelA(p), 255u);
        if (p != PremultipliedPixel(Color::Black())) {
            ++drawn;
            EXPECT_EQ(p, PackPixel(1, 1, 1, 255));  // once over opaque black
        }
    }
    // The area spans x 4.3 to 34.3 and y 2.6 to 20.1. The centres inside are 30 columns and, from
    // 3.5 to 19.5, 17 rows.
    EXPECT_EQ(drawn, 30 * 17);  // centres x 4.5..33.5, y 2.5..19.5 minus the half-open rim
}

}  // namespace
