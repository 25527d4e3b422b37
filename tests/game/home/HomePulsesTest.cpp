// The home screen's small animations: a pulse swells twice around the object's own size
// and rests; a self-hiding object hides after its time of real seconds, also while the
// game's time stands still, and hiding it first cancels that. On the home screen the
// level panel pulses while its level can be played, its gift while the level waits,
// and the panel takes over when the wait ends.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/DataMain.h"
#include "game/home/AutoScale.h"
#include "game/home/CountDownDisable.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;
using namespace std::chrono_literals;

class HomeAnimationTest : public Testing::TestWorld {};

TEST_F(HomeAnimationTest, APulseSwellsTwiceAroundTheObjectsOwnSizeAndRests) {
    auto* go = Engine::GameObject::Create("Pulsing");
    go->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* pulse = go->AddComponent<AutoScale>();
    pulse->trans = &go->transform();
    pulse->scaleTo = {1.2f, 1.2f};
    pulse->PlayAnim();
    StepSeconds(AutoScale::kGrowSeconds);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.6f, 1e-3f);
    StepSeconds(AutoScale::kShrinkSeconds);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.5f, 1e-3f);
    StepSeconds(AutoScale::kGrowSeconds);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.6f, 1e-3f);
    StepSeconds(AutoScale::kShrinkSeconds + AutoScale::kRestSeconds / 2);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.5f, 1e-3f) << "resting";
    StepSeconds(AutoScale::kRestSeconds / 2 + AutoScale::kGrowSeconds);
    EXPECT_NEAR(go->transform().LocalScale().x, 0.6f, 1e-3f) << "and again";
    StepSeconds(0.1f);
    pulse->Stop();
    EXPECT_FALSE(pulse->Playing());
    EXPECT_NEAR(go->transform().LocalScale().x, 0.5f, 1e-6f);
}

TEST_F(HomeAnimationTest, ASelfHidingObjectCountsRealTimeAndHidingItCancels) {
    auto* go = Engine::GameObject::Create("Burst");
    go->SetActive(false);
    go->AddComponent<CountDownDisable>()->time = 1;
    Engine::Time::SetTimeScale(0);
    go->SetActive(true);
    StepSeconds(0.9f);
    EXPECT_TRUE(go->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(go->ActiveSelf()) << "the stopped game time does not hold it";

    go->SetActive(true);
    StepSeconds(0.5f);
    go->SetActive(false);
    go->SetActive(true);
    StepSeconds(0.9f);
    EXPECT_TRUE(go->ActiveSelf()) << "shown again, it counts from then";
    StepSeconds(0.2f);
    EXPECT_FALSE(go->ActiveSelf());
}

class LevelPanelPulseTest : public Testing::HomeSceneTest {};

TEST_F(LevelPanelPulseTest, ThePanelPulsesWhenPlayableAndItsGiftWhileTheLevelWaits) {
    // The wait is counted from the wall clock when the home opens, and opening it can take
    // seconds on a loaded machine: leave ten minutes, then let the game's clock run a
    // minute a frame so the wait still ends within the test.
    constexpr int kLeft = 600;
    PassGuidedDesign();
    const auto& levels = LevelDataSO::Main()->LevelList();
    int waiting = 0;
    while (levels[static_cast<std::size_t>(waiting)]->TotalSecondToUnlock() <= kLeft) ++waiting;
    DataMain::SetCurrentLevel(waiting);
    // Finished so long ago that some seconds of the wait are left.
    const int wait = levels[static_cast<std::size_t>(waiting)]->TotalSecondToUnlock();
    DataMain::SetLastFinishLevelTime(UtcNow() - std::chrono::seconds(wait - kLeft));
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
    StepFrames(3);
    ASSERT_TRUE(Panel().levelTimer->LockByTime());
    EXPECT_TRUE(Panel().autoScaleFree->Playing());
    EXPECT_FALSE(Panel().autoScaleLevel->Playing());
    Engine::Time::SetTimeScale(60 * 60);
    for (int frame = 0; frame < kLeft / 60 + 2 && Panel().levelTimer->LockByTime(); ++frame)
        StepFrames(1);
    Engine::Time::SetTimeScale(1);
    ASSERT_FALSE(Panel().levelTimer->LockByTime());
    EXPECT_FALSE(Panel().autoScaleFree->Playing());
    EXPECT_TRUE(Panel().autoScaleLevel->Playing());

    DataMain::SetCurrentLevel(0);
    OpenHome();
    EXPECT_TRUE(Panel().autoScaleLevel->Playing());
    EXPECT_FALSE(Panel().autoScaleFree->Playing());
}

}  // namespace
