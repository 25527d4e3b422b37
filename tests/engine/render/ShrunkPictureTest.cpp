// Pictures drawn well below their size are read from their half-size pictures: every
// texel counts towards the pixel it falls in, and the picture stays where it was.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Engine::PixelA;
using Engine::PixelG;
using Engine::PixelR;

class ShrunkPictureTest : public Testing::RenderFixture {
protected:
    ShrunkPictureTest() { MakePixelCamera(); }

    // The picture with its lower-left corner at `at`, shrunk by `shrink`.
    void Draw(Engine::TexturePtr texture, Engine::Vector2 at, float shrink) {
        auto* go = Engine::GameObject::Create("Shrunk");
        go->transform().SetPosition({at.x, at.y, 0});
        go->transform().SetLocalScale({1 / shrink, 1 / shrink, 1});
        go->AddComponent<Engine::SpriteRenderer>()->SetSprite(PixelSprite(std::move(texture)));
    }
};

TEST_F(ShrunkPictureTest, ThinLinesAverageOutInsteadOfFlickering) {
    // One-texel black and white columns shrunk three times: read from the full picture,
    // the pixels' centres fall on whole texels, black and white by turns.
    auto stripes = Engine::Texture::Create(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            stripes->SetPixel(x, y, x % 2 ? Engine::Color::White() : Engine::Color::Black());
    Draw(stripes, {8, 8}, 3);
    render().RenderFrameNow();
    for (int y = 10; y < 38; ++y) {
        for (int x = 10; x < 38; ++x) {
            const Engine::Pixel32 p = Frame(x, y);
            ASSERT_NEAR(static_cast<int>(PixelR(p)), 128, 1) << x << ", " << y;
            ASSERT_EQ(PixelA(p), 255u);
        }
    }
}

class ShrunkGradientTest : public ShrunkPictureTest, public ::testing::WithParamInterface<float> {};

TEST_P(ShrunkGradientTest, StaysWhereTheFullPictureHasIt) {
    // Red runs with x and green with y, three levels a texel: a slip of half a texel of a
    // smaller picture shows as three levels or more away from the full picture's value.
    auto ramp = Engine::Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ramp->SetPixel32(x, y, Engine::PackPixel(3 * x + 30, 3 * y + 30, 0, 255));
    const float shrink = GetParam();
    const Engine::Vector2 at{3, 2};
    Draw(ramp, at, shrink);
    render().RenderFrameNow();
    const int side = static_cast<int>(64 / shrink);
    for (int y = 2; y < side - 2; ++y) {
        for (int x = 2; x < side - 2; ++x) {
            // The texel position under the pixel's centre; texel i holds 3 i + 30.
            const float tx = (x + 0.5f) * shrink - 0.5f, ty = (y + 0.5f) * shrink - 0.5f;
            const Engine::Pixel32 p = Frame(x + 3, y + 2);
            ASSERT_NEAR(static_cast<float>(PixelR(p)), 3 * tx + 30, 1.5f) << x << ", " << y;
            ASSERT_NEAR(static_cast<float>(PixelG(p)), 3 * ty + 30, 1.5f) << x << ", " << y;
        }
    }
}

// Shrunk once, twice and three times past the point where halves are read.
INSTANTIATE_TEST_SUITE_P(Shrinks, ShrunkGradientTest, ::testing::Values(1.7f, 3.0f, 5.5f));

}  // namespace
