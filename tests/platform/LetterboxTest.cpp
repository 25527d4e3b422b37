#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

using Engine::Letterbox;

namespace {

TEST(Letterbox, FitsTheLargestPortraitPictureCentred) {
    const struct {
        int drawableW, drawableH, windowW, windowH;
        int x, y, width, height;
    } cases[] = {
        {540, 960, 540, 960, 0, 0, 540, 960},         // the default window: no bars
        {1080, 1920, 540, 960, 0, 0, 1080, 1920},     // the same at two pixels a point
        {1920, 1080, 1920, 1080, 656, 0, 608, 1080},  // landscape: bars left and right
        {540, 1200, 540, 1200, 0, 120, 540, 960},     // taller than 9:16: bars above and below
        {1, 1, 1, 1, 0, 0, 1, 1},                     // never empty
    };
    for (const auto& c : cases) {
        const Letterbox box = Letterbox::Fit(c.drawableW, c.drawableH, c.windowW, c.windowH);
        EXPECT_EQ(box.x, c.x) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(box.y, c.y) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(box.width, c.width) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(box.height, c.height) << c.drawableW << "x" << c.drawableH;
    }
}

TEST(Letterbox, WindowPointsBecomePicturePixelsFromTheBottom) {
    const Letterbox box = Letterbox::Fit(1920, 1080, 960, 540);  // two pixels a point
    // The picture's top-left corner and the window's bottom-right one.
    EXPECT_EQ(box.ToScreen({328, 0}), Engine::Vector2(0, 1080));
    EXPECT_EQ(box.ToScreen({960, 540}), Engine::Vector2(1920 - 656, 0));
    EXPECT_EQ(box.FractionToScreen({0.5f, 0.5f}), Engine::Vector2(304, 540));
}

}  // namespace
