/*
 * Feeds presses and drags to a slider and compares its value, its notifications and the placement
 * of fill and handle. The constructor builds the slider's parts, connects them and records every
 * notified value in order. Tests read that record to tell a change that was announced from one
 * that was silent or absent, and clear it after their own setup where needed.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// A slider 800 units long: a track, a fill area with the fill, a handle area with a
// 60-unit handle, as sliders are usually built.
class SliderTest : public Testing::UiTestWorld {
protected:
    // The canvas is ready here although it is declared further down, because member initialisers
    // run before the constructor's body.
    SliderTest() {
        RectTransform* root = MakeRect("slider", canvas->transform(), {800, 80});
        root->gameObject().AddComponent<Image>();
        slider = root->gameObject().AddComponent<Slider>();
        RectTransform* fillArea = MakeRect("fillArea", *root, {0, 0});
        fillArea->StretchToParent();
        fill = MakeRect("fill", *fillArea, {0, 0});
        // The fill lies over the track and takes no pointer hits, so a press on it is left to the
        // track behind.
        fill->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
        RectTransform* handleArea = MakeRect("handleArea", *root, {0, 0});
        handleArea->StretchToParent();
        handle = MakeRect("handle", *handleArea, {60, 0});
        handle->SetAnchors({0, 0}, {0, 1});
        handle->gameObject().AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
    }
    // The screen point at a fraction of the slider's length.
    static Vector2 At(float fraction) { return ScreenPoint({-400 + 800 * fraction, 0}); }

    Canvas* canvas = MakeCanvas();
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    input.Tap(At(0.25f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // A quarter of 800 units. The handle's position on the next line is compared in screen pixels.
    EXPECT_FLOAT_EQ(fill->Size().x, 200) << "the fill spans the value";
    EXPECT_FLOAT_EQ(handle->Position().x, At(0.25f).x);

    input.Drag(At(0.5f), At(1.3f), 4);  // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
    EXPECT_FLOAT_EQ(values.back(), 1);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->SetValue(0.5f);
    // Setting the value above was itself notified, so the record starts afresh before the press.
    values.clear();
    input.Press(At(0.5f) + Vector2(10, 0));  // 20 units right of the handle's centre
    StepFrames(1);
    EXPECT_THAT(values, ::testing::IsEmpty());
    // The press was inside the 60-unit handle, and its offset of 20 units is kept while dragging.
    // Without that, the value would be 0.625 here, and the press alone would have made it 0.525.
    input.Move(At(0.6f) + Vector2(10, 0));
    StepFrames(1);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    input.Release(At(0.6f) + Vector2(10, 0));
    StepFrames(1);
}

TEST_F(SliderTest, SettingClampsNotifiesOnChangesOnlyAndHonoursTheRange) {
    slider->SetValue(1.5f);
    slider->SetValue(1);
    slider->SetValueWithoutNotify(0.2f);
    // The record gets 1 from the clamped 1.5 and 0 from the clamped -1. Setting 1 again changes
    // nothing, and 0.2 is set silently.
    slider->SetValue(-1);
    EXPECT_THAT(values, ElementsAre(1, 0));

    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // 0.46 of the range is 4.6, which rounds to 5, so the normalized value reads back as 0.5 and
    // not 0.46.
    slider->SetNormalizedValue(0.46f);
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    // The group sits on the slider's own object, and switching it off blocks the drag without any
    // setting on the slider.
    slider->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    input.Drag(At(0.2f), At(0.8f), 3);
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_TRUE(values.empty());
}

}  // namespace
