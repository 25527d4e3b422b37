// The screen keeps its pixels between frames and redraws only what changed: after each
// kind of change the kept frame equals a full redraw bit for bit, and what was redrawn
// stays near the change.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Engine::Color;
using Engine::RectInt;

// The constructor leaves a finished frame with two partly transparent sprites on it. A test then
// changes something, steps a frame and compares the kept framebuffer with the whole scene drawn
// anew into full.
class FrameDamageTest : public Testing::RenderFixture {
protected:
    FrameDamageTest() : full(kWidth, kHeight) {
        MakePixelCamera({0.2f, 0.3f, 0.4f, 1});
        // Red follows x, green follows y and alpha runs from 0.6 to 0.975, so a pixel that is
        // stale or read from a shifted texel differs in its bytes, and what lies beneath shows
        // through.
        picture = Engine::Texture::Create(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture->SetPixel(x, y, {x / 15.0f, y / 15.0f, 0.5f, 0.6f + 0.025f * x});
        tilted = Sprite("Tilted", picture, {20, 14, 0});
        tilted->transform().SetEulerAngles({0, 0, 30});
        tilted->transform().SetLocalScale({1.4f, 0.9f, 1});
        plain = Sprite("Plain", SolidTexture(8, 8, {1, 0.8f, 0.2f, 0.7f}), {30, 20, 0});
        render().SetRenderEveryFrame(true);
        // The first frame has to be drawn before a test body runs, or the test's own step would
        // have the whole screen to draw and not just its change.
        StepFrames(1);
    }

    Engine::SpriteRenderer* Sprite(const char* name, Engine::TexturePtr texture,
                                   Engine::Vector3 at) {
        auto* go = Engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(PixelSprite(std::move(texture)));
        return r;
    }

    // Adding up areas gives a true pixel count only while the regions do not overlap, which the
    // parameterised test checks as well.
    int RedrawnPixels() const {
        int pixels = 0;
        for (const RectInt& r : render().ChangedRegions()) pixels += r.width * r.height;
        return pixels;
    }

    // The comparison takes its length from the kept frame, so the screen must keep the kWidth x
    // kHeight size that full was made with. Bytes are compared, with no tolerance.
    bool SameAsFullRedraw() {
        render().RenderScreenInto(full);
        const auto kept = render().Framebuffer().color().Pixels();
        const auto whole = full.color().Pixels();
        return std::memcmp(kept.data(), whole.data(), kept.size_bytes()) == 0;
    }

    // Lets const members such as RedrawnPixels() reach the service, since world() is called on a
    // non-const fixture. Declaring it hides the base class's render(), which the using line below
    // brings back for the tests.
    const Engine::RenderService& render() const {
        return const_cast<FrameDamageTest*>(this)->world().Service<Engine::RenderService>();
    }
    using RenderFixture::render;

public:
    // A plain sprite of one colour, 8 x 8.
    static Engine::SpritePtr Plain(Color c) { return PixelSprite(SolidTexture(8, 8, c)); }

    // This and the fields after it are public because the Change functions, which are not members,
    // work on the fixture from outside.
    Engine::RenderTarget full;
    Engine::TexturePtr picture;
    Engine::SpriteRenderer* tilted = nullptr;
    Engine::SpriteRenderer* plain = nullptr;
};

// One parameter of the suite. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct Change {
    const char* name;
    std::function<void(FrameDamageTest&)> apply;
    // An upper bound with room for margins, not an exact count. A moved 8 x 8 sprite touches 64
    // pixels at its old place and 64 at the new one, against a limit of 400.
    int maxRedrawn;  // pixels
};

class FrameDamageChanges : public FrameDamageTest, public ::testing::WithParamInterface<Change> {};

TEST_P(FrameDamageChanges, RedrawEqualsFullFrameAndStaysNearTheChange) {
    // Read before the change, because the constructor's frame has already been counted.
    const std::uint64_t before = render().FramesChanged();
    GetParam().apply(*this);
    StepFrames(1);
    EXPECT_TRUE(SameAsFullRedraw());
    EXPECT_EQ(render().FramesChanged(), before + 1);
    // Together with the limit below, this shows that the equal picture came from a redraw that was
    // neither empty nor the whole screen.
    EXPECT_GT(RedrawnPixels(), 0);
    EXPECT_LE(RedrawnPixels(), GetParam().maxRedrawn);
    // The regions do not overlap.
    const auto& regions = render().ChangedRegions();
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_TRUE(regions[i].Intersect(regions[j]).IsEmpty());
}

