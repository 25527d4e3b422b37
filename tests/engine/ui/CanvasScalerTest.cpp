/*
 * Checks how a canvas is scaled and sized to the screen, with a reference size of 1080 x 1920
 * units. The scaler's factor is first tested as a plain calculation for given screen sizes, then
 * through a root canvas whose rectangle and world corners follow from it. A nested canvas takes
 * the root's factor but keeps its own rectangle. Changes to the screen or to the match setting
 * show in the layout after a frame has been stepped.
 */
#include <gmock/gmock.h>

#include "engine/input/InputSystem.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

class CanvasScalerTest : public Testing::UiTestWorld {};

TEST_F(CanvasScalerTest, ScaleBlendsWidthAndHeightMatchInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // With match m the factor is (width / 1080)^(1 - m) * (height / 1920)^m. For 1000 x 1000 at
    // 0.5 that is about 0.694, while a plain average of the two ratios would give 0.723, well
    // outside the tolerance.
    const Case cases[] = {
        {{1080, 1920}, 0, 1},          {{540, 960}, 0.5f, 0.5f},   {{1080, 2400}, 0, 1},
        {{1080, 2400}, 1, 1.25f},      {{1536, 2048}, 0, 1.4222f}, {{1536, 2048}, 1, 1.0667f},
        {{1000, 1000}, 0.5f, 0.6944f},  // sqrt(1000/1080 * 1000/1920)
    };
    auto* go = GameObject::Create<RectTransform>("scaler");
    auto* scaler = go->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.scale, 1e-3f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(2);
    EXPECT_EQ(scaler->ScaleFactorFor({333, 444}), 2);
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas();
    RectTransform* corner = MakeRect("corner", canvas->transform(), {100, 100});
    // Anchors and pivot at (1, 1) with a zero offset pin the rectangle's top right corner to the
    // canvas's, so its world corner 2 reveals where the canvas ends.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({0, 0});

    EXPECT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas->rectTransform().Size(), Vector2(1080, 1920));
    EXPECT_EQ(Vector2(corner->GetWorldCorners()[2]), Vector2(540, 960))
        << "world units are screen pixels";

    // A wider window: the next frame lays the canvas out again; matching the height keeps
    // its height at 1920 units.
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    // The height still gives 960 / 1920 = 0.5, so the width becomes 1200 / 0.5 = 2400 units.
    // Matching the width would instead give a canvas of 1080 x 864.
    world().Service<InputSystem>().SetScreen(1200, 960, 160);
    StepFrames(1);
    EXPECT_EQ(canvas->rectTransform().Size(), Vector2(2400, 1920));
    EXPECT_EQ(Vector2(corner->GetWorldCorners()[2]), Vector2(1200, 960));
}

TEST_F(CanvasScalerTest, NestedCanvasesBelongToTheirRoot) {
    Canvas* root = MakeCanvas("root", 3);
    RectTransform* panel = MakeRect("panel", root->transform(), {200, 200});
    auto* nested = panel->gameObject().AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(&nested->RootCanvas(), root);
    EXPECT_EQ(nested->ScaleFactor(), 0.5f);
    EXPECT_EQ(panel->Size(), Vector2(200, 200)) << "a nested canvas is not laid over the screen";
}

}  // namespace
