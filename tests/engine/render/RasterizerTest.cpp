// Which pixels a quad covers, and that the thread count never changes a pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

// Draws with additive blending of 1/255 so each pixel counts how often it was drawn.
std::vector<int> CoverageCounts(const std::vector<QuadGeometry>& quads, int w, int h) {
    // Alpha counts the draws: each adds 1 of 255, so two overlapping quads leave 2. The counts
    // come row by row from y = 0, so pixel (x, y) is at y * w + x.
    RenderTarget target(w, h);
    ThreadPool pool(1);
    auto add = Material::Create(ShaderName::kSpriteAdditive);
    DrawList list(w, h);
    list.Clear(Color::Clear());
    for (const QuadGeometry& g : quads) {
        QuadDraw q;
        q.geometry = g;
        // The draw keeps a plain pointer, so the material has to outlive the call that executes
        // the list.
        q.material = add.get();
        q.color = {1, 1, 1, 1.0f / 255.0f};
        list.DrawQuad(q);
    }
    ExecuteDrawList(list, target, pool);
    std::vector<int> counts;
    for (Pixel32 p : target.color().Pixels()) counts.push_back(static_cast<int>(PixelA(p)));
    return counts;
}

TEST(RasterizerTest, CoversExactlyThePixelsWhoseCentresAreInside) {
    const std::vector<int> counts =
        CoverageCounts({QuadGeometry::FromRect({1.5f, 0.4f, 2.0f, 1.2f})}, 5, 3);
    // Centres x = 1.5, 2.5 (1.5 <= x < 3.5: the near edge counts, the far one does not),
    // y = 0.5, 1.5 (0.4 <= y < 1.6).
    const std::vector<int> expected{0, 1, 1, 0, 0,  //
                                    0, 1, 1, 0, 0,  //
                                    0, 0, 0, 0, 0};
    EXPECT_EQ(counts, expected);
}

TEST(RasterizerTest, SkipsDegenerateAndBrokenGeometry) {
    DrawList list(4, 4);
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // In turn: parallel edges that enclose no area, a corner that is not a number, an infinite
    // edge, and a sound quad that lies wholly off the target. DrawQuad reports each by returning
    // false.
    for (const QuadGeometry& g :
         {QuadGeometry{{0, 0}, {1, 1}, {2, 2}}, QuadGeometry{{nan, 0}, {1, 0}, {0, 1}},
          QuadGeometry{{0, 0}, {inf, 0}, {0, 1}}, QuadGeometry{{-50, -50}, {1, 0}, {0, 1}}}) {
        QuadDraw q;
        q.geometry = g;
        EXPECT_FALSE(list.DrawQuad(q));
    }
    QuadDraw big;
    big.geometry = {
        {-1e7f, -1e7f}, {2e7f, 0}, {0, 2e7f}};  // far larger than the target: still fine
    // The quad runs from -1e7 to 1e7 on both axes and so covers the whole 4 x 4 target. With no
    // colour, texture or material set, it draws plain white.
    EXPECT_TRUE(list.DrawQuad(big));
    RenderTarget target(4, 4);
    ThreadPool pool(1);
    ExecuteDrawList(list, target, pool);
    EXPECT_EQ(target.color().GetPixel32(2, 2), PremultipliedPixel(Color::White()));
}

TEST(RasterizerTest, ClipRectangleKeepsPixelsOutsideUntouched) {
    RenderTarget target(8, 8);
    ThreadPool pool(1);
    DrawList list(8, 8);
    list.Clear(Color::Black());
    QuadDraw quad;
    // The corners are (4, -2), (10, 4), (4, 10) and (-2, 4), so the quad covers the whole clip
    // rectangle and also pixels around it, such as (0, 4). Only the clip can keep those black.
    quad.geometry = {{4, -2}, {6, 6}, {-6, 6}};  // a turned square over the middle
    quad.clip = RectInt{2, 3, 4, 2};
    list.DrawQuad(quad);
    ExecuteDrawList(list, target, pool);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inClip = x >= 2 && x < 6 && y >= 3 && y < 5;
            EXPECT_EQ(target.color().GetPixel32(x, y) == PremultipliedPixel(Color::White()), inClip)
                << x << "," << y;
        }
    }
}

