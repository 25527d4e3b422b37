// Image masks: a picture's alpha marks where later graphics of the same canvas show, or
// show not; other canvases and unmasked graphics are left alone.
#include <gmock/gmock.h>

#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageMask.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

using Testing::kBlue;
using Testing::kRed;

class ImageMaskTest : public Testing::UiTestWorld {
protected:
    ImageMaskTest() {
        render().SetScreenSize(540, 960);
        render().SetThreadCount(1);
    }
    RenderService& render() { return world().Service<RenderService>(); }

    // A 400 x 400 mask (200 x 200 screen pixels about the centre) whose left half is
    // opaque and right half clear.
    ImageMask* MakeMask(Transform& parent) {
        auto texture = Texture::Create(2, 1, "half");
        texture->SetFilter(FilterMode::Point);
        texture->SetPixel(0, 0, Color::White());
        texture->SetPixel(1, 0, Color::Clear());
        auto* mask = MakeRect("mask", parent, {400, 400})->gameObject().AddComponent<ImageMask>();
        mask->SetSprite(Sprite::Create(texture));
        return mask;
    }
    Image* MakeCover(Transform& parent, Color color, MaskInteraction interaction) {
        auto* image = MakeRect("cover", parent, {1080, 1920})->gameObject().AddComponent<Image>();
        image->SetColor(color);
        image->SetMaskInteraction(interaction);
        return image;
    }
    Color At(int x, int y) { return render().Framebuffer().color().GetPixel(x, y); }
};

constexpr int kInsideX = 220;  // the mask's opaque half
constexpr int kClearX = 320;   // its clear half
constexpr int kOutsideX = 60;  // beyond the mask
constexpr int kY = 480;

TEST_F(ImageMaskTest, GraphicsShowInsideOrOutsideTheMaskDrawnBeforeThem) {
    Canvas* canvas = MakeCanvas();
    ImageMask* mask = MakeMask(canvas->transform());
    MakeCover(canvas->transform(), kRed, MaskInteraction::VisibleOutsideMask);
    render().RenderFrameNow();
    EXPECT_EQ(At(kInsideX, kY), Color::Black()) << "the mask itself shows nothing";
    EXPECT_EQ(At(kClearX, kY), kRed);
    EXPECT_EQ(At(kOutsideX, kY), kRed);
    EXPECT_FALSE(mask->RaycastTarget());

    MakeCover(canvas->transform(), kBlue, MaskInteraction::VisibleInsideMask);
    render().RenderFrameNow();
    EXPECT_EQ(At(kInsideX, kY), kBlue);
    EXPECT_EQ(At(kClearX, kY), kRed);
}

TEST_F(ImageMaskTest, MasksActOnlyWithinTheirOwnCanvas) {
    MakeMask(MakeCanvas("masked", 0)->transform());
    Canvas* later = MakeCanvas("later", 1);
    MakeCover(later->transform(), kBlue, MaskInteraction::VisibleInsideMask);
    MakeCover(MakeCanvas("plain", 2)->transform(), kRed, MaskInteraction::None)
        ->rectTransform()
        .SetSizeDelta({100, 100});
    render().RenderFrameNow();
    EXPECT_EQ(At(kInsideX, kY), Color::Black()) << "a later canvas starts with no mask";
    EXPECT_EQ(At(270, kY), kRed) << "unmasked graphics draw as ever";
}

}  // namespace
