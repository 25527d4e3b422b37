// The two small transitions: a loading button covers the screen with the loading label
// and only then opens its scene; the quick cover grows over the screen before its icon
// pops in, drops the icon before it opens wide, and turning back midway moves on from
// where it stood.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/home/ButtonLoading.h"
#include "game/home/EasyTransition.h"
#include "tests/framework/scenes/SceneCoverWorld.h"

namespace {

using namespace Game;
using LFramework::ESceneName;

class TransitionsTest : public Testing::SceneCoverWorld {
protected:
    TransitionsTest() {
        // Scenes 0 to 4 get builders that do nothing, so opening one of them changes the active
        // build index and adds no objects that could disturb the cover.
        for (int number = 0; number < 5; ++number)
            world().scenes().Register(number, "Scene" + std::to_string(number),
                                      [](Engine::Scene&) {});
        world().scenes().LoadScene(static_cast<int>(ESceneName::Home));
        StepFrames(1);
    }
    // Tells which scene is open by its build index, the same number the ESceneName values are cast
    // to.
    int ActiveScene() { return world().scenes().GetActiveScene()->BuildIndex(); }
};

TEST_F(TransitionsTest, TheLoadingButtonCoversTheScreenWithTheLabelBeforeItOpensItsScene) {
    Engine::RectTransform* rect = MakeRect("button", MakeCanvas()->transform(), {200, 100});
    rect->gameObject().AddComponent<Engine::Image>();
    rect->gameObject().AddComponent<Engine::Button>();
    rect->gameObject().AddComponent<ButtonLoading>()->sceneName = ESceneName::Ingame;
    input.Tap(ScreenPoint({0, 0}));

    const LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
    ASSERT_NE(cover, nullptr) << "the button makes sure of the cover";
    // Half of scaleTime is too early for the scene to change; the full scaleTime stepped next
    // brings the total to 1.5 times scaleTime, past the end of the cover's growth.
    StepSeconds(cover->scaleTime * 0.5f);
    EXPECT_EQ(ActiveScene(), static_cast<int>(ESceneName::Home)) << "not yet covered";
    StepSeconds(cover->scaleTime);
    EXPECT_EQ(ActiveScene(), static_cast<int>(ESceneName::Ingame));
    EXPECT_NEAR(LabelScale(*cover), LFramework::SceneTransition::kLabelScale, 1e-4f);
}

class EasyTransitionTest : public Testing::SceneCoverWorld {
protected:
    // Builds the resting state by hand: canvas off, cover wide open, icon at scale 0. The canvas
    // starts disabled so that finding it enabled after GoIn shows that GoIn switched it on.
    EasyTransitionTest() {
        Engine::Canvas* canvas = MakeCanvas("Transition");
        canvas->SetEnabled(false);
        transition = canvas->gameObject().AddComponent<EasyTransition>();
        transition->canvas = canvas;
        transition->scaleTrans = MakeRect("Cover", canvas->transform(), {100, 100});
        transition->iconTrans = MakeRect("Icon", canvas->transform(), {100, 100});
        transition->scaleTrans->SetLocalScale({kOpen, kOpen, 1});
        transition->iconTrans->SetLocalScale({0, 0, 1});
    }
    // Scale 1 is the covered end and kOpen the open end, so going in lowers this number and going
    // out raises it.
    float Cover() const { return transition->scaleTrans->LocalScale().x; }
    float Icon() const { return transition->iconTrans->LocalScale().x; }

    static constexpr float kOpen = EasyTransition::kOpenScale;
    EasyTransition* transition = nullptr;
};

TEST_F(EasyTransitionTest, InGrowsTheCoverThenPopsTheIconOutDropsTheIconThenOpens) {
    const float t = transition->effectTime;
    transition->GoIn();
    EXPECT_TRUE(transition->canvas->Enabled());
    // Just past t the cover has arrived while the icon is still on its way; a further quarter of t
    // completes the icon, so the whole way in takes about 1.25 t.
    StepSeconds(t + 0.02f);
    EXPECT_NEAR(Cover(), 1, 1e-3f);
    EXPECT_LT(Icon(), 0.9f) << "the icon follows the cover";
    StepSeconds(t * 0.25f);
    EXPECT_NEAR(Icon(), 1, 1e-3f);

    transition->GoOut();
    // The way out runs in the reverse order: the icon is gone by 0.5 t with the cover still near
    // 1, and the cover is open by 1.5 t.
    StepSeconds(t * 0.5f);
    EXPECT_NEAR(Icon(), 0, 1e-3f);
    EXPECT_LT(Cover(), 1.5f) << "the cover waits for the icon";
    StepSeconds(t);
    EXPECT_NEAR(Cover(), kOpen, 1e-3f);
}

TEST_F(EasyTransitionTest, TurningBackMidwayMovesOnFromWhereTheCoverStood) {
    transition->GoIn();
    StepSeconds(transition->effectTime * 0.5f);
    const float midway = Cover();
    // Both bounds make sure that the turn happens well away from either end; otherwise a cover
    // that restarted from an end could pass the check below.
    ASSERT_GT(midway, 1.5f);
    ASSERT_LT(midway, kOpen - 1);
    transition->GoOut();
    StepFrames(1);
    // The bound is on one side because going out raises the scale: a jump to the covered end would
    // fall below it, while normal progress only goes up.
    EXPECT_GE(Cover(), midway - 0.5f) << "no jump";
    // 1.6 times effectTime leaves room for the icon's half and the cover's full effectTime.
    StepSeconds(transition->effectTime * 1.6f);
    EXPECT_NEAR(Cover(), kOpen, 1e-3f);
}

}  // namespace
