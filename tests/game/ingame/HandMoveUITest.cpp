// The pickers' hint hand: one play, a restart midway, a loop, and being put away.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ingame/ui/HandMoveUI.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds a hint whose hand travels from y = -3 to y = 3, and checks the hand's position, scale and
// active state at chosen moments of a play. Time passes only through StepSeconds, so each check
// falls in a known phase.
class HandMoveUITest : public Testing::TestWorld {
protected:
    HandMoveUITest() {
        auto* root = Engine::GameObject::Create("Hint");
        auto* from = Engine::GameObject::Create("From", &root->transform());
        from->transform().SetLocalPosition({0, -3, 0});
        auto* to = Engine::GameObject::Create("To", &root->transform());
        to->transform().SetLocalPosition({0, 3, 0});
        hand = &Engine::GameObject::Create("Hand", &root->transform())->transform();
        // The hand starts hidden, so a test can see that Play is what shows it.
        hand->gameObject().SetActive(false);
        hint = root->AddComponent<Game::HandMoveUI>();
        hint->moveTrans = hand;
        hint->fromTrans = &from->transform();
        hint->toTrans = &to->transform();
        // The travel takes 1 of the 1.3 seconds of a play; the rest is growing, shrinking and two
        // short waits.
        hint->moveTime = 1;
    }

    // 0.1 s up, 0.05 s, the move, 0.05 s, 0.1 s down.
    static constexpr float kPlaySeconds = 1.3f;

    Engine::Transform* hand = nullptr;
    Game::HandMoveUI* hint = nullptr;
};

TEST_F(HandMoveUITest, OnePlayEndsAtTheFarEndAtScaleZero) {
    int completions = 0;
    hint->Play(false, [&] { ++completions; });
    EXPECT_TRUE(hand->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, -3);
    // At 0.5 s the growing, done at 0.1 s, is over and the shrinking, due at 1.2 s, has not begun,
    // so the scale is exactly 1.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 1);
    // This brings the total to 1.8 s, well past the end, so a callback fired twice would be
    // counted.
    StepSeconds(kPlaySeconds);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 3);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0);
    EXPECT_FALSE(hint->IsPlaying());
}

TEST_F(HandMoveUITest, APlayWithoutLoopOrCallbackAlsoEndsOnceAtScaleZero) {
    hint->Play(false);
    StepSeconds(kPlaySeconds + 0.1f);
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 3);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0);
}

TEST_F(HandMoveUITest, ASecondPlayRestartsFromTheNearEnd) {
    hint->Play(false);
    // The travel starts at 0.15 s, so at 0.8 s the hand is on its way.
    StepSeconds(0.8f);
    ASSERT_GT(hand->LocalPosition().y, -3);
    hint->Play(false);
    // The reset shows without a frame in between, so Play itself has to do it.
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, -3);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0);
}

TEST_F(HandMoveUITest, ALoopPlaysOnUntilPutAway) {
    hint->Play(true);
    // Three full rounds, 3.9 s, after which a single play would have ended.
    StepSeconds(3 * kPlaySeconds);
    EXPECT_TRUE(hint->IsPlaying());
    // Despite its name, this leaves the hand and the hint in place: it stops the loop, hides the
    // hand and returns it to the near end at scale zero.
    hint->AutoDestroy();
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FALSE(hand->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, -3);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0);
}

}  // namespace
