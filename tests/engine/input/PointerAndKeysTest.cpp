/*
 * Checks how raw pointer, mouse, key and wheel events turn into the state that code reads during a
 * frame. The driver queues events, a stepped frame applies them, and the static Input queries then
 * describe that frame alone: went down, is held, went up. Small helpers gather the three answers
 * for one button into a value that compares as a whole. The last tests cover events the input
 * system refuses and the screen size it reports.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// What a component sees of the primary pointer in each Update, as "frame:down/up".
class PointerLog : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        // Two separate checks, so a press and release within one frame leave two entries, down
        // first.
        if (Input::GetPointerDown()) seen.push_back(std::to_string(Time::FrameCount()) + ":down");
        if (Input::GetPointerUp()) seen.push_back(std::to_string(Time::FrameCount()) + ":up");
    }
};

struct Buttons {
    bool down, held, up;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};

Buttons Pointer() {
    return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp()};
}
Buttons MouseButtonOf(int b) {
    return {Input::GetMouseButtonDown(b), Input::GetMouseButton(b), Input::GetMouseButtonUp(b)};
}
Buttons Key(KeyCode k) {
    return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)};
}

constexpr Buttons kIdle{false, false, false};
constexpr Buttons kWentDown{true, true, false};
constexpr Buttons kHeld{false, true, false};
constexpr Buttons kWentUp{false, false, true};
// Not held: by the time the frame reads it, the button is up again.
constexpr Buttons kTapped{true, false, true};

class PointerAndKeysTest : public Testing::TestWorld {
protected:
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
};

TEST_F(PointerAndKeysTest, PressLastsOneFrameThenHoldsUntilRelease) {
    input.Press({10, 20});
    EXPECT_EQ(Pointer(), kIdle) << "queued input waits for the next frame";
    StepFrames(1);
    EXPECT_EQ(Pointer(), kWentDown);
    EXPECT_EQ(MouseButtonOf(0), kWentDown);
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    StepFrames(1);
    EXPECT_EQ(Pointer(), kHeld);
    // Two pixels off the press, so the position read after the release shows which event it came
    // from.
    input.Release({12, 20});
    StepFrames(1);
    EXPECT_EQ(Pointer(), kWentUp);
    EXPECT_EQ(MouseButtonOf(0), kWentUp);
    EXPECT_EQ(Input::PointerPosition(), Vector2(12, 20));
    StepFrames(1);
    EXPECT_EQ(Pointer(), kIdle);
}

TEST_F(PointerAndKeysTest, DownAndUpInOneFrameReportBoth) {
    // Both edges are queued before the frame and neither is put off to the next one, so a quick
    // tap is not lost.
    input.Press({5, 5});
    input.Release({5, 5});
    input.KeyDown(KeyCode::Escape);
    input.KeyUp(KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(Pointer(), kTapped);
    EXPECT_EQ(MouseButtonOf(0), kTapped);
    EXPECT_EQ(Key(KeyCode::Escape), kTapped);
    StepFrames(1);
    EXPECT_EQ(Pointer(), kIdle);
    EXPECT_EQ(Key(KeyCode::Escape), kIdle);
}

TEST_F(PointerAndKeysTest, ComponentsSeeEachEdgeInExactlyOneUpdate) {
    auto* log = GameObject::Create("log")->AddComponent<PointerLog>();
    StepFrames(1);                   // frame 1: the component starts
    input.Tap({1, 1});               // frames 2 and 3
    // One frame for the press, three for the moves and one for the release.
    input.Drag({0, 0}, {30, 0}, 3);  // frames 4 to 8
    input.Press({2, 2});
    input.Release({2, 2});
    // The tap fits into frame 9; frame 10 is there to catch an edge reported twice.
    StepFrames(2);  // frames 9 and 10
    EXPECT_EQ(log->seen,
              (std::vector<std::string>{"2:down", "3:up", "4:down", "8:up", "9:down", "9:up"}));
}

TEST_F(PointerAndKeysTest, EscapeIsTheBackKeyAndRepeatsAreIgnored) {
    input.KeyDown(KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(Key(KeyCode::Escape), kWentDown);
    EXPECT_EQ(Key(KeyCode::Return), kIdle);
    input.KeyDown(KeyCode::Escape);  // auto-repeat from the platform
    StepFrames(1);
    EXPECT_EQ(Key(KeyCode::Escape), kHeld);
    input.KeyUp(KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(Key(KeyCode::Escape), kWentUp);
    input.KeyUp(KeyCode::Escape);  // a stray release
    StepFrames(1);
    EXPECT_EQ(Key(KeyCode::Escape), kIdle);
}

TEST_F(PointerAndKeysTest, PointerFollowsHoverAndMeasuresDragsOnly) {
    input.Move({40, 50});
    StepFrames(1);
    EXPECT_EQ(Input::PointerPosition(), Vector2(40, 50)) << "hovering mouse";
    EXPECT_EQ(Input::MousePosition(), Vector2(40, 50));
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0));

    input.Press({100, 100});
    StepFrames(1);
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0)) << "the jump to the press is no drag";
    // Moves within a frame add up: (10, 0) and (5, -10) give (15, -10).
    input.Move({110, 100});
    input.Move({115, 90});
    StepFrames(1);
    EXPECT_EQ(Input::PointerDelta(), Vector2(15, -10));
    StepFrames(1);
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0));
}

TEST_F(PointerAndKeysTest, OtherMouseButtonsLeaveThePointerAlone) {
    input.Press({0, 0}, MouseButton::Right);
    input.Press({0, 0}, MouseButton::Middle);
    StepFrames(1);
    // Buttons are read by number: 0 drives the pointer, 1 is right, 2 is middle.
    EXPECT_EQ(MouseButtonOf(1), kWentDown);
    EXPECT_EQ(MouseButtonOf(2), kWentDown);
    EXPECT_EQ(Pointer(), kIdle);
    EXPECT_EQ(MouseButtonOf(3), kIdle) << "no such button";
    EXPECT_EQ(MouseButtonOf(-1), kIdle);
}

TEST_F(PointerAndKeysTest, WheelDeltaLastsOneFrame) {
    input.Wheel(1);
    input.Wheel(2);
    StepFrames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    StepFrames(1);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(PointerAndKeysTest, EventsNoDeviceSendsAreRefused) {
    auto& system = world().Service<InputSystem>();
    // Stationary is a phase the system works out itself for a finger that sent nothing. The
    // refusal comes from Queue, before any frame runs.
    EXPECT_THROW(system.Queue(FingerEvent{0, TouchPhase::Stationary, {0, 0}}),
                 std::invalid_argument);
    EXPECT_THROW(system.Queue(KeyEvent{KeyCode::None, true}), std::invalid_argument);
    EXPECT_THROW(system.Queue(MouseButtonEvent{static_cast<MouseButton>(7), true, {0, 0}}),
                 std::invalid_argument);
}

TEST_F(PointerAndKeysTest, ScreenSizeIsWhatThePlatformSet) {
    // This fixture sets no screen, so these sizes are what the test world starts with.
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    // Takes effect at once, with no frame in between.
    world().Service<InputSystem>().SetScreen(1080, 1920, 420);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Dpi(), 420);
}

}  // namespace
