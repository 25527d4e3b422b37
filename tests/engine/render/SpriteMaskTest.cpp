/*
 * Checks which pixels of a red square survive a sprite mask, by rendering a frame and reading
 * single pixels back. MaskedSquare and Mask place their objects at a given x, so several cases sit
 * side by side in one frame, 20 pixels apart. Objects must be set up before the frame is rendered,
 * and Red then reads that frame.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBackground{0, 0, 0, 1};

class SpriteMaskTest : public Testing::RenderFixture {
protected:
    SpriteMaskTest() { MakePixelCamera(kBackground); }

    // A 10 x 10 red square at (x, 0) and a mask over its left half.
    SpriteRenderer* MaskedSquare(float x, MaskInteraction interaction,
                                 Transform* parent = nullptr) {
        auto* go = GameObject::Create("square", parent);
        go->transform().SetPosition({x, 0, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(PixelSprite(SolidTexture(10, 10, kRed)));
        r->SetMaskInteraction(interaction);
        return r;
    }
    // The mask is 5 wide and the square 10, so a mask at the same x covers columns x to x + 4. The
    // samples at x + 2 and x + 7 therefore fall inside and outside it.
    SpriteMask* Mask(float x, Transform* parent = nullptr) {
        auto* go = GameObject::Create("mask", parent);
        go->transform().SetPosition({x, 0, 0});
        auto* m = go->AddComponent<SpriteMask>();
        m->SetSprite(PixelSprite(SolidTexture(5, 10, Color::White())));
        return m;
    }
    // Compares premultiplied values, the form the frame holds. It does not render, so
    // RenderFrameNow has to come first.
    bool Red(int x, int y) { return Frame(x, y) == PremultipliedPixel(kRed); }
};

TEST_F(SpriteMaskTest, InsideShowsUnderTheMaskOutsideShowsElsewhereNoneIgnoresIt) {
    MaskedSquare(0, MaskInteraction::VisibleInsideMask);
    MaskedSquare(20, MaskInteraction::VisibleOutsideMask);
    MaskedSquare(40, MaskInteraction::None);
    Mask(0);
    Mask(20);
    Mask(40);
    render().RenderFrameNow();
    EXPECT_TRUE(Red(2, 5));
    EXPECT_FALSE(Red(7, 5));
    EXPECT_FALSE(Red(22, 5));
    EXPECT_TRUE(Red(27, 5));
    EXPECT_TRUE(Red(42, 5));
    EXPECT_TRUE(Red(47, 5));
}

TEST_F(SpriteMaskTest, HalfTransparentMaskLetsHalfThrough) {
    MaskedSquare(0, MaskInteraction::VisibleInsideMask);
    // Replaces the 5 wide opaque mask with one over the whole square. Red 255 at half strength is
    // 127.5, which rounds to 128, and the opaque black background keeps alpha at 255.
    Mask(0)->SetSprite(PixelSprite(SolidTexture(10, 10, {1, 1, 1, 0.5f})));
    EXPECT_EQ(RenderAndRead(3, 3), PackPixel(128, 0, 0, 255));
}

TEST_F(SpriteMaskTest, MaskInASortingGroupActsOnlyInsideThatGroup) {
    auto* nailA = GameObject::Create("nailA");
    nailA->AddComponent<SortingGroup>();
    auto* nailB = GameObject::Create("nailB");
    nailB->AddComponent<SortingGroup>()->SetSortingOrder(1);
    MaskedSquare(0, MaskInteraction::VisibleInsideMask, &nailA->transform());
    Mask(0, &nailA->transform());
    // nail B has its mask on the right half of its square.
    MaskedSquare(20, MaskInteraction::VisibleInsideMask, &nailB->transform());
    // Covers x 25 to 30 of a square that spans 20 to 30, so column 27 shows and column 22 does
    // not, the reverse of nail A.
    Mask(25, &nailB->transform());
    render().RenderFrameNow();
    EXPECT_TRUE(Red(2, 5));
    EXPECT_FALSE(Red(7, 5));
    EXPECT_FALSE(Red(22, 5));  // nail A's mask does not reach into nail B
    EXPECT_TRUE(Red(27, 5));
}

TEST_F(SpriteMaskTest, CustomRangeLimitsTheMaskToOrdersAboveBackUpToFront) {
    SpriteRenderer* inRange = MaskedSquare(0, MaskInteraction::VisibleInsideMask);
    inRange->SetSortingOrder(3);
    SpriteRenderer* outOfRange = MaskedSquare(20, MaskInteraction::VisibleInsideMask);
    outOfRange->SetSortingOrder(1);
    // Both masks get the same range and lie over the left half of their squares, so only the order
    // of the square differs. Back is exclusive and front inclusive: order 3 passes 1 < 3 <= 3,
    // while order 1 fails 1 < 1.
    for (float x : {0.0f, 20.0f}) {
        SpriteMask* m = Mask(x);
        m->SetCustomRangeActive(true);
        m->SetBack(0, 1);
        m->SetFront(0, 3);
    }
    render().RenderFrameNow();
    EXPECT_TRUE(Red(2, 5));
    EXPECT_FALSE(Red(22, 5));  // order 1 is not above back (1): no mask, nothing shows
    EXPECT_FALSE(Red(27, 5));
}

}  // namespace
