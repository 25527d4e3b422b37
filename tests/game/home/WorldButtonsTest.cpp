// The buttons standing on the home map: a press swells the button under the finger and
// any release settles every button back to its size on the map; once the player has
// met the design buttons their sparkles show for three seconds and hide for three, one
// button after the other, and before that they never show.
#include <gtest/gtest.h>

#include "game/home/DesignButton.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

class WorldButtonsTest : public Testing::HomeSceneTest {
protected:
    static const DesignButton& Buttons() { return *Engine::FindObjectOfType<DesignButton>(); }
    static bool Sparkling(const GButton& button) {
        return button.vfx && button.vfx->gameObject().ActiveInHierarchy();
    }
};

TEST_F(WorldButtonsTest, APressSwellsTheButtonAndAnyReleaseSettlesEveryButtonBack) {
    PassGuidedDesign();
    OpenHome();
    const DesignButton& buttons = Buttons();
    const std::vector<const GButton*> all{buttons.levelButton.Get(), buttons.freeButton.Get(),
                                          buttons.collectionButton.Get(), Panel().btnSelf.Get()};
    std::vector<Engine::Vector3> onTheMap;
    for (const GButton* button : all) onTheMap.push_back(button->transform().LocalScale());

    // Pressed on the free-design button, held still.
    const Engine::Vector2 at = ScreenOf(*buttons.freeButton);
    input.Press(at);
    StepSeconds(0.3f);
    EXPECT_NEAR(buttons.freeButton->target->LocalScale().x, 1.05f, 1e-4f);
    EXPECT_NEAR(buttons.levelButton->target->LocalScale().x, 1, 1e-4f);
    // Released elsewhere: no click, and everything back as it stands on the map.
    input.Move(at + Engine::Vector2{0, 200});
    input.Release(at + Engine::Vector2{0, 200});
    StepSeconds(0.3f);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->gameObject().Name());
        EXPECT_EQ(all[i]->transform().LocalScale(), onTheMap[i]);
        EXPECT_NEAR(all[i]->target->LocalScale().x, 1, 1e-4f);
        EXPECT_NEAR(all[i]->target->LocalScale().y, 1, 1e-4f);
    }
}

TEST_F(WorldButtonsTest, TheSparklesComeAndGoOneButtonAfterTheOther) {
    PassGuidedDesign();
    OpenHome();
    const DesignButton& buttons = Buttons();
    // The home scene started 1.6 s ago: the level button's sparkles are on, the free
    // design's came on at 1 s, the collection's come on at 2 s.
    EXPECT_TRUE(Sparkling(*buttons.levelButton));
    EXPECT_TRUE(Sparkling(*buttons.freeButton));
    EXPECT_FALSE(Sparkling(*buttons.collectionButton));
    StepSeconds(0.6f);
    EXPECT_TRUE(Sparkling(*buttons.collectionButton));
    EXPECT_GT(buttons.collectionButton->vfx->ParticleCount(), 0);
    // The level button's went off at 3 s and come back at 6 s.
    StepSeconds(1);
    EXPECT_FALSE(Sparkling(*buttons.levelButton));
    StepSeconds(3);
    EXPECT_TRUE(Sparkling(*buttons.levelButton));
}

TEST_F(WorldButtonsTest, BeforeThePlayerHasMetTheButtonsTheyNeverSparkle) {
    OpenHome();
    StepSeconds(8);
    const DesignButton& buttons = Buttons();
    for (const GButton* button :
         {buttons.levelButton.Get(), buttons.freeButton.Get(), buttons.collectionButton.Get()})
        EXPECT_FALSE(Sparkling(*button)) << button->gameObject().Name();
}

}  // namespace
