// The level scene's mascot: it cheers at a right pick and frowns at a wrong one, goes
// back to idle after its reaction, blinks while idle (and through a frown), wears the
// player's mascot skin, ignores picks in the free design, and scales in and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/PuppetJson.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/ui/UIMascot.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;
using LFramework::Messenger;

namespace {

// Every clip the mascot plays keys one bone for a second; the skins are the ones the
// test content's mascots name.
nlohmann::json MascotPuppet() {
    nlohmann::json clips = nlohmann::json::object();
    for (const char* clip :
         {"fr_idle", "fr_happy", "blinkeyes_laugh", "fr_wrong", "closeeyes", "blinkyeyes"}) {
        clips[clip] = {{"duration", 1}, {"bones", {{"head", {{"y", {{0, 0}, {1, 0.1}}}}}}}};
    }
    // The names tie the sections together: the clips move head, the face slot hangs on head, and
    // both skins fill that slot. A renamed bone or slot has to change in all of them.
    return {{"name", "mascot"},
            {"bones", {{{"name", "root"}}, {{"name", "head"}, {"parent", "root"}}}},
            {"slots", {{{"name", "face"}, {"bone", "head"}, {"attachment", "face"}}}},
            {"skins", {{"red", {{"face", "red/face"}}}, {"blue", {{"face", "blue/face"}}}}},
            {"clips", clips}};
}

// Runs one mascot on the small puppet above and feeds it picks and zoom messages through the
// Messenger. Results are read from the puppet's two tracks, the body's clip on 0 and the eyes' on
// 1, from the recorded sounds and from the scale. Anything the mascot reads at its start, such as
// the mode or the mascot's id, has to be set before Build.
class UIMascotTest : public Testing::SmallContent {
protected:
    UIMascotTest() {
        std::vector<Engine::SoundGroup> groups{Testing::Group("wrong", 1, 1)};
        // Installs correct_0 to correct_2 besides wrong, so that whichever cheer is picked has a
        // sound to play.
        for (int i = 0; i < 3; ++i)
            groups.push_back(Testing::Group("correct_" + std::to_string(i), 1, 1));
        world().Service<Engine::AudioSystem>().Install({groups, {}});
        // Picks are ignored in the free design, so the level mode is the default here. A test may
        // change it before calling Build.
        GameStatic::SetGameplayType(EGameplayType::Level);
    }

    // Builds the mascot and runs its first frame.
    void Build() {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Mascot");
        auto* puppet = go->AddComponent<Engine::PuppetAnimation>();
        puppet->SetData(Engine::ParsePuppet(MascotPuppet(), "mascot.json").data);
        // Makes a 2 by 2 sprite for whatever name is asked, so the skins need no picture files.
        puppet->SetSpriteSource([](const std::string& name) {
            return Engine::Sprite::Create(Engine::Texture::Create(2, 2, name), 2);
        });
        mascot = go->AddComponent<UIMascot>();
        mascot->rectTrans = &static_cast<Engine::RectTransform&>(go->transform());
        mascot->skeletonGraphic = puppet;
        // The puppet has its data and sprites by now, so the idle clip and the skin can be applied
        // in this first frame.
        StepFrames(1);
    }

    std::string Body() const { return std::string(mascot->skeletonGraphic->CurrentAnimation(0)); }
    std::string Eyes() const { return std::string(mascot->skeletonGraphic->CurrentAnimation(1)); }
    // Lists the sounds played since the test began, so its size also shows that nothing extra was
    // heard.
    std::vector<std::string> Sounds() {
        return world().Service<Engine::AudioSystem>().Recorder()->SoundsPlayed();
    }
    static void Pick(bool right) { Messenger::Broadcast(GameEvent::SelectUIItem, right); }

