/*
 * Checks how canvas groups change the buttons beneath them: whether they click, whether they catch
 * the pointer, and which alpha and tint they get. Buttons sit at the canvas centre and add to a
 * counter owned by the test, so one tap at the centre shows which of the overlapping objects
 * received it. Group state is read through the static queries for an object or through the visible
 * effect on a button. Tint checks after a state change step a frame first.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

class CanvasGroupTest : public Testing::UiTestWorld {
protected:
    // A 400 x 400 button at the canvas centre that counts its clicks.
    Button* MakeButton(const std::string& name, Transform& parent, int& clicks) {
        RectTransform* rect = MakeRect(name, parent, {400, 400});
        rect->gameObject().AddComponent<Image>();
        auto* button = rect->gameObject().AddComponent<Button>();
        // The counter is captured by reference, so it must stay alive for as long as taps can
        // reach the button.
        button->onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    void TapCentre() { input.Tap(ScreenPoint({0, 0})); }
};

TEST_F(CanvasGroupTest, NonInteractableGroupsSilenceButtonsButStillCatchThePointer) {
    Canvas* canvas = MakeCanvas();
    int lowerClicks = 0;
    int upperClicks = 0;
    MakeButton("lower", canvas->transform(), lowerClicks);
    RectTransform* popup = MakeRect("popup", canvas->transform(), {600, 600});
    auto* group = popup->gameObject().AddComponent<CanvasGroup>();
    // The popup has no graphic of its own, so what covers the lower button is this one, created
    // later and therefore on top.
    Button* upper = MakeButton("upper", *popup, upperClicks);

    group->SetInteractable(false);  // a popup that is still opening
    TapCentre();
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 0) << "the silenced button still covers the one below";
    EXPECT_FALSE(upper->IsInteractable());
    EXPECT_EQ(upper->TargetGraphic()->Tint(), upper->Colors().disabled);

    group->SetInteractable(true);
    // The tint follows the group's state during a frame update, so a frame runs before it is
    // compared.
    StepFrames(1);
    EXPECT_EQ(upper->TargetGraphic()->Tint(), upper->Colors().normal);
    TapCentre();
    EXPECT_EQ(upperClicks, 1);

    // The lower button was covered until now; with the group no longer blocking, the same tap
    // skips the upper button, whose count stays at 1.
    group->SetBlocksRaycasts(false);
    TapCentre();
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1) << "a group that does not block lets the pointer through";
}

TEST_F(CanvasGroupTest, NestedGroupsCombineUpToOneThatIgnoresItsParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect("outer", canvas->transform(), {800, 800});
    RectTransform* inner = MakeRect("inner", *outer, {600, 600});
    auto* outerGroup = outer->gameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    int clicks = 0;
    Button* button = MakeButton("button", *inner, clicks);
    const GameObject& at = button->gameObject();

    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    outerGroup->SetInteractable(false);
    // Alphas multiply along the parents: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(at), 0.2f);
    EXPECT_FALSE(CanvasGroup::InteractableAt(at))
        << "an interactable inner group does not override";
    TapCentre();
    EXPECT_EQ(clicks, 0);

    // Ignoring the parents cuts the chain at the inner group, so the outer alpha of 0.5 and its
    // disabled interaction both drop out.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(at), 0.4f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(at));
    TapCentre();
    EXPECT_EQ(clicks, 1);

    innerGroup->SetEnabled(false);  // a disabled group counts for nothing
    // The disabled group loses its ignore flag along with its alpha, so the outer group applies
    // again on its own: 0.5 and not interactable.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(at), 0.5f);
    EXPECT_FALSE(CanvasGroup::InteractableAt(at));

    // The outer group is switched back on before the tap, so nothing but the button's own setting
    // can hold the click back.
    button->SetInteractable(false);
    outerGroup->SetInteractable(true);
    TapCentre();
    EXPECT_EQ(clicks, 1) << "the button's own switch";
}

TEST_F(CanvasGroupTest, PressedButtonsShowThePressedTint) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("button", canvas->transform(), clicks);
    // Press and release are sent separately, with a frame between them, so the pressed state can
    // be observed before the click ends it.
    input.Press(ScreenPoint({0, 0}));
    StepFrames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().pressed);
    input.Release(ScreenPoint({0, 0}));
    StepFrames(1);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().normal);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
