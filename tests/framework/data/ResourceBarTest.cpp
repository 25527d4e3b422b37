/*
 * Drives a gem bar through stepped frames and checks its number, its trigger and its pulse as the
 * stored amount changes. A test sets the amount through LResourceExtensions, builds the bar and
 * lets one frame pass so that it starts. A later change switches the trigger within the same call,
 * while the number follows over kCountDuration. Results are read from the bar's own label and
 * animator, so the whole chain from stored amount to label is covered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/LResourceBarPulse.h"
#include "framework/data/LResourceBarUI.h"
#include "framework/data/LResourceExtensions.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace LFramework;

namespace {

constexpr LResourceType kGem = LResourceType::Gem;

class ResourceBarTest : public Testing::UiTestWorld {
protected:
    ResourceBarTest() : canvas_(MakeCanvas()) {}

    // A gem bar with a label and an animated background, built as a scene builds it.
    LResourceBarUI* MakeBar(bool constructByHand = false) {
        // The batch stays open until the function returns, so the fields assigned below are all
        // set by the time it closes.
        Engine::World::LifecycleBatch batch(world());
        Engine::RectTransform* rect = MakeRect("bar", canvas_->transform(), {300, 100});
        auto* background = rect->gameObject().AddComponent<Engine::Image>();
        background->SetColor({0.5f, 0.5f, 1, 1});
        auto* pulse = rect->gameObject().AddComponent<LResourceBarPulse>();
        pulse->_graphic = background;
        auto* bar = rect->gameObject().AddComponent<LResourceBarUI>();
        bar->_type = kGem;
        bar->_constructByHand = constructByHand;
        bar->_animator = pulse;
        bar->_text =
            MakeRect("label", *rect, {300, 100})->gameObject().AddComponent<Engine::Text>();
        return bar;
    }
    static std::string Shown(const LResourceBarUI& bar) { return bar._text->GetText(); }
    static const std::string& Trigger(const LResourceBarUI& bar) {
        return bar._animator->CurrentTrigger();
    }
    static float Scale(const LResourceBarUI& bar) { return bar.transform().LocalScale().x; }

    Engine::Canvas* canvas_;
};

TEST_F(ResourceBarTest, ShowsTheAmountWhenItStarts) {
    LResourceExtensions::SetValue(kGem, 12);
    const LResourceBarUI* bar = MakeBar();
    StepFrames(1);
    EXPECT_EQ(Shown(*bar), "12");
    EXPECT_EQ(Trigger(*bar), "Idle");
}

TEST_F(ResourceBarTest, CountsUpOnRealTimeWhileTheGameIsStopped) {
    LResourceExtensions::SetValue(kGem, 10);
    const LResourceBarUI* bar = MakeBar();
    StepFrames(1);
    Engine::Time::SetTimeScale(0);

    LResourceExtensions::AddValue(kGem, 90);
    // No frame has passed since AddValue, so the bar must hear of the change and set its trigger
    // inside that call.
    EXPECT_EQ(Trigger(*bar), "Plus") << "before the count";
    StepSeconds(LResourceBarUI::kCountDuration / 2);
    EXPECT_GT(bar->ShownValue(), 10);
    EXPECT_LT(bar->ShownValue(), 100);
    EXPECT_GT(Scale(*bar), 1) << "the pulse plays on real time too";
    // Together with the first half this stops 0.05 s short of the full count; the 0.1 s step below
    // then ends 0.05 s past it.
    StepSeconds(LResourceBarUI::kCountDuration / 2 - 0.05f);
    EXPECT_EQ(Trigger(*bar), "Plus") << "still counting";

    StepSeconds(0.1f);
    EXPECT_EQ(Shown(*bar), "100");
    EXPECT_EQ(Trigger(*bar), "Idle");
    // The pulse may still be easing back when the count ends, so its scale and colour are checked
    // one pose later.
    StepSeconds(LResourceBarPulse::kPoseDuration);
    EXPECT_FLOAT_EQ(Scale(*bar), 1);
    EXPECT_EQ(bar->_animator->_graphic->GetColor(), (Engine::Color{0.5f, 0.5f, 1, 1}));
}

TEST_F(ResourceBarTest, ASpendCountsDownAndAChangeMidCountGoesOnFromTheNumberShown) {
    LResourceExtensions::SetValue(kGem, 100);
    const LResourceBarUI* bar = MakeBar();
    StepFrames(1);

    LResourceExtensions::AddValue(kGem, -60);
    EXPECT_EQ(Trigger(*bar), "Minus");
    StepSeconds(0.3f);
    const int midway = bar->ShownValue();
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 40);

    // This arrives during the count from 100 down to 40, so the bar has to turn round and count up
    // from midway.
    LResourceExtensions::SetValue(kGem, 200);
    EXPECT_EQ(Trigger(*bar), "Plus");
    StepFrames(1);
    EXPECT_GE(bar->ShownValue(), midway) << "no jump back to an older number";
    // The first count began 0.8 s and a frame ago by the end of this step. The same span, measured
    // from the second change, is enough to finish at 200 below, so a count that kept the old clock
    // would already be Idle here.
    StepSeconds(0.5f);
    EXPECT_EQ(Trigger(*bar), "Plus") << "the new count takes its full time";
    StepSeconds(0.3f);
    EXPECT_EQ(Shown(*bar), "200");
    EXPECT_EQ(Trigger(*bar), "Idle");
}

TEST_F(ResourceBarTest, ABarConstructedByHandWaitsForItsOwner) {
    LResourceExtensions::SetValue(kGem, 7);
    LResourceBarUI* bar = MakeBar(true);
    StepFrames(1);
    EXPECT_EQ(Shown(*bar), "");
    LResourceExtensions::SetValue(kGem, 8);
    EXPECT_EQ(Trigger(*bar), "Idle") << "not watching yet";

    bar->Construct();
    EXPECT_EQ(Shown(*bar), "8") << "shown at once, without a count";
    // The type is read again on each Construct call, and Free has no holder to watch, so the call
    // throws.
    bar->_type = LResourceType::Free;
    EXPECT_THROW(bar->Construct(), std::invalid_argument);
}

}  // namespace