// The screen is 64 x 48 = 3072 pixels; the tilted picture covers about 600 of them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameDamageChanges,
    ::testing::Values(Change{"Moved",
                             [](FrameDamageTest& t) {
                                 // Both places need a redraw, the old one to uncover the
                                 // background. The shift of 3 and 1 makes them overlap, and a box
                                 // around both is 11 x 9 = 99 pixels.
                                 t.plain->transform().SetPosition({33, 21, 0});
                             },
                             400},
                      Change{"Hidden", [](FrameDamageTest& t) { t.plain->SetEnabled(false); }, 300},
                      Change{"Recoloured",
                             [](FrameDamageTest& t) {
                                 t.tilted->SetColor({1, 0.5f, 0.5f, 1});
                             },
                             1200},
                      Change{"DrawnAboveTheOther",
                             [](FrameDamageTest& t) { t.tilted->SetSortingOrder(5); }, 1500},
                      Change{"ReSkinned",
                             [](FrameDamageTest& t) {
                                 t.plain->SetSprite(FrameDamageTest::Plain(Color::White()));
                             },
                             300},
                      Change{"FourTexelsPainted",
                             [](FrameDamageTest& t) {
                                 // Four separate writes fall into one frame, and the redraw must
                                 // take in all of them while staying well below the picture's 600
                                 // or so pixels.
                                 for (int y = 7; y < 9; ++y)
                                     for (int x = 7; x < 9; ++x)
                                         t.picture->SetPixel(x, y, Color::White());
                             },
                             200},
                      Change{"EdgeTexelPainted",
                             [](FrameDamageTest& t) { t.picture->SetPixel(0, 0, Color::White()); },
                             200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameDamageTest, AnUnchangedFrameRedrawsNothing) {
    const std::uint64_t before = render().FramesChanged();
    StepFrames(3);
    EXPECT_EQ(render().FramesChanged(), before);
    EXPECT_TRUE(render().ChangedRegions().empty());
    EXPECT_TRUE(SameAsFullRedraw());
}

TEST_F(FrameDamageTest, ShownRegionsAreOutlinedAndRepairedWhenSwitchedOff) {
    render().SetShowRedrawRegions(true);
    plain->transform().SetPosition({34, 20, 0});
    StepFrames(1);
    const RectInt first = render().ChangedRegions().front();
    EXPECT_EQ(Frame(first.x, first.y), 0xFFFF00FFu);
    render().SetShowRedrawRegions(false);
    // No object changed in this step, yet the frame must still be redrawn where the outlines were,
    // since they are part of the kept pixels.
    StepFrames(1);
    EXPECT_TRUE(SameAsFullRedraw());
}

TEST_F(FrameDamageTest, PaintingAPictureDrawnShrunkRedrawsWhereItsHalvesChanged) {
    // Drawn at a quarter of its size, the picture is read from its quarter-size picture.
    auto big = SolidTexture(64, 64, {0.3f, 0.6f, 0.9f, 1});
    // The 64 x 64 picture covers 16 x 16 = 256 pixels on screen, so the limit of 100 below rules
    // out redrawing all of it.
    Engine::SpriteRenderer* shrunk = Sprite("Shrunk", big, {40, 4, 0});
    shrunk->transform().SetLocalScale({0.25f, 0.25f, 1});
    StepFrames(1);
    for (int y = 30; y < 34; ++y)
        for (int x = 40; x < 44; ++x)
            big->MutableRow(y)[x] = Engine::PremultipliedPixel(Color::White());
    // The rows were written directly, so the texture is told the rectangle here: columns 40 to 43
    // and rows 30 to 33, just what the loops filled. At quarter size that is column 10 of rows 7
    // and 8.
    big->MarkModified({40, 30, 4, 4});
    StepFrames(1);
    EXPECT_TRUE(SameAsFullRedraw());
    EXPECT_GT(RedrawnPixels(), 0);
    EXPECT_LE(RedrawnPixels(), 100);
}

TEST(TextureHistoryTest, RegionModifiedSinceAVersionHoldsEveryLaterWrite) {
    Engine::Texture t(64, 64);
    const std::uint64_t start = t.Version();
    t.MarkModified({1, 1, 2, 2});
    const std::uint64_t middle = t.Version();
    t.MarkModified({10, 10, 1, 1});
    EXPECT_EQ(t.RegionModifiedSince(middle), (RectInt{10, 10, 1, 1}));
    // The answer is one box around both writes: from (1, 1) to the far corner (11, 11), hence 10 x
    // 10, although most of it was not written.
    EXPECT_EQ(t.RegionModifiedSince(start), (RectInt{1, 1, 10, 10}));
    EXPECT_TRUE(t.RegionModifiedSince(t.Version()).IsEmpty());
    // Many more writes than the history holds: old questions get larger answers, still whole.
    for (int i = 0; i < 40; ++i) t.MarkModified({20 + i, 30, 1, 1});
    // The forty writes reach x = 59 in row 30, so the box from (1, 1) ends at (60, 31), which
    // makes it 59 x 30.
    EXPECT_EQ(t.RegionModifiedSince(start), (RectInt{1, 1, 59, 30}));
    const std::uint64_t late = t.Version();
    t.MarkModified({5, 50, 1, 1});
    EXPECT_EQ(t.RegionModifiedSince(late), (RectInt{5, 50, 1, 1}));
}

}  // namespace
