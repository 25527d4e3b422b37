/*
 * Sends taps, presses and moves through the input system and checks which object the event system
 * delivers them to. Most tests place overlapping boxes that write their pointer events to one
 * shared log, so the log's contents and order show who was hit and what followed. Boxes are placed
 * in canvas units and converted to screen points before input is sent. Tests that tap more than
 * once clear the log in between, since it otherwise keeps growing.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes "name:event" for each pointer event its object receives.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    // Keeps a reference to the fixture's log, not a copy, so that events from different boxes end
    // up in one sequence.
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    // The name is read when the event arrives, which lets one recorder class serve every box.
    void Write(const char* what) { log_.push_back(gameObject().Name() + ":" + what); }
    std::vector<std::string>& log_;
};

class EventSystemTest : public Testing::UiTestWorld {
protected:
    // A 200 x 200 graphic at a canvas position that records its pointer events.
    GameObject* Box(const std::string& name, Transform& parent, Vector2 at) {
        RectTransform* rect = MakeRect(name, parent, {200, 200}, at);
        // The image makes the box something the pointer can hit; the recorder then handles the
        // events.
        rect->gameObject().AddComponent<Image>();
        rect->gameObject().AddComponent<PointerRecorder>(log);
        return &rect->gameObject();
    }
    void TapAt(Vector2 canvasPoint) { input.Tap(ScreenPoint(canvasPoint)); }

    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheTopmostGraphicTakesDownUpAndClick) {
    Canvas* canvas = MakeCanvas();
    Box("back", canvas->transform(), {0, 0});
    Box("front", canvas->transform(), {100, 0});  // later sibling: drawn on top
    // The boxes cover x -100..100 and 0..200, so 50 lies in both and -50 in the back one alone.
    TapAt({50, 0});
    EXPECT_THAT(log, ElementsAre("front:down", "front:up", "front:click"));
    log.clear();
    TapAt({-50, 0});
    EXPECT_THAT(log, ElementsAre("back:down", "back:up", "back:click"));
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrderThenEnableOrder) {
    Canvas* high = MakeCanvas("high", 5);
    Canvas* low = MakeCanvas("low", 0);
    Box("onHigh", high->transform(), {0, 0});
    Box("onLow", low->transform(), {0, 0});
    TapAt({0, 0});
    EXPECT_THAT(log, ElementsAre("onHigh:down", "onHigh:up", "onHigh:click"));

    log.clear();
    // Both canvases now have order 5. The one called "low" was made second, so it wins the tie and
    // the hit moves to it.
    low->SetSortingOrder(5);  // a tie: the canvas enabled later is on top
    TapAt({0, 0});
    EXPECT_THAT(log, ElementsAre("onLow:down", "onLow:up", "onLow:click"));

    log.clear();
    low->GetComponent<GraphicRaycaster>()->SetEnabled(false);  // no raycaster, no hits
    TapAt({0, 0});
    EXPECT_THAT(log, ElementsAre("onHigh:down", "onHigh:up", "onHigh:click"));
}

TEST_F(EventSystemTest, OnlyActiveRaycastTargetsAreHit) {
    Canvas* canvas = MakeCanvas();
    Box("under", canvas->transform(), {0, 0});
    GameObject* over = Box("over", canvas->transform(), {0, 0});
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"not a raycast target", [&] { over->GetComponent<Graphic>()->SetRaycastTarget(false); }},
        {"graphic disabled",
         [&] {
             // Undoes the previous step first, so that the disabled graphic alone must explain the
             // miss.
             over->GetComponent<Graphic>()->SetRaycastTarget(true);
             over->GetComponent<Graphic>()->SetEnabled(false);
         }},
        {"object inactive",
         [&] {
             // The graphic is enabled again for the same reason: here the inactive object has to
             // be what hides it.
             over->GetComponent<Graphic>()->SetEnabled(true);
             over->SetActive(false);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        // Clears after the change and before the tap, so each step is judged by its own three
        // events.
        log.clear();
        TapAt({0, 0});
        EXPECT_THAT(log, ElementsAre("under:down", "under:up", "under:click"));
    }
}

// The label has no handler, so its hit travels up to the button, while the press data still names
// the label that was actually struck.
TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAbove) {
    Canvas* canvas = MakeCanvas();
    RectTransform* buttonRect = MakeRect("button", canvas->transform(), {300, 100});
    buttonRect->gameObject().AddComponent<Image>();
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    RectTransform* label = MakeRect("label", *buttonRect, {100, 50});
    label->gameObject().AddComponent<Image>();  // a label on the button, hit first

    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Current().PointerData().pointerPressRaycast.gameObject,
              &label->gameObject());
}

// Box a covers x -300..-100 and box b 100..300. Releasing over b still sends the up event to a,
// which took the press, and b receives nothing.
TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameTarget) {
    Canvas* canvas = MakeCanvas();
    Box("a", canvas->transform(), {-200, 0});
    Box("b", canvas->transform(), {200, 0});

    input.Press(ScreenPoint({-200, 0}));
    // A frame after each input lets the event system see press, move and release as separate
    // states.
    StepFrames(1);
    input.Move(ScreenPoint({200, 0}));
    StepFrames(1);
    input.Release(ScreenPoint({200, 0}));
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("a:down", "a:up")) << "the press ends where it began, no click";

    log.clear();
    input.Press(ScreenPoint({-200, 0}));
    StepFrames(1);
    input.Move(ScreenPoint({200, 0}));
    StepFrames(1);
    // This point is not where the press began but is still inside a, so the click depends on the
    // object, not on the exact position.
    input.Move(ScreenPoint({-180, 10}));
    StepFrames(1);
    input.Release(ScreenPoint({-180, 10}));
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("a:down", "a:up", "a:click"))
        << "wandering off and back still clicks";
}

TEST_F(EventSystemTest, PointerIsOverTheInterfaceOnlyAboveAUiLayerGraphic) {
    Canvas* canvas = MakeCanvas();
    Box("ui", canvas->transform(), {-200, 0});
    GameObject* world = Box("elsewhere", canvas->transform(), {200, 0});
    world->SetLayer(kDefaultLayer);
    EventSystem& events = EventSystem::Current();
    EXPECT_TRUE(events.IsPointerOverUI(ScreenPoint({-200, 0})));
    EXPECT_FALSE(events.IsPointerOverUI(ScreenPoint({200, 0})))
        << "a hit off layer 5 does not count";
    // No box reaches this point, so there is no hit at all, unlike the previous check where a
    // graphic is hit on another layer.
    EXPECT_FALSE(events.IsPointerOverUI(ScreenPoint({0, 700})));

    input.Move(ScreenPoint({-200, 50}));
    // The overload without a point uses the pointer's position, which needs a frame to take in the
    // move.
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverUI()) << "at the primary pointer";
}

TEST_F(EventSystemTest, RectMasksClipHits) {
    Canvas* canvas = MakeCanvas();
    Box("under", canvas->transform(), {0, 0});
    RectTransform* window = MakeRect("window", canvas->transform(), {100, 200}, {-50, 0});
    // The window has no graphic, so it clips its child without taking hits itself.
    window->gameObject().AddComponent<RectMask2D>();
    Box("clipped", *window, {50, 0});  // spans -100..100, the mask only -100..0

    TapAt({-50, 0});
    EXPECT_THAT(log, ElementsAre("clipped:down", "clipped:up", "clipped:click"));
    log.clear();
    // Both boxes cover this point and the clipped one is on top, so the tap reaches the lower box
    // only because the mask cuts the upper one off at x = 0.
    TapAt({50, 0});
    EXPECT_THAT(log, ElementsAre("under:down", "under:up", "under:click"));
}

}  // namespace
