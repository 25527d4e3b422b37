// Dragging the home map's camera sideways, with a glide after a swipe.
#include "engine/core/GameObject.h"
#include "engine/gesture/CameraDrag.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// A 100 x 200 pixel screen showing 10 units of height: 0.05 units per pixel.
class CameraDragTest : public Testing::TestWorld {
protected:
    CameraDragTest() {
        world().Service<RenderService>().SetScreenSize(100, 200);
        world().Service<InputSystem>().SetScreen(100, 200, 160);
        auto* go = GameObject::Create("Camera");
        go->AddComponent<Camera>()->SetOrthographicSize(5);
        drag = go->AddComponent<CameraDrag>();
    }
    float X() const { return drag->transform().Position().x; }

    // The driver calls back to run a frame, which lets one Drag call spread over several frames.
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    CameraDrag* drag = nullptr;
};

TEST_F(CameraDragTest, WorldFollowsTheFingerSideways) {
    drag->SetInertia(false);
    input.Drag({80, 100}, {20, 160}, 6);
    // 60 pixels to the left move the camera 3 units to the right, so the map appears to follow the
    // finger; the 60 pixels of height are ignored.
    EXPECT_NEAR(X(), 60 * 0.05f, 1e-4f);
    EXPECT_EQ(drag->transform().Position().y, 0) << "only sideways";
    StepSeconds(1);
    EXPECT_NEAR(X(), 3, 1e-4f) << "no glide without inertia";
}

TEST_F(CameraDragTest, SwipeGlidesOnAndSlowsToAStop) {
    input.Drag({90, 100}, {10, 100}, 4);
    // Read right after the release, so whatever X gains from here on is glide.
    const float released = X();
    EXPECT_GT(drag->Velocity(), 0);
    StepFrames(10);
    const float early = X() - released;
    EXPECT_GT(early, 0);
    StepFrames(10);
    EXPECT_LT(X() - released - early, early) << "slower as it goes";
    StepSeconds(5);
    // The speed must reach exactly zero, which is why the positions below can be compared with no
    // tolerance.
    EXPECT_EQ(drag->Velocity(), 0);
    const float stopped = X();
    StepFrames(10);
    EXPECT_EQ(X(), stopped);
}

TEST_F(CameraDragTest, BoundsStopTheCamera) {
    drag->SetBounds(-1, 2);
    // 80 pixels ask for 4 units, twice what the upper bound allows.
    input.Drag({90, 100}, {10, 100}, 4);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(X(), 2);
    // 100 pixels back ask for 5 units, from 2 to -3, so the lower bound holds at -1.
    input.Drag({0, 100}, {100, 100}, 2);
    EXPECT_FLOAT_EQ(X(), -1);
}

TEST_F(CameraDragTest, OffSwitchAndPressFilterKeepTheCameraStill) {
    input.Drag({90, 100}, {10, 100}, 4);
    drag->SetEnabled(false);
    const float frozen = X();
    StepFrames(5);
    EXPECT_EQ(X(), frozen) << "switching off stops a glide";
    input.Drag({90, 100}, {10, 100}, 4);
    EXPECT_EQ(X(), frozen);

    drag->SetEnabled(true);
    // The filter gets the press in screen pixels: the drag at height 100 is refused, the one at 20
    // accepted.
    drag->SetPressFilter([](Vector2 at) { return at.y < 50; });
    input.Drag({90, 100}, {10, 100}, 4);
    EXPECT_EQ(X(), frozen) << "a press the filter refuses drags nothing";
    input.Drag({90, 20}, {70, 20}, 2);
    EXPECT_GT(X(), frozen);
}

}  // namespace
