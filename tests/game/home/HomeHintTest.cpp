// The home screen's first hint on the home scene as the game builds it: the free-design
// button pops up, the cover darkens the map, the hand points, and nothing but the
// free-design button takes a tap while it shows.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/home/DesignButton.h"
#include "game/scenes/home/HomeLayout.h"
#include "game/tutorial/ClubDeasignHand.h"
#include "tests/game/home/HomeScene.h"

namespace {

using Game::ClubDeasignHand;

class HomeHintTest : public Testing::HomeSceneTest {
protected:
    // A new player's first home screen: the glide to the design area has begun.
    void OpenFirstHome() {
        OpenHome();
        hint = Engine::FindObjectOfType<ClubDeasignHand>();
        design = Engine::FindObjectOfType<Game::DesignButton>();
        ASSERT_TRUE(hint && design);
    }
    // The hint comes once the map has reached the design area.
    void WaitForTheHint() {
        for (int frame = 0; frame < 600 && !hint->IsPointing(); ++frame) StepFrames(1);
        ASSERT_TRUE(hint->IsPointing());
        StepSeconds(0.2f);
    }

    ClubDeasignHand* hint = nullptr;
    Game::DesignButton* design = nullptr;
};

TEST_F(HomeHintTest, WhileTheMapGlidesTheDesignButtonsAreAwayAndNothingIsDarkened) {
    OpenFirstHome();
    StepSeconds(1);
    EXPECT_FALSE(hint->IsPointing());
    EXPECT_FALSE(hint->bg->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(design->freeButton->transform().LocalScale().x, 0);
}

TEST_F(HomeHintTest, ThenItDarkensTheMapPointsAtTheFreeDesignButtonAndHoldsTheRestStill) {
    OpenFirstHome();
    WaitForTheHint();
    EXPECT_TRUE(hint->IsPointing());
    EXPECT_FLOAT_EQ(hint->bg->GetColor().a, ClubDeasignHand::kCoverAlpha);
    EXPECT_FLOAT_EQ(design->freeButton->transform().LocalScale().x, hint->buttonScale);
    EXPECT_FLOAT_EQ(design->levelButton->transform().LocalScale().x, hint->buttonScale);
    EXPECT_FLOAT_EQ(design->collectionButton->transform().LocalScale().x, hint->buttonScale);
    EXPECT_NEAR(hint->buttonScale, Game::Scenes::HomeLayout::kDesignButtonScale, 1e-6f)
        << "back to their own size";
    EXPECT_FALSE(hint->moveScript->Enabled());
    EXPECT_FALSE(hint->levelDeasign->Enabled());
    EXPECT_FALSE(hint->collection->Enabled());
    EXPECT_FALSE(hint->levelPanel->Enabled());
    EXPECT_TRUE(design->freeButton->GetComponent<Engine::BoxCollider2D>()->Enabled());

    // The level button and the panel take no tap; the map does not follow a drag.
    input.Tap(ScreenOf(*design->levelButton));
    input.Tap(ScreenOf(Panel()));
    StepSeconds(1.5f);
    EXPECT_FALSE(LevelOpened());
    const float cameraX = Scroller().transform().Position().x;
    input.Drag({400, 800}, {100, 800}, 6);
    StepSeconds(1);
    EXPECT_NEAR(Scroller().transform().Position().x, cameraX, 1e-3f);
}

}  // namespace