// An opaque picture over a clear makes the clear pointless only where it covers it all.
TEST(RasterizerTest, ClearsUnderOpaquePicturesStayWhereThePictureLeavesARim) {
    auto opaque = Texture::Create(2, 2);
    opaque->Fill({0, 0, 1, 1});
    // At 7.4 the last column's centres, at x = 7.5, lie outside the picture, so that column must
    // show the clear colour.
    for (const float width : {8.0f, 7.4f}) {
        RenderTarget target(8, 4);
        // Green is neither the clear colour nor the picture's, so a pixel that nothing wrote would
        // stand out.
        target.color().Fill({0, 1, 0, 1});
        ThreadPool pool(1);
        DrawList list(8, 4);
        list.Clear({1, 0, 0, 1});
        QuadDraw quad;
        quad.geometry = QuadGeometry::FromRect({0, 0, width, 4});
        quad.mainTexture = opaque.get();
        list.DrawQuad(quad);
        ExecuteDrawList(list, target, pool);
        // One command means the clear was dropped because the opaque picture replaces every pixel;
        // two means both were kept.
        EXPECT_EQ(list.CommandCount(), width == 8.0f ? 1u : 2u);
        EXPECT_EQ(target.color().GetPixel32(3, 2), PremultipliedPixel({0, 0, 1, 1}));
        EXPECT_EQ(target.color().GetPixel32(7, 2),
                  PremultipliedPixel(width == 8.0f ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1}));
    }
}

// Masked draws skip the blocks of pixels the mask hides; every pixel still comes out as
// the blend of the source scaled by its mask factor, at the edges of hidden blocks too.
TEST(RasterizerTest, MaskedDrawsBlendEachPixelByItsMaskFactor) {
    constexpr int kW = 96;
    // Mask alphas along the row: hidden for one interaction or the other in long runs,
    // partial values between, a lone opaque texel inside a clear run.
    auto mask = Texture::Create(kW, 1);
    // From 53 to 59 the alpha climbs 0, 40, 80 up to 240. The long runs end at 19 and 53, odd
    // places, so a block of even width that starts at an even column has the change inside it.
    for (int x = 0; x < kW; ++x) {
        const std::uint32_t a = x < 19    ? 0
                                : x < 53  ? 255
                                : x < 60  ? 40 * (x - 53)
                                : x == 77 ? 255
                                          : 0;
        mask->SetPixel32(x, 0, PackPixel(a, a, a, a));
    }
    const Pixel32 background = PremultipliedPixel({0.2f, 0.6f, 0.3f, 1});
    const Color paint{0.9f, 0.1f, 0.5f, 0.8f};
    // Swapping the interaction turns hidden runs into visible ones, so the same row tests both
    // kinds of edge, under a blend that covers and one that adds.
    for (const auto interaction :
         {MaskInteraction::VisibleInsideMask, MaskInteraction::VisibleOutsideMask}) {
        for (const std::string_view shader : {ShaderName::kSprite, ShaderName::kSpriteAdditive}) {
            RenderTarget target(kW, 1);
            ThreadPool pool(1);
            auto material = Material::Create(shader);
            DrawList list(kW, 1);
            list.Clear(StraightColor(background));
            // The mask buffer belongs to the target and outlasts a list, so it is emptied before
            // this list's mask goes in.
            list.ClearMask();
            MaskDraw m;
            m.geometry = QuadGeometry::FromRect({0, 0, kW, 1});
            m.texture = mask.get();
            list.DrawMask(m);
            QuadDraw q;
            // The quad covers columns 3 to 93, less than the mask does, so its own ends fall
            // inside a run of clear mask. The check below uses the same limits as x >= 3 and x <
            // kW - 2.
            q.geometry = QuadGeometry::FromRect({3, 0, kW - 5, 1});
            q.material = material.get();
            q.color = paint;
            q.maskInteraction = interaction;
            list.DrawQuad(q);
            ExecuteDrawList(list, target, pool);
            const Pixel32 source = PremultipliedPixel(paint);
            for (int x = 0; x < kW; ++x) {
                const std::uint32_t a = PixelA(mask->GetPixel32(x, 0));
                // At x = 54 the alpha is 40, so the source is scaled by 40 inside the mask and by
                // 215 outside it.
                const std::uint32_t factor =
                    interaction == MaskInteraction::VisibleInsideMask ? a : 255 - a;
                const Pixel32 s = PixelOps::Scale(source, factor);
                // Columns beyond the quad, and those where the scaled source is zero, must keep
                // the background exactly, whether their block was skipped or blended.
                Pixel32 expected = background;
                if (x >= 3 && x < kW - 2 && s != 0)
                    expected = shader == ShaderName::kSprite ? PixelOps::Over(s, background)
                                                             : PixelOps::AddSaturate(s, background);
                EXPECT_EQ(target.color().GetPixel32(x, 0), expected) << shader << " x " << x;
            }
        }
    }
}

