// Strokes from the pointer: where they land, that a fast swipe leaves a closed line,
// that a click within one frame is none, and which textures and quads they reach.
#include <string>

#include "tests/engine/paint/PaintFixture.h"

using namespace Engine;

namespace {

using StrokeTest = Testing::PaintFixture;

// An 80 x 20 unit quad at (50, 50) with one texel per unit: texel (x, y) lies under
// the world point (10 + x, 40 + y).
constexpr Vector2 kCenter{50, 50};
constexpr Vector2 kSize{80, 20};
constexpr Vector2 kCorner{10, 40};

std::uint32_t AlphaUnder(const PaintableTexture& t, Vector2 world) {
    const Vector2 texel = world - kCorner;
    return PixelA(
        t.PaintedTexture()->GetPixel32(static_cast<int>(texel.x), static_cast<int>(texel.y)));
}

int PaintedTexels(const PaintableTexture& t) {
    int n = 0;
    for (Pixel32 p : t.PaintedTexture()->Pixels()) n += PixelA(p) > 0;
    return n;
}

TEST_F(StrokeTest, FastSwipeLeavesAClosedLine) {
    const Quad nail = MakeQuad(kCenter, kSize, kSize);
    MakeBrush(4, 1, Testing::kRed);

    // Two frames across the quad: each jumps nearly ten brush sizes.
    input().Drag({14, 50}, {86, 50}, 2);

    for (float x = 14; x < 86; x += 1) {
        SCOPED_TRACE("at x = " + std::to_string(x));
        EXPECT_EQ(AlphaUnder(*nail.texture, {x, 50}), 255u);
    }
    EXPECT_EQ(AlphaUnder(*nail.texture, {11, 50}), 0u) << "nothing before the press point";
    EXPECT_EQ(AlphaUnder(*nail.texture, {89, 50}), 0u) << "nothing past the release point";
    EXPECT_EQ(AlphaUnder(*nail.texture, {50, 53}), 0u) << "no wider than the brush";
}

TEST_F(StrokeTest, StrokeEndsWhereThePointerLetGo) {
    const Quad nail = MakeQuad(kCenter, kSize, kSize);
    MakeBrush(4, 1, Testing::kRed);

    input().Press({20, 50});
    StepFrames(1);
    input().Release({70, 50});  // no move reported before the release
    StepFrames(1);

    EXPECT_EQ(AlphaUnder(*nail.texture, {45, 50}), 255u);
    EXPECT_EQ(AlphaUnder(*nail.texture, {70, 50}), 255u);
    // A new press starts a new stroke rather than joining the old one.
    const int before = PaintedTexels(*nail.texture);
    input().Tap({30, 44});
    EXPECT_EQ(AlphaUnder(*nail.texture, {30, 44}), 255u);
    EXPECT_LT(PaintedTexels(*nail.texture) - before, 30) << "one stamp, not a line";
}

TEST_F(StrokeTest, AClickWithinOneFrameLaysNothing) {
    const Quad nail = MakeQuad(kCenter, kSize, kSize);
    MakeBrush(4, 1, Testing::kRed);

    input().Press({50, 50});
    input().Release({50, 50});
    StepFrames(2);

    EXPECT_EQ(PaintedTexels(*nail.texture), 0);
}

TEST_F(StrokeTest, StrokeEntersAndLeavesTheQuadWithThePointer) {
    const Quad nail = MakeQuad(kCenter, kSize, kSize);
    MakeBrush(4, 1, Testing::kRed);

    // Down below the quad, up across it and out above.
    input().Drag({50, 20}, {50, 80}, 6);

    EXPECT_EQ(AlphaUnder(*nail.texture, {50, 41}), 255u);
    EXPECT_EQ(AlphaUnder(*nail.texture, {50, 59}), 255u);
}

struct ReachCase {
    const char* what;
    bool secondSwitchedOn;
    bool colliderOn;
    bool pressAllowed;
    bool firstPainted, secondPainted;
};

TEST_F(StrokeTest, StrokesReachOnlySwitchedOnTexturesOfQuadsWithAnEnabledCollider) {
    const ReachCase cases[] = {
        {"both textures on", true, true, true, true, true},
        {"second texture off", false, true, true, true, false},
        {"collider off", true, false, true, false, false},
        {"press refused by the filter", true, true, false, false, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad nail = MakeQuad(kCenter, kSize, kSize);
        auto* renderer = nail.object->GetComponent<MeshRenderer>();
        renderer->SetSharedMaterials(
            {renderer->sharedMaterial(), Material::Create(Shader::Sprite())});
        PaintableTexture* second = nail.paintable->AddTexture(1);
        second->SetSize(40, 10);
        second->SetBaseColor(Color::Clear());
        nail.paintable->Reload();
        second->SetEnabled(c.secondSwitchedOn);
        nail.collider->SetEnabled(c.colliderOn);
        const Brush brush = MakeBrush(4, 1, Testing::kRed);
        brush.pointer->SetPressFilter([&](Vector2) { return c.pressAllowed; });

        input().Tap({50, 50});

        EXPECT_EQ(PaintedTexels(*nail.texture) > 0, c.firstPainted);
        EXPECT_EQ(PaintedTexels(*second) > 0, c.secondPainted);
        Destroy(nail.object);
        Destroy(&brush.painter->gameObject());
        StepFrames(1);
    }
}

TEST_F(StrokeTest, InactiveBrushObjectPaintsNothing) {
    const Quad nail = MakeQuad(kCenter, kSize, kSize);
    const Brush small = MakeBrush(2, 1, Testing::kRed);
    const Brush medium = MakeBrush(8, 1, Testing::kYellow);
    small.painter->gameObject().SetActive(false);

    input().Tap({50, 50});

    EXPECT_EQ(nail.texture->PaintedTexture()->GetPixel(40, 10), Testing::kYellow);
    (void)medium;
}

}  // namespace
