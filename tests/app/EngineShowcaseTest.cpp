// The engine showcase frame: built from the baked art, rendered headless at 1080 x 1920 and
// written as a PNG, with pixels read back from the file that show each part drew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/lib/EngineShowcase.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FramePng.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

float Distance(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class EngineShowcaseTest : public Testing::TestWorld {
protected:
    EngineShowcaseTest() {
        world().Service<InputSystem>().SetScreen(kWidth, kHeight, 320);
        world().Service<RenderService>().SetScreenSize(kWidth, kHeight);
        Game::App::LoadEngineShowcase(world());
        StepFrames(3);
    }

    // Renders the frame into a PNG and reads it back.
    TexturePtr Shot(const std::string& name = "showcase.png") {
        const std::string path = (folder.Path() / name).string();
        EXPECT_EQ(SaveFramePng(world(), path), "");
        PngDecodeResult decoded = LoadPng(path);
        EXPECT_EQ(decoded.error, "");
        return decoded.texture;
    }

    // Pixels of the reference canvas (1080 x 1920, origin lower left) are screen pixels here.
    static Color AtCanvas(const Texture& shot, int x, int y) { return shot.GetPixel(x, y); }

    // How many pixels of a canvas rectangle pass the test.
    template <class Test>
    static int Count(const Texture& shot, int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(shot.GetPixel(x, y)) ? 1 : 0;
        return n;
    }

    // The pixel over a world point (100 pixels per unit, the origin in the middle).
    static Color At(const Texture& shot, Vector2 world) {
        return shot.GetPixel(static_cast<int>(std::lround(world.x * 100 + kWidth / 2)),
                             static_cast<int>(std::lround(world.y * 100 + kHeight / 2)));
    }

    Testing::TempFolder folder;
};

TEST_F(EngineShowcaseTest, RendersAFullFrameWithTheTurnedSprites) {
    EXPECT_EQ(SpriteLibrary::IndexProblem(), "");
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), kWidth);
    EXPECT_EQ(shot->Height(), kHeight);
    const Color card = At(*shot, {-3.6f, 5.15f});  // the middle of the sprites' card
    const Color heart = At(*shot, {-4.32f, 5.85f});
    EXPECT_GT(Distance(heart, card), 0.3f);
}

TEST_F(EngineShowcaseTest, NailMasksClipSolidAndGradientPolish) {
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    const Color card = At(*shot, {0, 5.15f});  // between the two nails
    const Color pink{1, 0x9c / 255.0f, 0xc8 / 255.0f, 1};
    EXPECT_LT(Distance(At(*shot, {-0.75f, 5.15f}), pink), 0.08f);
    // The quad's corner lies outside the almond: the card shows through.
    EXPECT_LT(Distance(At(*shot, {-1.27f, 6.2f}), card), 0.08f);
    // The gradient nail ramps from the tip to the cuticle.
    EXPECT_GT(Distance(At(*shot, {0.75f, 5.95f}), At(*shot, {0.75f, 4.35f})), 0.15f);
}

TEST_F(EngineShowcaseTest, ThreeStackedLayersShowTheTipOverTheGlitter) {
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    const Color tip = At(*shot, {3.6f, 6.0f});
    const Color body = At(*shot, {3.75f, 4.55f});
    EXPECT_GT(tip.r - tip.b, 0.2f);    // the lemon end of the painted French tip
    EXPECT_GT(body.b - body.r, 0.1f);  // the sky-to-lilac glitter below it
}

TEST_F(EngineShowcaseTest, PatternTilesMoreOftenAtTheHigherZoom) {
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    // Changes between the pattern's deep pink and the pale base down the middle of a nail.
    auto changes = [&](float x) {
        int n = 0;
        bool wasDeep = false;
        for (float y = -0.1f; y < 1.7f; y += 0.01f) {
            const Color c = At(*shot, {x, y});
            const bool deep = c.g < 0.6f;
            n += deep != wasDeep ? 1 : 0;
            wasDeep = deep;
        }
        return n;
    };
    const int once = changes(-4.35f), zoomed = changes(-2.85f);
    EXPECT_GE(once, 4);
    EXPECT_GT(zoomed, once * 2);
}

TEST_F(EngineShowcaseTest, SpriteMaskShowsTheStickerInFullOnlyOverTheNail) {
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    // Two points of the sunflower's brown heart, one over the nail and one beside it.
    const Color inside = At(*shot, {0.25f, 1.35f});
    const Color outside = At(*shot, {0.8f, 1.35f});
    EXPECT_LT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b - 0.5f);
}

TEST_F(EngineShowcaseTest, ParticlesDrawInTheirCard) {
    auto* particles = FindObjectOfType<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_GT(particles->ParticleCount(), 20);  // warmed up before the first frame
    const TexturePtr with = Shot("with.png");
    particles->SetEnabled(false);
    const TexturePtr without = Shot("without.png");
    ASSERT_NE(with, nullptr);
    ASSERT_NE(without, nullptr);
    int differing = 0;
    for (int y = 700; y < 1230; ++y)
        for (int x = 760; x < 1060; ++x)
            differing += Distance(with->GetPixel(x, y), without->GetPixel(x, y)) > 0.1f ? 1 : 0;
    EXPECT_GT(differing, 1000);
}

TEST_F(EngineShowcaseTest, CanvasShowsTheBarTheTimeTheButtonAndThePanel) {
    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    // The bar's fill runs over 748 units from x 96, cut at 60 %: up to x 545.
    const Color filled = AtCanvas(*shot, 520, 500), empty = AtCanvas(*shot, 570, 500);
    EXPECT_GT(filled.g - filled.r, 0.1f);
    EXPECT_GT(Distance(filled, empty), 0.2f);
    // White digits on the timer.
    EXPECT_GT(Count(*shot, 330, 610, 520, 680,
                    [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }),
              1500);
    // The pink button above its label.
    const Color button = AtCanvas(*shot, 775, 690);
    EXPECT_GT(button.r - button.g, 0.15f);
    // The sliced panel keeps its rounded corner at any size: its very corner is clear.
    EXPECT_GT(Distance(AtCanvas(*shot, 24, 54), AtCanvas(*shot, 120, 300)), 0.05f);
}

TEST_F(EngineShowcaseTest, ListOfThirtyOpensAtCellTwelve) {
    auto* list = FindObjectOfType<ListView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->NumberOfCells(), Game::App::kEngineShowcaseListCells);
    ListCellView* twelve = list->GetCellViewAtDataIndex(Game::App::kEngineShowcaseListCell);
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(list->ActiveCellViews().front(), twelve);
    const auto corners = RectTransformOf(*twelve).GetWorldCorners();
    const RectTransform* viewport = list->scrollRect().Viewport();
    ASSERT_NE(viewport, nullptr);
    EXPECT_NEAR(corners[0].x, viewport->GetWorldCorners()[0].x, 0.5f);

    const TexturePtr shot = Shot();
    ASSERT_NE(shot, nullptr);
    // Its number in ink inside the cell's rectangle on screen.
    const int x0 = static_cast<int>(corners[0].x), y0 = static_cast<int>(corners[0].y);
    const int x1 = static_cast<int>(corners[2].x), y1 = static_cast<int>(corners[2].y);
    EXPECT_GT(Count(*shot, x0, y0, x1, y1,
                    [](const Color& c) { return c.r < 0.5f && c.g < 0.45f && c.b < 0.65f; }),
              300);
}

}  // namespace
