// Popups: the opening and closing on unscaled time, the stack and the back key, dropped
// close requests, AllowClose, and the order of the popup's events.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupTransitionFade.h"
#include "framework/popups/PopupTransitionMove.h"
#include "framework/popups/PopupTransitionScale.h"
#include "tests/framework/popups/PopupTestWorld.h"

using namespace LFramework;
using Engine::Ref;
using ::testing::ElementsAre;
using Testing::RecordingPopup;

namespace {

// Adds the transition with its default settings, which the tests below see as a scale from 0 to 1
// over 0.4 s.
const Testing::SetUpPopup kScaleIn = [](Engine::GameObject& go) {
    go.AddComponent<PopupTransitionScale>();
};

class PopupBehaviourTest : public Testing::PopupTestWorld {};

TEST_F(PopupBehaviourTest, OpensOnUnscaledTimeAndTakesClicksOnlyOnceOpen) {
    // Game time stands still for the whole test, so an animation that ran on scaled time would
    // never leave its start.
    Engine::Time::SetTimeScale(0);
    Testing::PopupRecord record;
    Ref<RecordingPopup> popup = Open(record, kScaleIn);
    // Read before any frame is stepped: the popup must not be visible at full size even for one
    // frame.
    EXPECT_EQ(popup->transform().LocalScale().x, 0) << "starts from its opening state";
    EXPECT_EQ(popup->transform().Parent(), popupRoot);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);

    // Half of the 0.4 s opening. The popup is already more than half its size, but it takes no
    // clicks and has not reported itself shown.
    StepSeconds(0.2f);
    EXPECT_GT(popup->transform().LocalScale().x, 0.5f);
    EXPECT_FALSE(popup->GetCanvasGroup()->Interactable());
    EXPECT_EQ(record.show, 0);

    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup->transform().LocalScale().x, 1);
    EXPECT_TRUE(popup->GetCanvasGroup()->Interactable());
    EXPECT_EQ(record.show, 1);
    EXPECT_THAT(record.events, ElementsAre("OnShow"));
}

// Each wait of 0.3 s covers the 0.2 s closing. A Ref turns false once its popup is destroyed, so
// the checks see which of the two has gone.
TEST_F(PopupBehaviourTest, TheBackKeyClosesOnlyTheTopPopup) {
    Testing::PopupRecord below, above;
    Ref<RecordingPopup> first = Open(below, kScaleIn);
    StepSeconds(0.5f);
    Ref<RecordingPopup> second = Open(above, kScaleIn);
    StepSeconds(0.5f);

    PressBack();
    StepSeconds(0.3f);
    EXPECT_FALSE(second) << "the top popup closed";
    EXPECT_TRUE(first);
    // Counts runs of the close hook: the key press must not even reach the popup below.
    EXPECT_EQ(below.close, 0);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1);

    PressBack();
    StepSeconds(0.3f);
    EXPECT_FALSE(first) << "then the one below answers";
    EXPECT_EQ(below.closed, 1);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupBehaviourTest, ACloseDuringTheOpeningIsDroppedNotKept) {
    Testing::PopupRecord record;
    Ref<RecordingPopup> popup = Open(record, kScaleIn);
    StepSeconds(0.2f);
    popup->Close();
    EXPECT_EQ(record.close, 1) << "the hook runs even though the close is dropped";
    PressBack();
    // Long enough for the opening to finish and for a remembered close to play out. The popup is
    // still there, so neither the call nor the key press was stored.
    StepSeconds(1);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->GetCanvasGroup()->Interactable());
    // The hook ran for the dropped close, but no OnClose event was sent.
    EXPECT_THAT(record.events, ElementsAre("OnShow"));

    popup->Close();
    StepFrames(3);
    popup->Close();  // dropped again: it is closing
    StepSeconds(0.3f);
    EXPECT_FALSE(popup);
    // The second Close() came during the closing, so it adds no second OnClose.
    EXPECT_THAT(record.events, ElementsAre("OnShow", "OnClose", "OnClosed"));
}

TEST_F(PopupBehaviourTest, TheClosingPlaysTheOpeningBackwardsInAFifthOfASecond) {
    Testing::PopupRecord record;
    Ref<RecordingPopup> popup = Open(record, kScaleIn);
    StepSeconds(0.5f);
    popup->Close();
    StepFrames(6);  // 0.1 s of closing at twice the speed: the opening's 0.2 s mark
    const float halfway = Engine::Virtual::EasedValue(0, 1, 0.5f, Engine::Ease::OutBack);
    EXPECT_NEAR(popup->transform().LocalScale().x, halfway, 1e-3f);
    // Frames last 1/60 s here. Eleven of them make 0.183 s, still short of 0.2 s; thirteen make
    // 0.217 s, one frame more than needed so that rounding can't decide the result.
    StepFrames(5);
    EXPECT_TRUE(popup) << "still closing after 11 frames";
    StepFrames(2);
    EXPECT_FALSE(popup) << "gone after 0.2 s";
    EXPECT_EQ(record.closed, 1);
}