// A list's first mask clear covers what it is asked to (the buffer holds what it held);
// later ones keep to where masks were written since, and none is added where nothing was.
TEST(RasterizerTest, MaskClearsKeepToWhereMasksWereWritten) {
    constexpr int kW = 40, kH = 6;
    auto opaque = Texture::Create(2, 2);
    opaque->Fill({1, 1, 1, 1});
    RenderTarget target(kW, kH);
    ThreadPool pool(1);
    const auto maskOver = [&](DrawList& list, const Rect& r) {
        MaskDraw m;
        m.geometry = QuadGeometry::FromRect(r);
        m.texture = opaque.get();
        list.DrawMask(m);
    };
    {  // leaves the mask buffer set on the left
        DrawList list(kW, kH);
        // Executed on the same target as the list below, this leaves columns 0 to 19 of its mask
        // buffer opaque. A second list that trusted the buffer to be empty would let red through
        // there.
        maskOver(list, {0, 0, 20, kH});
        ExecuteDrawList(list, target, pool);
    }
    const Color background{0, 0, 1, 1}, paint{1, 0, 0, 1};
    DrawList list(kW, kH);
    list.Clear(background);
    list.ClearMask();
    ASSERT_EQ(list.CommandCount(), 2u) << "the first clear stays: the buffer held a mask";
    list.ClearMask();
    EXPECT_EQ(list.CommandCount(), 2u) << "nothing was written since";
    maskOver(list, {4, 0, 8, kH});
    list.ClearMask();
    // The whole buffer was emptied by the first clear, so only columns 4 to 11, written since,
    // need it again.
    EXPECT_EQ(list.Commands().back().bounds, (RectInt{4, 0, 8, kH}));
    maskOver(list, {30, 0, 6, kH});
    QuadDraw q;
    q.geometry = QuadGeometry::FromRect({0, 0, kW, kH});
    q.color = paint;
    q.maskInteraction = MaskInteraction::VisibleInsideMask;
    list.DrawQuad(q);
    ExecuteDrawList(list, target, pool);
    for (int x = 0; x < kW; ++x) {
        // Only the mask drawn after the last clear may let the quad through. Red in columns 0 to
        // 19 would mean that the earlier list's mask or the one at 4 to 11 had survived.
        const Color expected = x >= 30 && x < 36 ? paint : background;
        EXPECT_EQ(target.color().GetPixel32(x, 3), PremultipliedPixel(expected)) << "x " << x;
    }
}

TEST(RasterizerTest, QuadsSharingEdgesDrawEveryPixelOnce) {
    // A turned square cut into a 3 x 3 grid of parallelograms, as 9-slicing does.
    const float angle = 0.3f;
    // Two unit vectors at right angles: steps along them keep their length, so the nine pieces
    // together form a turned square of 30 x 30.
    const Vector2 u{std::cos(angle), std::sin(angle)}, v{-std::sin(angle), std::cos(angle)};
    const Vector2 origin{20, 3};
    const float cuts[4] = {0, 7.3f, 19.9f, 30};
    std::vector<QuadGeometry> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A piece's far edge is its corner plus a width, while its neighbour starts from a
            // corner worked out separately. The two may round differently, and still no pixel
            // centre on the seam may be drawn twice.
            pieces.push_back({origin + u * cuts[i] + v * cuts[j], u * (cuts[i + 1] - cuts[i]),
                              v * (cuts[j + 1] - cuts[j])});
        }
    }
    const std::vector<int> counts = CoverageCounts(pieces, 48, 48);
    int covered = 0;
    for (int c : counts) {
        // A 2 here would be an overlap at a seam; gaps show up as a total that is too low.
        EXPECT_LE(c, 1);
        covered += c;
    }
    // The tolerance also takes in the corner that leaves the target: 20 + 30 * cos(0.3) is about
    // 48.7, just past the width of 48.
    EXPECT_NEAR(covered, 900, 40);  // the square's area, give or take its rim
}

