// The yes-or-no popup reports its answer exactly once, whichever way it is answered, and
// the dimmer behind a popup: its place, its fade and its clicks.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupConfirm.h"
#include "framework/popups/PopupTransitionBackground.h"
#include "framework/popups/PopupTransitionFade.h"
#include "tests/framework/popups/PopupTestWorld.h"

using namespace LFramework;
using Engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Answers a confirm popup by button, back key or dimmer and checks which values reach its
// callback, then checks the dimmer alone behind a popup that only records. Ask passes Record to
// PopupHelper as the callback, so each answer lands as one entry in the fixture's list, where a
// missing or repeated report shows as a wrong length. Taps start as canvas points and go through
// ScreenPoint to the input. Popups open and close over time, so the tests step the world before
// and after they answer.
struct Answers {
    std::vector<bool> got;
    void Record(bool yes) { got.push_back(yes); }
};

// These points serve both as places inside the panel and as tap points on the canvas, which works
// because the panel sits at the canvas centre. The yes button, 200 x 100 around (-150, -120),
// spans x -250 to -50 and y -170 to -70, well inside the 600 x 400 panel, while y 700 is far above
// its top edge at 200.
constexpr Engine::Vector2 kYesAt{-150, -120};
constexpr Engine::Vector2 kNoAt{150, -120};
constexpr Engine::Vector2 kOutsideThePanel{0, 700};

class PopupConfirmTest : public Testing::PopupTestWorld {
protected:
    // The flag is captured by value because the builder runs later, when the helper makes the
    // popup. BuildPanel adds the transitions first and PopupConfirm last; the texts and buttons
    // are then filled in before the object is handed over, so CreateConfirm finds them set.
    static Engine::Template ConfirmTemplate(bool dimmer) {
        return {"Confirm", [dimmer] {
                    auto* confirm =
                        BuildPanel<PopupConfirm>("Confirm", [dimmer](Engine::GameObject& go) {
                            if (dimmer) go.AddComponent<PopupTransitionBackground>();
                            // A fade leaves the buttons in place while it opens.
                            go.AddComponent<PopupTransitionFade>();
                        });
                    Engine::Transform& panel = confirm->transform();
                    confirm->_txtHeader = Label(panel, {0, 140});
                    confirm->_txtContent = Label(panel, {0, 20});
                    confirm->_btnYes = PushButton(panel, kYesAt);
                    confirm->_btnNo = PushButton(panel, kNoAt);
                    return &confirm->gameObject();
                }};
    }
    static Engine::Text* Label(Engine::Transform& parent, Engine::Vector2 at) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("text", &parent);
        static_cast<Engine::RectTransform&>(go->transform()).SetSizeDelta({500, 80});
        static_cast<Engine::RectTransform&>(go->transform()).SetAnchoredPosition(at);
        auto* text = go->AddComponent<Engine::Text>();
        text->SetRaycastTarget(false);
        return text;
    }
    static Engine::Button* PushButton(Engine::Transform& parent, Engine::Vector2 at) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("button", &parent);
        go->SetLayer(Engine::kUILayer);
        static_cast<Engine::RectTransform&>(go->transform()).SetSizeDelta({200, 100});
        static_cast<Engine::RectTransform&>(go->transform()).SetAnchoredPosition(at);
        go->AddComponent<Engine::Image>();
        return go->AddComponent<Engine::Button>();
    }

    // The result is held in a Ref, which turns false once the popup is destroyed; the tests use
    // that to tell a closed popup from an open one.
    Ref<PopupConfirm> Ask(bool dimmer = false) {
        return PopupHelper::CreateConfirm(ConfirmTemplate(dimmer), "Sure?", "Leave the design?",
                                          {&answers, &Answers::Record});
    }
    void TapAt(Engine::Vector2 canvasPoint) { input.Tap(ScreenPoint(canvasPoint)); }

    Answers answers;
};

TEST_F(PopupConfirmTest, ConstructSetsBothTexts) {
    Ref<PopupConfirm> confirm = Ask();
    EXPECT_EQ(confirm->_txtHeader->GetText(), "Sure?");
    EXPECT_EQ(confirm->_txtContent->GetText(), "Leave the design?");
}

