/*
 * Lays out images on canvases, renders frames on demand and compares single framebuffer pixels
 * with the expected colours. A canvas unit is half a pixel, so a point (x, y) from the canvas
 * centre lands on pixel (270 + x / 2, 480 + y / 2), with y growing upwards. At reads the last
 * rendered frame, so a change shows only after another Draw. Samples often sit a pixel or two
 * either side of an edge, which makes them sensitive to small shifts in layout.
 */
#include <gmock/gmock.h>

#include "engine/render/Pixel.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

using Testing::kBlue;
using Testing::kRed;
constexpr Color kGreen{0, 1, 0, 1};

// Draws canvases on the 540 x 960 test screen over a black background.
class ImageDrawTest : public Testing::UiTestWorld {
protected:
    ImageDrawTest() {
        render().SetScreenSize(540, 960);
        render().SetThreadCount(1);
    }
    RenderService& render() { return world().Service<RenderService>(); }

    // Size and position are in canvas units, and the position is relative to the parent's centre.
    Image* MakeImage(Transform& parent, Vector2 size, Vector2 at, Color color) {
        RectTransform* rect = MakeRect("image", parent, size, at);
        auto* image = rect->gameObject().AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // The frame's colour at a screen pixel.
    Color At(int x, int y) { return render().Framebuffer().color().GetPixel(x, y); }
    void Draw() { render().RenderFrameNow(); }

    // This initializer runs after the base class is built, which MakeCanvas needs, and before the
    // constructor body sets the screen size.
    Canvas* canvas = MakeCanvas();
};

// Adds up the red, green and blue differences and accepts a sum below 0.02; alpha is not compared.
MATCHER_P(IsColor, expected, "") {
    const float d =
        std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b);
    *result_listener << "(" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return d < 0.02f;
}

TEST_F(ImageDrawTest, PlainImagesFillTheirRectangleInDrawingOrder) {
    MakeImage(canvas->transform(), {200, 100}, {0, 0}, kRed);     // screen x 220..320, y 455..505
    MakeImage(canvas->transform(), {100, 100}, {100, 0}, kBlue);  // on top, x 295..345
    Draw();
    EXPECT_THAT(At(221, 456), IsColor(kRed));
    // Column 294 is the last one before blue starts at 295; from there to 320 the images overlap
    // and the later one wins.
    EXPECT_THAT(At(294, 504), IsColor(kRed));
    EXPECT_THAT(At(296, 480), IsColor(kBlue));
    EXPECT_THAT(At(344, 480), IsColor(kBlue));
    EXPECT_THAT(At(219, 480), IsColor(Color::Black()));
    EXPECT_THAT(At(250, 506), IsColor(Color::Black()));

    Canvas* over = MakeCanvas("over", 1);
    // Covers x 230..250, y 470..490: inside the red image and clear of the blue one.
    MakeImage(over->transform(), {40, 40}, {-60, 0}, kGreen);
    canvas->SetSortingOrder(2);  // now the first canvas is on top again
    Draw();
    EXPECT_THAT(At(240, 480), IsColor(kRed));
    canvas->SetSortingOrder(0);
    Draw();
    EXPECT_THAT(At(240, 480), IsColor(kGreen));
}

TEST_F(ImageDrawTest, CanvasGroupAlphaAndTintMultiply) {
    RectTransform* panel = MakeRect("panel", canvas->transform(), {400, 400});
    panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = MakeImage(*panel, {200, 200}, {0, 0}, {1, 1, 1, 0.5f});
    Draw();
    // Image alpha 0.5 times group alpha 0.5 is 0.25, and white at 0.25 over black gives 0.25 in
    // each channel.
    EXPECT_THAT(At(270, 480), IsColor((Color{0.25f, 0.25f, 0.25f, 1})));
    image->SetTint({0, 1, 1, 1});
    Draw();
    EXPECT_THAT(At(270, 480), IsColor((Color{0, 0.25f, 0.25f, 1})));
}