// Here a whole scene goes through the render service, unlike the tests above, which fill draw
// lists themselves.
class ThreadIndependenceTest : public Testing::RenderFixture {};

TEST_F(ThreadIndependenceTest, OneThreadAndManyGiveTheSamePixels) {
    // Both sizes are prime, so neither rows nor columns divide evenly among 2, 3 or 8 threads.
    render().SetScreenSize(173, 211);
    auto* camGo = GameObject::Create("Camera");
    camGo->transform().SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->SetOrthographicSize(5);
    auto picture = Texture::Create(37, 23, "picture");
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Alpha steps through 0, 0.25, 0.5, 0.75 and 1 along each row, so overlapping sprites
            // blend and their drawing order affects the result.
            picture->SetPixel(x, y, {x / 36.0f, y / 22.0f, 0.5f, ((x + y) % 5) / 4.0f});
        }
    }
    // A fixed seed gives the same scene on each run, so a failure can be repeated. The braced
    // arguments below are evaluated from left to right, which keeps the draws from the generator
    // in a fixed order.
    Random::InitState(7);
    for (int i = 0; i < 40; ++i) {
        auto* go = GameObject::Create("sprite");
        go->transform().SetPosition(
            {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), Random::Range(-1.0f, 1.0f)});
        go->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        go->transform().SetLocalScale(Vector3(Random::Range(0.3f, 3.0f)));
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(picture, 10));
        r->SetColor({1, Random::Value(), 1, Random::Range(0.3f, 1.0f)});
        r->SetSortingOrder(Random::Range(0, 5));
        // Ten of the forty sprites depend on the mask, so the mask buffer must also come out the
        // same when the work is divided.
        if (i % 4 == 0) r->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    }
    auto* maskGo = GameObject::Create("mask");
    maskGo->transform().SetLocalEulerAngles({0, 0, 20});
    maskGo->AddComponent<SpriteMask>()->SetSprite(Sprite::Create(picture, 4));
    auto pattern = Material::Create(ShaderName::kPattern);
    pattern->SetMainTexture(picture);
    // The scale and the offsets take the texture coordinates beyond the range 0 to 1, in both
    // directions.
    pattern->SetMainTextureScale({3.3f, 2.1f});
    pattern->SetMainTextureOffset({0.37f, -0.2f});
    pattern->SetTexture(kMaskTex, picture);
    auto* nail = GameObject::Create("nail");
    nail->transform().SetLocalScale({4, 6, 1});
    nail->transform().SetLocalEulerAngles({0, 0, -15});
    nail->AddComponent<MeshRenderer>()->SetSharedMaterial(pattern);

    render().RenderFrameNow();
    // The pixels are copied because the frames rendered below write into the same framebuffer.
    const std::vector<Pixel32> single(render().Framebuffer().color().Pixels().begin(),
                                      render().Framebuffer().color().Pixels().end());
    for (int threads : {2, 3, 8}) {
        render().SetThreadCount(threads);
        render().RenderFrameNow();
        const auto pixels = render().Framebuffer().color().Pixels();
        // Given both ends of each range, std::equal compares the lengths too, so a shorter frame
        // cannot pass.
        EXPECT_TRUE(std::equal(single.begin(), single.end(), pixels.begin(), pixels.end()))
            << threads;
    }
    // and the scene did draw something
    EXPECT_GT(
        std::count_if(single.begin(), single.end(), [&](Pixel32 p) { return p != single[0]; }),
        5000);
}

}  // namespace
