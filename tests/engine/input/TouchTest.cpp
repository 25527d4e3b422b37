/*
 * Checks how finger events become a list of touches per frame and which finger acts as the primary
 * pointer. Events queued through the driver are merged or put off when a frame steps, and
 * Touches() copies the resulting list so that order, phase, position and movement are compared
 * together. The pointer tests add a rule of their own: a finger holds the pointer until it lifts,
 * and a new one can take it only when no other finger is down.
 */
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using Phase = TouchPhase;

namespace {

struct Seen {
    int id;
    Phase phase;
    Vector2 position, delta;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Copies in index order, so comparing the result also checks the order of the list.
std::vector<Seen> Touches() {
    std::vector<Seen> seen;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        seen.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
    }
    return seen;
}

class TouchTest : public Testing::TestWorld {
protected:
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
};

TEST_F(TouchTest, FingersKeepTheirIdsAndGoThroughTheirPhases) {
    input.Finger(3, Phase::Began, {10, 10});
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{3, Phase::Began, {10, 10}, {0, 0}}}));
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{3, Phase::Stationary, {10, 10}, {0, 0}}}));

    input.Finger(7, Phase::Began, {50, 50});
    input.Finger(3, Phase::Moved, {12, 10});
    // Both moves merge into one touch with the sum (5, 4). Finger 3 is listed first although
    // finger 7 was queued before it, since it was down earlier.
    input.Finger(3, Phase::Moved, {15, 14});
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{3, Phase::Moved, {15, 14}, {5, 4}},
                                            {7, Phase::Began, {50, 50}, {0, 0}}}));

    input.Finger(3, Phase::Ended, {16, 14});
    input.Finger(7, Phase::Canceled, {50, 50});
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{3, Phase::Ended, {16, 14}, {1, 0}},
                                            {7, Phase::Canceled, {50, 50}, {0, 0}}}));
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // Ended and canceled touches stay for one frame; after that index 0 is out of range.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(TouchTest, AFingerThatLiftsInItsFirstFrameEndsInTheNext) {
    input.Finger(1, Phase::Began, {0, 0});
    input.Finger(1, Phase::Moved, {4, 0});
    // One finger shows at most one begin or end per frame: the move merges into the begin, the
    // lift waits one frame and the second tap two.
    input.Finger(1, Phase::Ended, {6, 0});
    input.Finger(1, Phase::Began, {20, 20});  // a second tap, behind the first
    input.Finger(2, Phase::Began, {90, 90});  // another finger is not held back
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{1, Phase::Began, {4, 0}, {4, 0}},
                                            {2, Phase::Began, {90, 90}, {0, 0}}}));
    EXPECT_TRUE(Input::GetPointerDown());
    StepFrames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{1, Phase::Ended, {6, 0}, {2, 0}},
                                            {2, Phase::Stationary, {90, 90}, {0, 0}}}));
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(6, 0));
    StepFrames(1);
    // Finger 1 returns as a new touch and so queues behind finger 2.
    EXPECT_EQ(Touches(), (std::vector<Seen>{{2, Phase::Stationary, {90, 90}, {0, 0}},
                                            {1, Phase::Began, {20, 20}, {0, 0}}}));
    EXPECT_FALSE(Input::GetPointerDown()) << "finger 2 was down first and kept no pointer";
}

TEST_F(TouchTest, PrimaryPointerStaysWithTheFirstFingerUntilItLifts) {
    input.Finger(0, Phase::Began, {10, 10});
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    input.Finger(1, Phase::Began, {80, 80});
    input.Finger(1, Phase::Moved, {85, 80});
    StepFrames(1);
    EXPECT_FALSE(Input::GetPointerDown()) << "a second finger does not press again";
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));

    input.Finger(0, Phase::Ended, {11, 10});
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointerUp());
    // Finger 1 stays down after finger 0 lifts but does not inherit the pointer, which keeps the
    // last position of finger 0.
    input.Finger(1, Phase::Moved, {90, 80});
    input.Finger(1, Phase::Ended, {90, 80});
    StepFrames(1);
    EXPECT_FALSE(Input::GetPointerUp()) << "the second finger never became the pointer";
    EXPECT_EQ(Input::PointerPosition(), Vector2(11, 10));

    input.Finger(2, Phase::Began, {30, 30});
    StepFrames(1);
    EXPECT_TRUE(Input::GetPointerDown()) << "with the screen free, a new finger takes over";
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 30));
}

TEST_F(TouchTest, AFingerHeldMakesTheMouseWait) {
    input.Finger(0, Phase::Began, {10, 10});
    StepFrames(1);
    input.Press({200, 200});
    StepFrames(1);
    // The mouse button reports its own press; only the pointer is withheld, and finger 0 still
    // holds it after the mouse is released.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    input.Release({200, 200});
    StepFrames(1);
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_TRUE(Input::GetPointer());
}

TEST_F(TouchTest, StrayFingerEventsAreIgnored) {
    // No begin came first for these ids, so there is no touch to move or end.
    input.Finger(4, Phase::Moved, {1, 1});
    input.Finger(5, Phase::Ended, {1, 1});
    StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetPointerUp());

    input.Finger(6, Phase::Began, {1, 1});
    StepFrames(1);
    input.Finger(6, Phase::Began, {9, 9});  // a repeated report of a finger already down
    StepFrames(1);
    // The repeat neither restarts the touch nor moves it to (9, 9).
    EXPECT_EQ(Touches(), (std::vector<Seen>{{6, Phase::Stationary, {1, 1}, {0, 0}}}));
}

}  // namespace
