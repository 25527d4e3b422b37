// The mascot on the home map, driven through the screen: it wears the stored mascot and
// comes in waving; a tap while it waves only sounds, a tap while it idles makes it wave
// and laugh again; a player who has not met the design buttons sees it pop in, cheer and
// point at the design button once the map's first walk is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/audio/LAudioManager.h"
#include "tests/game/home/HomePopups.h"

namespace {

using namespace Game;

class HomeMascotTest : public Testing::HomePopupsTest {
protected:
    void ForgetSounds() { world().Service<Engine::AudioSystem>().Recorder()->Clear(); }
};

class HomeMascotSkin : public Testing::HomePopupsTest,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(HomeMascotSkin, WearsTheStoredMascotAndComesInWaving) {
    PassGuidedDesign();
    DataMain::SetMascotID(GetParam().first);
    OpenHome();
    EXPECT_EQ(Mascot().skeletonAnimation->SkinName(), GetParam().second);
    EXPECT_EQ(Mascot().transform().LocalScale().x, 1);
    EXPECT_EQ(Mascot().MascotState(), EMascotState::Wave);
    EXPECT_EQ(Mascot().skeletonAnimation->CurrentAnimation(0), HomeMascot::kWaving);
}

INSTANTIATE_TEST_SUITE_P(RedAndBlue, HomeMascotSkin,
                         ::testing::Values(std::pair{0, "Red"}, std::pair{1, "Blue"}));

TEST_F(HomeMascotTest, TappingTheWavingMascotPlaysOnlyTheSound) {
    PassGuidedDesign();
    OpenHome();
    ASSERT_EQ(Mascot().MascotState(), EMascotState::Wave);
    ForgetSounds();
    input.Tap(ScreenOf(Mascot()));
    EXPECT_EQ(Sounds(),
              std::vector<std::string>{std::string(LFramework::LAudioManager::tap_kitty)});
    // The wave that was playing ends when it would have: it did not start again.
    StepSeconds(HomeMascot::kWaveSeconds - 1.6f + 0.1f);
    EXPECT_EQ(Mascot().MascotState(), EMascotState::Idle);
    EXPECT_EQ(Mascot().skeletonAnimation->CurrentAnimation(0), HomeMascot::kIdle);
}

TEST_F(HomeMascotTest, TappingTheIdleMascotMakesItWaveAndLaughAgain) {
    PassGuidedDesign();
    OpenHome();
    StepSeconds(1);
    ASSERT_EQ(Mascot().MascotState(), EMascotState::Idle);
    ForgetSounds();
    input.Tap(ScreenOf(Mascot()));
    EXPECT_EQ(Sounds(),
              std::vector<std::string>{std::string(LFramework::LAudioManager::tap_kitty)});
    EXPECT_EQ(Mascot().MascotState(), EMascotState::Wave);
    EXPECT_EQ(Mascot().skeletonAnimation->CurrentAnimation(0), HomeMascot::kWaving);
    EXPECT_EQ(Mascot().skeletonAnimation->CurrentAnimation(1), HomeMascot::kLaugh);
    StepSeconds(HomeMascot::kWaveSeconds + 0.1f);
    EXPECT_EQ(Mascot().MascotState(), EMascotState::Idle);
}

TEST_F(HomeMascotTest, AFirstTimePlayerSeesItPopInAfterTheMapsFirstWalkAndPointAtTheDesignButton) {
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
    StepFrames(2);
    int pointed = 0;
    Mascot().clubDeasignHand = [&pointed] { ++pointed; };
    EXPECT_EQ(Mascot().transform().LocalScale().x, 0);
    // The screen uncovers after a second, then the map walks to its first map and back.
    StepSeconds(HomeGameManager::kUncoverDelaySeconds + 1.5f);
    EXPECT_EQ(Mascot().transform().LocalScale().x, 0);
    ForgetSounds();
    StepSeconds(0.9f);
    EXPECT_EQ(Mascot().transform().LocalScale().x, 1);
    EXPECT_EQ(Mascot().MascotState(), EMascotState::Wave);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "correct_0"), sounds.end());
    EXPECT_EQ(pointed, 0);
    StepSeconds(HomeMascot::kHandDelaySeconds);
    EXPECT_EQ(pointed, 1);
}

}  // namespace