TEST_F(PopupConfirmTest, EachWayOfAnsweringReportsOnceAndCloses) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"yes", [&] { TapAt(kYesAt); }, true},
        {"no", [&] { TapAt(kNoAt); }, false},
        {"back key", [&] { PressBack(); }, false},
        {"dimmer", [&] { TapAt(kOutsideThePanel); }, false},
    };
    for (const Case& c : cases) {
        answers.got.clear();
        Ref<PopupConfirm> confirm = Ask(true);
        // The opening has to finish first, because the buttons ignore taps until then. The second
        // wait lets the closing run to its end, so the popup is destroyed and off the stack before
        // the next case opens its own.
        StepSeconds(0.5f);
        c.answer();
        StepSeconds(0.5f);
        EXPECT_THAT(answers.got, ElementsAre(c.expected)) << c.name;
        EXPECT_FALSE(confirm) << c.name;
        EXPECT_EQ(PopupBehaviour::PopupCount(), 0) << c.name;
    }
}

TEST_F(PopupConfirmTest, ButtonsDoNothingWhileTheConfirmOpens) {
    Ref<PopupConfirm> confirm = Ask();
    StepFrames(2);
    TapAt(kYesAt);
    EXPECT_THAT(answers.got, IsEmpty());
    // Waiting past the opening shows that the early tap did not close the popup later either.
    StepSeconds(0.5f);
    EXPECT_TRUE(confirm);
}

TEST_F(PopupConfirmTest, ADimmerClickDuringTheOpeningReportsNoButLeavesItOpen) {
    Ref<PopupConfirm> confirm = Ask(true);
    StepFrames(2);
    TapAt(kOutsideThePanel);
    // The dimmer behaves unlike the buttons here: its click is answered with no at once, even
    // though the popup is still opening and stays up afterwards.
    EXPECT_THAT(answers.got, ElementsAre(false));
    StepSeconds(1);
    EXPECT_TRUE(confirm);
}

class PopupDimmerTest : public Testing::PopupTestWorld {};

TEST_F(PopupDimmerTest, TheDimmerSitsJustBehindThePopupAndFadesInOverHalfTheOpening) {
    Testing::PopupRecord under, record;
    // A popup without a dimmer lies underneath, so the order has something to get wrong: it takes
    // index 0, the dimmer 1 and the new popup 2, the last of three children.
    Open(under);
    Ref<Testing::RecordingPopup> popup =
        Open(record, [](Engine::GameObject& go) { go.AddComponent<PopupTransitionBackground>(); });
    Ref<Engine::GameObject> dimmer = popup->GetComponent<PopupTransitionBackground>()->Dimmer();
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->Name(), "BG");
    EXPECT_EQ(dimmer->Layer(), Engine::kUILayer);
    EXPECT_EQ(dimmer->transform().Parent(), popupRoot);
    EXPECT_EQ(dimmer->transform().GetSiblingIndex() + 1, popup->transform().GetSiblingIndex());
    EXPECT_EQ(popup->transform().GetSiblingIndex(), popupRoot->ChildCount() - 1);
    const auto& rect = static_cast<const Engine::RectTransform&>(dimmer->transform());
    EXPECT_EQ(rect.SizeDelta(), Engine::Vector2(2 * kScreen.x, 2 * kScreen.y));
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(0, 0));

    const auto* image = dimmer->GetComponent<Engine::Image>();
    EXPECT_EQ(image->GetColor().a, 0);
    StepSeconds(0.1f);
    EXPECT_NEAR(image->GetColor().a, 0.3f, 1e-3f) << "linear, 0.6 over 0.2 s";
    // This brings the total to 0.3 s, past the end of the 0.2 s fade, so the alpha must have
    // stopped at 0.6 instead of running on to 0.9.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.6f);
    EXPECT_EQ(image->GetColor().r, 0);

    popup->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(dimmer) << "the dimmer goes with its popup";
}

TEST_F(PopupDimmerTest, WithoutCloseOnClickTheDimmerOnlyCatchesTheClick) {
    Testing::PopupRecord record;
    Ref<Testing::RecordingPopup> popup = Open(record, [](Engine::GameObject& go) {
        // The switch is set while the panel is being built, before the popup component is added.
        // The close count is checked as well as the Ref, since a close that had merely begun would
        // already raise it.
        go.AddComponent<PopupTransitionBackground>()->_closeOnClick = false;
    });
    StepSeconds(0.5f);
    input.Tap(ScreenPoint(kOutsideThePanel));
    StepSeconds(0.5f);
    EXPECT_TRUE(popup);
    EXPECT_EQ(record.close, 0);
}

}  // namespace
