// The input router: taps on nails through the 2D hit test (one nail a tap, where targets
// overlap the nearest), releases over the interface,
// the fill check of the level mode, the drawing sound and glow, the brush cap; the step
// effects from the pool and the camera flash.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/FlashImage.h"
#include "tests/game/ingame/IngameScene.h"

using namespace Game;
using Engine::AudioCallKind;
using Strings = std::vector<std::string>;

namespace {

// Taps go in as screen points through `input`, and their outcome is read back from the lines in
// `bus`, the driver's state and the recorded audio calls, so each routing test covers the way from
// finger to game message.
class InputRoutingTest : public Testing::IngameScene {
protected:
    // A button-sized interface image over the middle of the screen, where nail 2 lies.
    void CoverTheMiddleWithAButton() {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->SetLayer(Engine::kUILayer);
        go->AddComponent<Engine::CanvasScaler>();
        go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        auto* button =
            Engine::GameObject::Create<Engine::RectTransform>("Button", &go->transform());
        button->SetLayer(Engine::kUILayer);
        // The size leaves the screen corner free; the fill test later taps at (5, 5) to get past
        // the button.
        static_cast<Engine::RectTransform&>(button->transform()).SetSizeDelta({300, 300});
        button->AddComponent<Engine::Image>();
        // One frame passes before the caller taps, so the new canvas and button have been through
        // an update when the first ray is cast.
        StepFrames(1);
    }
    static constexpr Engine::Vector2 kScreenMiddle{270, 480};
    // The pointer is dereferenced unchecked, so the world's audio has to run on the recording
    // backend. Counts taken from it are running totals, not calls since the last look.
    Engine::RecordingAudioBackend& Recorder() {
        return *world().Service<Engine::AudioSystem>().Recorder();
    }
};

TEST_F(InputRoutingTest, ATapOnANailSelectsItAndOnlyIt) {
    StartLevel();
    Tap(*HandNail(3).nail);
    EXPECT_EQ(bus.Of("SelectNail"), (Strings{"SelectNail(3)"}));
}

TEST_F(InputRoutingTest, WhereTwoTargetsOverlapATapSelectsOnlyTheNailNearestTheFinger) {
    StartLevel();
    // Nail 2's target reaches well over nail 3's (they stand one unit apart).
    HandNail(2).nail->colliderSelf->SetSize({2.4f, 1.6f});
    // A point of the way from nail 2 to nail 3, where the set stands now.
    const auto tapAt = [&](float t) {
        const Engine::Vector3 two = HandNail(2).nail->transform().Position();
        const Engine::Vector3 three = HandNail(3).nail->transform().Position();
        const Engine::Vector3 at = cam->WorldToScreenPoint(two + (three - two) * t);
        input.Tap({at.x, at.y});
    };
    // About 0.8 units from nail 2 and 0.2 from nail 3: still inside nail 2's widened target, whose
    // half width is 1.2, yet nearer nail 3. Both are hit and the distance decides.
    tapAt(0.8f);
    EXPECT_EQ(bus.Of("SelectNail"), (Strings{"SelectNail(3)"}));
    EXPECT_EQ(HandNail(2).nail->WorkingState(), EWorkingState::None);
    EXPECT_EQ(HandNail(3).nail->WorkingState(), EWorkingState::Working);

    // The first tap left nail 3 at work. Going back to Pause lets another nail be picked, and
    // clearing the log leaves the second tap's lines alone in it.
    driver->SetIngameState(EIngameState::Pause);
    StepSeconds(1);
    bus.lines.clear();
    // Now 0.4 from nail 2 against 0.6 from nail 3, so the choice flips. Without this half, a
    // router that favoured nail 3 for some other reason would pass.
    tapAt(0.4f);
    EXPECT_EQ(bus.Of("SelectNail"), (Strings{"SelectNail(2)"}));
    EXPECT_EQ(HandNail(3).nail->WorkingState(), EWorkingState::None);
}

TEST_F(InputRoutingTest, AReleaseOverTheInterfaceNeitherTapsNorChecksTheFill) {
    StartLevel();
    CoverTheMiddleWithAButton();
    Tap(*HandNail(2).nail);
    EXPECT_TRUE(bus.Of("SelectNail").empty()) << "the button takes the tap";

    // The nail is selected through the driver because the tests need a painted nail in the drawing
    // step, whatever the button covers.
    driver->SelectNail(1);
    StepSeconds(0.5f);
    // The nail is fully painted, so a fill check would pass if it ran. Staying in Drawing then
    // proves that no check took place, not that one failed.
    PaintAll(HandNail(1), kRed);
    input.Tap(kScreenMiddle);
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing) << "no fill check over a button";
    EXPECT_EQ(Recorder().Count(AudioCallKind::StopSound, "draw_nail"), 1)
        << "the drawing sound still stops";
    input.Tap({5, 5});
    EXPECT_EQ(driver->IngameState(), EIngameState::Icon) << "beside the button it is checked";
}

