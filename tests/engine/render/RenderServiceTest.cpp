/*
 * Runs the render service in a headless world and checks when frames are drawn, in which order,
 * and where they end up. The fixture's camera maps one world unit to one screen pixel, so a sprite
 * of 8 x 8 texels at the origin covers pixels 0 to 7 on both axes. Tests either step the world or
 * call for a frame directly, then read pixels back from the framebuffer, a separate target or a
 * saved file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FramePng.h"
#include "engine/render/Png.h"
#include "engine/render/ScreenSpaceLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class RenderServiceTest : public Testing::RenderFixture {};

TEST_F(RenderServiceTest, HeadlessRendersOnlyTheFramesAskedFor) {
    int rendered = 0;
    render().frameRendered.Subscribe([&] { ++rendered; });
    StepFrames(3);
    EXPECT_EQ(rendered, 0);
    // Two requests before the next frame count as one, and the request is used up by it: two steps
    // render once. With rendering on for every frame, three more steps bring the count to 1 + 3 =
    // 4.
    render().RequestFrame();
    render().RequestFrame();
    StepFrames(2);
    EXPECT_EQ(rendered, 1);
    render().SetRenderEveryFrame(true);
    StepFrames(3);
    EXPECT_EQ(rendered, 4);
}

// Draws a full-width bar of its colour over rows [row, row + 4).
class Bar : public ScreenSpaceLayer {
public:
    Bar(int order, Color color) : order_(order), color_(color) {}
    int SortOrder() const override { return order_; }
    void DrawScreenSpace(DrawList& list) override {
        QuadDraw q;
        q.geometry = QuadGeometry::FromRect({0, 0, static_cast<float>(list.TargetWidth()), 4});
        q.color = color_;
        list.DrawQuad(q);
    }

private:
    int order_;
    Color color_;
};

TEST_F(RenderServiceTest, ScreenSpaceLayersDrawAfterTheCamerasBySortOrder) {
    MakePixelCamera();
    auto* go = GameObject::Create("world sprite");
    go->AddComponent<SpriteRenderer>()->SetSprite(PixelSprite(SolidTexture(8, 8, {0, 1, 0, 1})));
    // The bar with the higher order is added first, so the outcome can't come from the order of
    // adding.
    Bar top(5, {1, 0, 0, 1}), below(-3, {0, 0, 1, 1});
    render().AddScreenSpaceLayer(top);
    render().AddScreenSpaceLayer(below);
    EXPECT_EQ(RenderAndRead(2, 2), PremultipliedPixel({1, 0, 0, 1}));
    // Row 6 is above the 4 pixel high bars but still inside the sprite.
    EXPECT_EQ(Frame(2, 6), PremultipliedPixel({0, 1, 0, 1}));
    render().RemoveScreenSpaceLayer(top);
    EXPECT_EQ(RenderAndRead(2, 2), PremultipliedPixel({0, 0, 1, 1}));
}

TEST_F(RenderServiceTest, OffscreenCamerasRenderIntoTheirTargets) {
    Camera* camera = MakePixelCamera({0, 0, 1, 1});
    auto* go = GameObject::Create("sprite");
    go->AddComponent<SpriteRenderer>()->SetSprite(PixelSprite(SolidTexture(8, 8, {1, 0, 0, 1})));
    // A capture: the camera into a target of its own, the screen untouched.
    RenderTarget capture(kWidth / 2, kHeight / 2);
    Camera* const cameras[] = {camera};
    render().RenderCameras(cameras, capture);
    // The capture is 32 x 24 for the same 64 x 48 view, so a pixel spans two world units. Pixel
    // (1, 1) has its centre at (3, 3), on the sprite, and (20, 20) at (41, 41), on the background.
    EXPECT_EQ(capture.color().GetPixel32(1, 1), PremultipliedPixel({1, 0, 0, 1}));
    EXPECT_EQ(capture.color().GetPixel32(20, 20), PremultipliedPixel({0, 0, 1, 1}));
    EXPECT_EQ(render().FramesRendered(), 0u);

    auto target = std::make_shared<RenderTarget>(kWidth / 4, kHeight / 4);
    camera->SetTargetTexture(target);
    // With a target texture set, the ordinary frame draws this camera there. That target is 16 x
    // 12, so the centre of pixel (0, 0) is at world (2, 2), on the sprite.
    render().RenderFrameNow();
    EXPECT_EQ(Frame(1, 1), PremultipliedPixel(Color::Black()));  // no camera left for the screen
    EXPECT_EQ(target->color().GetPixel32(0, 0), PremultipliedPixel({1, 0, 0, 1}));
}

TEST_F(RenderServiceTest, SavesTheFrameAsAPng) {
    MakePixelCamera({1, 1, 0, 1});
    const auto path = std::filesystem::temp_directory_path() / "glamoria_frame_test.png";
    // No frame has been asked for before this call, so SaveFramePng has to get one rendered itself
    // for the yellow background to reach the file.
    ASSERT_EQ(SaveFramePng(world(), path.string()), "");
    const PngDecodeResult png = LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(png.texture) << png.error;
    EXPECT_EQ(png.texture->Width(), kWidth);
    EXPECT_EQ(png.texture->GetPixel32(5, 5), PremultipliedPixel({1, 1, 0, 1}));
    EXPECT_NE(SaveFramePng(world(), "/nonexistent/dir/frame.png"), "");
}

}  // namespace