TEST_F(ImageDrawTest, FilledImagesShowTheirFillAmountFromTheChosenEnd) {
    Image* bar = MakeImage(canvas->transform(), {400, 40}, {0, 0}, kRed);  // x 170..370
    bar->SetType(Image::Type::Filled);
    // 60 % of 200 pixels is 120, so the bar covers x 170..290.
    bar->SetFillAmount(0.6f);
    Draw();
    EXPECT_THAT(At(171, 480), IsColor(kRed));
    EXPECT_THAT(At(289, 480), IsColor(kRed));
    EXPECT_THAT(At(291, 480), IsColor(Color::Black()));

    // Filled from the other end, the same 120 pixels cover x 250..370.
    bar->SetFillOrigin(Image::FillOrigin::End);
    Draw();
    EXPECT_THAT(At(249, 480), IsColor(Color::Black()));
    EXPECT_THAT(At(251, 480), IsColor(kRed));

    // The End origin still holds and now means the top edge.
    bar->SetFillMethod(Image::FillMethod::Vertical);  // y 470..490, the top 60 %: 478..490
    Draw();
    EXPECT_THAT(At(200, 479), IsColor(kRed));
    EXPECT_THAT(At(200, 477), IsColor(Color::Black()));
    bar->SetFillAmount(0);
    Draw();
    EXPECT_THAT(At(200, 485), IsColor(Color::Black()));
}

TEST_F(ImageDrawTest, SlicedBordersKeepTheirSizeAndPreservedAspectFits) {
    // A 30 x 30 frame picture: a 10-texel blue border round a red centre.
    auto texture = Texture::Create(30, 30, "frame");
    texture->Fill(kBlue);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) texture->SetPixel(x, y, kRed);
    }
    // Point filtering keeps blue and red from blending, so the samples near the border stay pure.
    texture->SetFilter(FilterMode::Point);
    Sprite::Settings settings;
    settings.border = {10, 10, 10, 10};
    Image* frame =
        MakeImage(canvas->transform(), {400, 200}, {0, 0}, Color::White());  // x 170..370
    frame->SetSprite(Sprite::Create(texture, settings));
    frame->SetType(Image::Type::Sliced);
    Draw();
    // Ten texels are ten canvas units, five screen pixels.
    EXPECT_THAT(At(172, 480), IsColor(kBlue));
    // The left border covers x 170..175; stretched with the picture it would be a third of the
    // width, about 67 pixels, and this would be blue.
    EXPECT_THAT(At(176, 480), IsColor(kRed));
    EXPECT_THAT(At(368, 480), IsColor(kBlue));
    // The image covers y 430..530, so its lower border is y 430..435.
    EXPECT_THAT(At(270, 433), IsColor(kBlue));
    EXPECT_THAT(At(270, 440), IsColor(kRed));

    frame->SetType(Image::Type::Simple);
    frame->SetPreserveAspect(true);  // a square picture in a 2:1 rectangle
    // The height of 200 limits the square, which is centred and leaves 100 units free on each
    // side.
    EXPECT_EQ(frame->DrawnRect(), (Rect{-100, -100, 200, 200}));
    Draw();
    EXPECT_THAT(At(200, 480), IsColor(Color::Black()));
    // The picture now starts at x 220, and its border scales along to about 33 pixels.
    EXPECT_THAT(At(222, 480), IsColor(kBlue));
}

TEST_F(ImageDrawTest, RectMasksClipAndMaterialsApply) {
    RectTransform* window =
        MakeRect("window", canvas->transform(), {200, 200}, {-100, 0});  // x 170..270
    window->gameObject().AddComponent<RectMask2D>();
    // The position is relative to the window: -100 + 100 puts the image back at the canvas centre,
    // so its right half lies outside the mask.
    Image* image = MakeImage(*window, {400, 100}, {100, 0}, Color::White());  // x 170..370
    Draw();
    EXPECT_THAT(At(269, 480), IsColor(Color::White()));
    EXPECT_THAT(At(271, 480), IsColor(Color::Black()));

    auto material = Material::Create(ShaderName::kUI);
    material->SetColor(kColor, kGreen);
    image->SetMaterial(material);
    Draw();
    EXPECT_THAT(At(200, 480), IsColor(kGreen));

    window->gameObject().GetComponent<RectMask2D>()->SetEnabled(false);
    canvas->SetEnabled(false);  // a disabled canvas draws nothing
    Draw();
    // This pixel was green in the last frame, so black also shows that old contents do not linger.
    EXPECT_THAT(At(200, 480), IsColor(Color::Black()));
}

}  // namespace