TEST_F(InputRoutingTest, ALockedInputTapsNothingAndOtherLayersAreNotHit) {
    StartLevel();
    LFramework::Messenger::Broadcast(GameEvent::LockInput, true);
    Tap(*HandNail(3).nail);
    EXPECT_TRUE(bus.Of("SelectNail").empty());
    // Unlocked again before the layer checks, or the lock would explain their empty log.
    LFramework::Messenger::Broadcast(GameEvent::LockInput, false);

    // The cast now sees layer 8 alone, while the nail is still on its own layer. Moving just that
    // nail to layer 8 afterwards makes the same tap work, so the mask is what decides.
    handEvent->raycastLayer = Engine::LayerBit(8);
    Tap(*HandNail(3).nail);
    EXPECT_TRUE(bus.Of("SelectNail").empty()) << "the nails are not on the cast's layers";
    HandNail(3).nail->gameObject().SetLayer(8);
    Tap(*HandNail(3).nail);
    EXPECT_EQ(bus.Of("SelectNail"), (Strings{"SelectNail(3)"}));
}

TEST_F(InputRoutingTest, TheFreeDesignNeverChecksTheFill) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    StartLevel();
    driver->SelectNail(3);
    driver->SetIngameState(EIngameState::Drawing);
    StepSeconds(0.5f);
    // The paint is complete, and in the level mode a tap in this corner moves such a nail on.
    // Remaining in Drawing is therefore due to the mode.
    PaintAll(HandNail(3), kRed);
    input.Tap({5, 5});
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing);
}

TEST_F(InputRoutingTest, AStrokeWhileDrawingPlaysTheSoundAndShowsTheGlow) {
    StartLevel();
    input.Press({5, 5});
    StepFrames(1);
    EXPECT_FALSE(glow->ActiveSelf()) << "no glow outside the drawing step";
    input.Release({5, 5});
    StepFrames(1);
    EXPECT_EQ(Recorder().Count(AudioCallKind::PlaySound, "draw_nail"), 0);

    driver->SelectNail(2);
    // The drawing step is reached within this half second; from then on the same press in the
    // corner brings both sound and glow.
    StepSeconds(0.5f);
    input.Press({5, 5});
    StepFrames(1);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_EQ(Recorder().Count(AudioCallKind::PlaySound, "draw_nail"), 1);
    input.Release({5, 5});
    StepFrames(1);
    EXPECT_FALSE(glow->ActiveSelf());
    // Two releases have happened but one stop is counted: the release before the drawing step sent
    // none.
    EXPECT_EQ(Recorder().Count(AudioCallKind::StopSound, "draw_nail"), 1);
}

TEST_F(InputRoutingTest, TheBrushCapComesDownWhereAStrokeEndsUnlessErasingOrShown) {
    StartLevel();
    driver->SelectNail(2);
    StepSeconds(0.5f);
    input.Tap({40, 60});
    EXPECT_EQ(cap->handUps, (std::vector<Engine::Vector2>{{40, 60}}));
    // From here the list must stay at the one entry of the first tap, as its size is a total.
    cap->showing = true;
    input.Tap({40, 60});
    EXPECT_EQ(cap->handUps.size(), 1u) << "already showing";
    // Cleared first, so that the eraser alone can account for the missing cap in the next tap.
    cap->showing = false;
    LFramework::Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Eraser);
    EXPECT_EQ(handEvent->BrushType(), EBrushType::Eraser);
    input.Tap({40, 60});
    EXPECT_EQ(cap->handUps.size(), 1u) << "the eraser has no cap";
}

TEST_F(InputRoutingTest, EffectsComeFromThePoolAtTheirPlace) {
    Build();
    Engine::GameObject* blink = vfx->ShowVFX(EVFXName::HandDownBlink, {1, 2, 0}, nullptr);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->Name(), "Blink");
    EXPECT_EQ(blink->transform().Position(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(blink->transform().Parent(), nullptr) << "no parent: the scene root";
    EXPECT_TRUE(pool->IsSpawned(&blink->transform()));

    Engine::Transform& parent = HandNail(0).nail->transform();
    Engine::GameObject* twinkle = vfx->ShowVFX(EVFXName::FinishStepTwinkle, {0, 0, 0}, &parent);
    ASSERT_NE(twinkle, nullptr);
    EXPECT_EQ(twinkle->Name(), "Twinkle");
    EXPECT_EQ(twinkle->transform().Parent(), &parent);
    // No effect answers to the value 2, and the caller gets null, so a result has to be checked
    // before use.
    EXPECT_EQ(vfx->ShowVFX(static_cast<EVFXName>(2), {0, 0, 0}, nullptr), nullptr);
}

TEST_F(InputRoutingTest, AFlashRisesHoldsAndFallsAndASecondOneStartsWhereTheFirstIs) {
    Build();
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Flash");
    auto* flash = go->AddComponent<FlashImage>();
    flash->bg = go->AddComponent<Engine::Image>();
    flash->bg->SetColor({1, 1, 1, 0});
    flash->DoFlash();
    StepSeconds(0.2f);
    EXPECT_NEAR(flash->bg->GetColor().a, 1, 1e-3f);
    StepSeconds(0.1f);
    EXPECT_NEAR(flash->bg->GetColor().a, 1, 1e-3f) << "held";
    // By now 0.4 s have passed and the fall is under way. The bounds are wide because the exact
    // alpha depends on where the frames land.
    StepSeconds(0.1f);
    const float midway = flash->bg->GetColor().a;
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.95f);
    flash->DoFlash();
    StepFrames(1);
    // A flash that restarted from alpha 0 would be below `midway` after a single frame.
    EXPECT_GT(flash->bg->GetColor().a, midway) << "rising again from where it was";
    StepSeconds(0.6f);
    EXPECT_NEAR(flash->bg->GetColor().a, 0, 1e-3f);
    // The flash animates alpha alone; the image's colour is left as it was set.
    EXPECT_EQ(flash->bg->GetColor().r, 1);
}

}  // namespace
