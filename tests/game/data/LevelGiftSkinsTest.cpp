// The shipped levels' gift boxes wear the gift-box puppet's six skins, each one used.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/PuppetJson.h"
#include "game/data/LevelDataSO.h"
#include "tests/support/TestWorld.h"

namespace {

class LevelGiftSkinsTest : public Testing::TestWorld {};

TEST_F(LevelGiftSkinsTest, TheLevelsWearEverySkinOfTheGiftBox) {
    const auto levels = Game::LevelDataSO::Main();
    // Both assertions stop the test, for the loop below goes through `levels` and `gift.data` and
    // needs them loaded.
    ASSERT_TRUE(levels);
    const Engine::PuppetLoadResult gift = Engine::LoadPuppet("Art/puppets/giftbox.json");
    ASSERT_TRUE(gift.Ok()) << gift.error;
    std::set<std::string> worn;
    for (const auto& level : levels->LevelList()) {
        worn.insert(level->GiftSkin());
        // A missing skin fails here with the level's path, and the loop goes on to the remaining
        // levels.
        EXPECT_TRUE(gift.data->HasSkin(level->GiftSkin())) << level->ResourcePath();
    }
    // A skin no level wears fails as well.
    EXPECT_EQ(worn, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
}

}  // namespace
