/*
 * Runs the tween shortcuts on interface components and checks their values half way, at the end
 * and after the target is gone. A test starts several tweens together, steps simulated time past
 * the longest one and compares end values exactly, so a tween has to finish on its target and not
 * merely near it.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace Engine;

namespace {

class UITweensTest : public Testing::UiTestWorld {
protected:
    Canvas* canvas = MakeCanvas();
};

TEST_F(UITweensTest, ShortcutsReachTheirEnds) {
    RectTransform* rect = MakeRect("panel", canvas->transform(), {100, 100});
    rect->SetAnchors({0, 0}, {0, 0});
    auto* image = rect->gameObject().AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    auto* group = rect->gameObject().AddComponent<CanvasGroup>();
    RectTransform* labelRect = MakeRect("label", *rect, {100, 100});
    auto* text = labelRect->gameObject().AddComponent<Text>();

    // Linear easing makes the half-way value easy to state: 0.25 of 0.5 seconds gives 150 of 300.
    // A frame moves it 10 units, so the tolerance of 3 also catches being one frame off.
    DOAnchorPos(*rect, {300, 400}, 0.5f).SetEase(Ease::Linear);
    DOSizeDelta(*rect, {48.86f, 126}, 0.5f);
    DOColor(*image, {1, 0, 0, 1}, 0.5f);
    DOFade(*group, 0, 0.5f);
    DOFillAmount(*image, 0.2f, 0.2f);
    DOFontSize(*text, 140, 0.1f);
    StepSeconds(0.25f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 150, 3) << "half way";
    // Brings the total to 0.55 seconds, just past the longest duration.
    StepSeconds(0.3f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(300, 400));
    EXPECT_EQ(rect->SizeDelta(), Vector2(48.86f, 126));
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);
    EXPECT_EQ(text->FontSize(), 140);

    DOFade(*image, 0.25f, 0.2f);
    // Only y is tweened, so x has to stay at the 300 reached before.
    DOAnchorPosY(*rect, 0, 0.2f);
    StepSeconds(0.25f);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.25f})) << "only the alpha fades";
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(300, 0));
}

TEST_F(UITweensTest, ATweenDiesWithItsTarget) {
    RectTransform* rect = MakeRect("panel", canvas->transform(), {100, 100});
    auto* image = rect->gameObject().AddComponent<Image>();
    Tween fade = DOFade(*image, 0, 1);
    Tween move = DOAnchorPosX(*rect, 500, 1);
    StepFrames(2);
    Destroy(&rect->gameObject());
    // Three or four frames are far less than the tweens' one second, so they can be inactive only
    // because their target was destroyed. One works on the image, the other on the rectangle of
    // the same object.
    StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