    UIMascot* mascot = nullptr;
};

TEST_F(UIMascotTest, StartsIdleAndBlinksEveryThreeSeconds) {
    Build();
    EXPECT_EQ(Body(), "fr_idle");
    EXPECT_EQ(Eyes(), "blinkyeyes");
    StepSeconds(1.5f);  // the blink, played once, is over
    // Emptied by hand so that the name found below can only come from a new blink. That check
    // falls at 3.1 s, just after the second blink is due.
    mascot->skeletonGraphic->ClearTrack(1);
    StepSeconds(1.6f);
    EXPECT_EQ(Eyes(), "blinkyeyes") << "the next blink, three seconds after the first";
}

TEST_F(UIMascotTest, ARightPickCheersWithOneOfTheCorrectSoundsThenIdlesAgain) {
    Build();
    Pick(true);
    EXPECT_EQ(Body(), "fr_happy");
    EXPECT_EQ(Eyes(), "blinkeyes_laugh");
    ASSERT_EQ(Sounds().size(), 1u);
    // rfind with start 0 matches only at the front, so this accepts any of the three correct
    // sounds.
    EXPECT_EQ(Sounds()[0].rfind("correct_", 0), 0u);
    // 3.2 s is past the time of the next idle blink, so the laughing eyes show that blinking is
    // held back during the cheer.
    StepSeconds(3.2f);
    EXPECT_EQ(Eyes(), "blinkeyes_laugh") << "no blinking while cheering";
    StepSeconds(0.4f);
    EXPECT_EQ(Body(), "fr_idle");
    StepSeconds(0.2f);
    EXPECT_EQ(Eyes(), "") << "the eyes' track is cleared on the way back";
}

// The frown starts at 1 s. The blink due at 3 s still replaces the closed eyes, because a frown
// does not hold blinking back, and the body returns to idle at 3.5 s.
TEST_F(UIMascotTest, AWrongPickFrownsWhileTheBlinkGoesOn) {
    Build();
    StepSeconds(1);
    Pick(false);
    EXPECT_EQ(Body(), "fr_wrong");
    EXPECT_EQ(Eyes(), "closeeyes");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"wrong"});
    StepSeconds(2.2f);
    EXPECT_EQ(Eyes(), "blinkyeyes") << "the blink three seconds after the start";
    EXPECT_EQ(Body(), "fr_wrong");
    StepSeconds(0.4f);
    EXPECT_EQ(Body(), "fr_idle") << "2.5 s after the frown";
}

TEST_F(UIMascotTest, ARightPickDuringAFrownTakesOverWithItsLongerTimer) {
    Build();
    Pick(false);
    StepSeconds(1);
    Pick(true);
    EXPECT_EQ(Body(), "fr_happy");
    // This is 3 s after the frown began, past its own 2.5 s return. A return left running would
    // have put the body back to idle by now.
    StepSeconds(2);
    EXPECT_EQ(Body(), "fr_happy") << "the frown's return was cancelled";
    StepSeconds(1.6f);
    EXPECT_EQ(Body(), "fr_idle");
}

TEST_F(UIMascotTest, WearsTheSkinOfThePlayersMascot) {
    // Set before Build, because the skin is put on when the mascot starts.
    DataMain::SetMascotID(1);
    Build();
    EXPECT_EQ(mascot->skeletonGraphic->SkinName(), "blue");
}

TEST_F(UIMascotTest, IgnoresPicksInTheFreeDesign) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    Build();
    Pick(true);
    EXPECT_EQ(Body(), "fr_idle");
    EXPECT_TRUE(Sounds().empty());
}

// The zoom message hides the mascot within 0.15 s, whereas DoMoveOut is given 0.55 s. The check at
// 0.25 s on the way in wants more than half size, which shows that it grows gradually.
TEST_F(UIMascotTest, ShrinksAwayWhenTheSetHasZoomedAndGrowsBackIn) {
    Build();
    Messenger::Broadcast(GameEvent::ScaleNailDone, 2);
    StepSeconds(0.15f);
    EXPECT_EQ(mascot->rectTrans->LocalScale(), Engine::Vector3(0, 0, 0));
    mascot->DoMoveIn({});
    StepSeconds(0.25f);
    EXPECT_GT(mascot->rectTrans->LocalScale().x, 0.5f);
    StepSeconds(0.3f);
    EXPECT_EQ(mascot->rectTrans->LocalScale(), Engine::Vector3(1, 1, 1));
    mascot->DoMoveOut({});
    StepSeconds(0.55f);
    EXPECT_EQ(mascot->rectTrans->LocalScale(), Engine::Vector3(0, 0, 0));
}

}  // namespace