TEST_F(PopupBehaviourTest, AllowCloseGuardsCloseAndTheBackKeyButNotForceClose) {
    Testing::PopupRecord record;
    Ref<RecordingPopup> popup = Open(record, kScaleIn);
    popup->SetAllowClose(false);
    StepSeconds(0.5f);
    popup->Close();
    PressBack();
    StepSeconds(0.5f);
    ASSERT_TRUE(popup);
    // A forbidden close stops before the hook, unlike one that is dropped during the opening,
    // where the hook still runs.
    EXPECT_EQ(record.close, 0);

    // The flag is still false at this point; forcing skips it but runs the hook and the closing
    // animation as usual.
    popup->ForceClose();
    EXPECT_EQ(record.close, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(popup);
}

// With nothing to animate, opening and closing each take a single frame, and the events come in
// the same order as with a transition.
TEST_F(PopupBehaviourTest, WithoutTransitionsItOpensAndClosesWithinAFrame) {
    Testing::PopupRecord record;
    Ref<RecordingPopup> popup = Open(record);
    StepFrames(1);
    EXPECT_TRUE(popup->GetCanvasGroup()->Interactable());
    popup->Close();
    StepFrames(1);
    EXPECT_FALSE(popup);
    EXPECT_THAT(record.events, ElementsAre("OnShow", "OnClose", "OnClosed"));
}

TEST_F(PopupBehaviourTest, HooksRunBeforeEventsAndTheTemplateActionsLast) {
    Testing::PopupRecord record;
    std::vector<std::string> order;
    Ref<RecordingPopup> popup = Open(record);
    // Subscribing after Open() is early enough, because the popup reports itself shown only in the
    // first stepped frame. The counters are raised by the hooks, so reading 1 here means that the
    // hook ran before the event.
    popup->_eventOnShow.Subscribe([&] { order.push_back("show " + std::to_string(record.show)); });
    popup->_eventOnClosed.Subscribe(
        [&] { order.push_back("closed " + std::to_string(record.closed)); });
    popup->OnShow.Add({&record, &Testing::PopupRecord::Shown});
    StepFrames(1);
    popup->Close();
    StepFrames(1);
    EXPECT_THAT(order, ElementsAre("show 1", "closed 1"));
    // OnShow appears twice because the record's handler was added once more above.
    EXPECT_THAT(record.events, ElementsAre("OnShow", "OnShow", "OnClose", "OnClosed"));
}

// The stack goes from [bottom, middle] to [middle] and then [middle, top]. Taking out the lowest
// entry must not upset which popup is on top.
TEST_F(PopupBehaviourTest, APopupClosedFromBelowTheTopLeavesTheTopInCharge) {
    Testing::PopupRecord a, b, c;
    Ref<RecordingPopup> bottom = Open(a);
    Ref<RecordingPopup> middle = Open(b);
    StepFrames(1);
    bottom->ForceClose();
    StepFrames(1);
    ASSERT_FALSE(bottom);
    Ref<RecordingPopup> top = Open(c);
    StepFrames(1);

    PressBack();
    // No frame is stepped in between: without transitions the popup is already gone when
    // PressBack() returns.
    EXPECT_FALSE(top);
    EXPECT_TRUE(middle) << "only the newest popup answered the back key";
    PressBack();
    EXPECT_FALSE(middle);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

// Each transition at 0.2 s into the 0.4 s opening.
struct TransitionCase {
    const char* name;
    Testing::SetUpPopup setUp;
    // Reads the one animated value from the popup's object, so that a single loop can check alpha,
    // position and scale.
    std::function<float(Engine::GameObject&)> read;
    float start;
    float expectedHalfway;
    float end;
};

TEST_F(PopupBehaviourTest, EachTransitionStartsAtOnceAndEasesToItsEnd) {
    const std::vector<TransitionCase> cases = {
        {"fade", [](Engine::GameObject& go) { go.AddComponent<PopupTransitionFade>(); },
         [](Engine::GameObject& go) { return go.GetComponent<Engine::CanvasGroup>()->Alpha(); }, 0,
         Engine::Virtual::EasedValue(0, 1, 0.5f, Engine::kDefaultEase), 1},
        {"move",
         [](Engine::GameObject& go) {
             auto* move = go.AddComponent<PopupTransitionMove>();
             // Neither end is zero, so a transition that ignored its fields and moved to the
             // origin would be caught.
             move->_startPos = {0, -1000};
             move->_endPos = {0, 100};
         },
         [](Engine::GameObject& go) {
             return Engine::RectTransformOf(*go.GetComponent<RecordingPopup>())
                 .AnchoredPosition()
                 .y;
         },
         -1000, Engine::Virtual::EasedValue(-1000, 100, 0.5f, Engine::Ease::OutBack), 100},
        {"scale of a child, linear, over half the opening",
         [](Engine::GameObject& go) {
             Engine::GameObject* child =
                 Engine::GameObject::Create<Engine::RectTransform>("child", &go.transform());
             auto* scale = go.AddComponent<PopupTransitionScale>();
             // The target is a child, so the value is read from the child below rather than from
             // the popup.
             scale->_target = &child->transform();
             scale->_startScale = 0.5f;
             scale->_endScale = 2;
             scale->_ease = Engine::Ease::Linear;
             // Half of the 0.4 s opening is 0.2 s, so this scale has already reached its end value
             // of 2 at the halfway check.
             scale->_scaleDurationRatio = 0.5f;
         },
         [](Engine::GameObject& go) { return go.transform().GetChild(0)->LocalScale().y; }, 0.5f, 2,
         2},
    };
    for (const TransitionCase& c : cases) {
        Testing::PopupRecord record;
        Ref<RecordingPopup> popup = Open(record, c.setUp);
        Engine::GameObject& go = popup->gameObject();
        // No frame has passed since Open(), so the start value must have been applied by the
        // opening itself.
        EXPECT_FLOAT_EQ(c.read(go), c.start) << c.name;
        // Twelve frames of 1/60 s make 0.2 s, which is half of the opening and matches the 0.5
        // given to EasedValue.
        StepFrames(12);
        EXPECT_NEAR(c.read(go), c.expectedHalfway, 1e-3f) << c.name;
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(c.read(go), c.end) << c.name;
        // Closes the popup and waits out the 0.2 s closing, so that the next case starts without
        // an older popup.
        popup->ForceClose();
        StepSeconds(0.3f);
        EXPECT_FALSE(popup) << c.name;
    }
}

}  // namespace
