// Placing the sticker and the icon of a level nail: the start position, choosing, the
// gesture through injected mouse input (drag, wheel pinch, right-button twist), the
// acceptance that moves the nail on, the decal dropped off the nail, the guided design's
// placement, the icon slots and the free design's frozen copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataMain.h"
#include "game/scenes/ingame/DecalBuilders.h"
#include "tests/game/ingame/IngameScene.h"

namespace {

using Game::EIngameState;
using Game::EWorkState;
using LFramework::Messenger;

// One size goes to both the renderer and the input system, so a pixel from WorldToScreenPoint
// names the same spot as a pixel of injected input.
constexpr int kScreenWidth = 540, kScreenHeight = 960;

// Shared ground for the decal tests: the constructor prepares pictures and a level whose nail 1
// wants one sticker and one icon, and the helpers bring the scene to that nail and handle its
// decals. Tests choose a decal by broadcasting a pick, move it with injected input and read the
// outcome from the driver's state, the step's work state and the decal's transform. Level data has
// to be in place before StartLevel, and a nail has to be selected and painted before its sticker
// step opens.
class DecalPlacingTest : public Testing::IngameScene {
protected:
    DecalPlacingTest() {
        world().Service<Engine::RenderService>().SetScreenSize(kScreenWidth, kScreenHeight);
        world().Service<Engine::InputSystem>().SetScreen(kScreenWidth, kScreenHeight, 160);
        // A 1 x 2 nail mask and 1 x 1 decal pictures (100 texels per unit).
        AddPicture("mask/nail", 100, 200);
        AddPicture("sticker/s0", 100, 100);
        // The second sticker exists so that a test can pick a wrong one.
        AddPicture("sticker/s1", 100, 100);
        // Nail 1 wants sticker 0 above its centre, then icon 1 below it.
        auto& nail = level["nailLevelInfors"][1];
        nail["stickerID"] = 0;
        // Placement takes the turn first, then x, y and the scale: turned by -20 degrees, centred
        // at (0.1, 0.3), scaled to 0.55.
        nail["stickerInfor"] = Testing::Placement(-20, 0.1, 0.3, 0.55);
        nail["iconID"] = 1;
        // No turn is wanted here, so the icon can be accepted without a twist.
        nail["iconInfor"] = Testing::Placement(0, 0, -0.4, 0.3);
        Write();
        realDecals = true;
    }

    // Level started, the sticker hint done, nail 1 zoomed in.
    void StartOnNail1() {
        // The tests of a new player's first pick don't use this helper, because they need the
        // sticker hint to be still open.
        StartLevel();
        Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::Sticker);
        Select(1);
        StepSeconds(0.5f);
    }
    // Painted: nail 1 enters its sticker step.
    void PaintNail1() {
        PaintAndLift(HandNail(1));
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        ASSERT_EQ(driver->IngameState(), EIngameState::Sticker);
    }

    Game::Nail& Nail1() { return *HandNail(1).nail; }
    // The cast is unchecked: it relies on the nail holding exactly this type. The nail is looked
    // up anew on each call.
    Game::StickerUI& Sticker() { return static_cast<Game::StickerUI&>(*Nail1().StickerUI()); }
    Game::IconsUI& Icons() { return static_cast<Game::IconsUI&>(*Nail1().IconsUI()); }

    Engine::Vector2 Screen(const Engine::Component& c) const {
        // The depth in z is dropped, as input positions are flat pixels.
        const Engine::Vector3 at = cam->WorldToScreenPoint(c.transform().Position());
        return {at.x, at.y};
    }
    // Drags the decal's centre onto the target's, then sizes it with the wheel and turns
    // it with the right button about that point, each a gesture of its own.
    void Handle(const Game::StickerPiece& piece, float wheelNotches, float twistPixels) {
        // With the decal's centre on this point, the wheel and the twist work about that centre
        // and leave its position alone. A zero argument leaves its gesture out, so Handle(sticker,
        // 0, 0) only drags. A later call on the same decal starts with a drag that goes nowhere,
        // since the decal already lies on its target.
        const Engine::Vector2 target = Screen(*piece.rightStickerItem);
        input.Drag(Screen(*piece.uiItem), target, 5);
        if (wheelNotches != 0) {
            input.Move(target);
            input.Wheel(wheelNotches);
            // The wheel has no button to release, so frames are run here to have the pinch dealt
            // with before the caller checks the state.
            StepFrames(2);
        }
        // The twist turns half a degree per pixel: 40 pixels give 20 degrees, 180 give 90.
        if (twistPixels != 0)
            input.Drag(target, target + Engine::Vector2{twistPixels, 0}, 4,
                       Engine::MouseButton::Right);
    }
};

// Acceptance needs the right picture, position, size and turn together. Each Handle call puts one
// more of them right, so the state has to stay at Sticker until the last.
TEST_F(DecalPlacingTest, StickerAndIconPlacedByDragPinchAndTwistFinishTheNail) {
    StartOnNail1();
    PaintNail1();
    Game::StickerPiece& sticker = Sticker().piece;
    EXPECT_EQ(Sticker().WorkState(), EWorkState::Working);
    EXPECT_TRUE(sticker.uiItem->gameObject().ActiveInHierarchy());

    // No frame is stepped before the checks, so the broadcast has to reach the sticker step at
    // once.
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 0);
    EXPECT_TRUE(Sticker().SelectRight());
    EXPECT_EQ(sticker.uiItem->Sprite()->Name(), "sticker/s0");
    // The target lies above the centre, so the decal starts below it.
    EXPECT_NEAR(sticker.uiItem->transform().LocalPosition().y, -Game::StickerPiece::kStartOffsetY,
                1e-6f);

    // On target but too large: not yet. Pinched to size, but the target is turned by -20.
    Handle(sticker, 0, 0);
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker);
    Handle(sticker, -4, 0);
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker);
    // 40 pixels rightwards turns it clockwise by 20 degrees: read as 340, compared as -20.
    Handle(sticker, 0, 40);
    EXPECT_EQ(driver->IngameState(), EIngameState::Icon);
    EXPECT_EQ(Sticker().WorkState(), EWorkState::Done);
    // The dragged decal gives way to the item at the target, which then shows with its lower
    // renderer off and its upper one in plain white.
    EXPECT_FALSE(sticker.uiItem->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(sticker.rightStickerItem->belowRenderer->Enabled());
    EXPECT_EQ(sticker.rightStickerItem->upRenderer->GetColor(), Engine::Color::White());
    // With the gesture off, later input can no longer move the accepted decal.
    EXPECT_FALSE(sticker.uiItem->gesture->Enabled());

    Game::StickerPiece& icon = Icons().pieces[0];
    Messenger::Broadcast(Game::GameEvent::SelectIcon, 1);
    // The icon's target lies below the centre, so it starts above.
    EXPECT_NEAR(icon.uiItem->transform().LocalPosition().y, Game::StickerPiece::kStartOffsetY,
                1e-6f);
    // Drag and pinch are enough, because the icon's wanted turn is 0.
    Handle(icon, -4, 0);
    EXPECT_EQ(Icons().WorkState(), EWorkState::Done);
    // The icon is the nail's last step, so accepting it finishes the nail as well as the step.
    EXPECT_EQ(driver->IngameState(), EIngameState::Finish);
    EXPECT_EQ(Nail1().CurrentStepState(), Game::ENailStepState::Done);
    // The values are strings; a number 1 would not compare equal to "1".
    EXPECT_EQ(LastAnalytics("finish_nail"),
              (nlohmann::ordered_json{{"level", "0"}, {"zt_id", "1"}}));
}

// Covers two refusals with different outcomes: a wrong sticker on the target keeps its picture,
// while a decal dropped outside the nail loses it.
TEST_F(DecalPlacingTest, WrongStickerOnTargetStaysAndADecalDroppedOffTheNailIsCleared) {
    StartOnNail1();
    PaintNail1();
    Game::StickerPiece& sticker = Sticker().piece;
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 1);
    EXPECT_FALSE(Sticker().SelectRight());
    // Size and turn are set straight to the target's 0.55 and -20, so once the drag has put the
    // decal on the spot, only the picture is wrong.
    sticker.uiItem->transform().SetLocalScale({0.55f, 0.55f, 1});
    sticker.uiItem->transform().SetLocalEulerAngles({0, 0, -20});
    Handle(sticker, 0, 0);
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker) << "a wrong sticker is never accepted";
    EXPECT_EQ(sticker.uiItem->Sprite()->Name(), "sticker/s1") << "and may stay where it is";

    // The right one, dragged well clear of the 1 x 2 nail (in nail widths).
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 0);
    ASSERT_TRUE(Sticker().SelectRight());
    const Engine::Vector2 from = Screen(*sticker.uiItem);
    // The nail is 1 wide, so its edge lies about 0.5 from the centre and a local x of 2 is far
    // outside it.
    const Engine::Vector3 away = Nail1().transform().TransformPoint({2, 0, 0});
    const Engine::Vector3 to = cam->WorldToScreenPoint(away);
    input.Drag(from, {to.x, to.y}, 5);
    // The bound is 1.8 rather than 2 to leave some slack for the drag; it is still well off the
    // nail.
    EXPECT_GT(sticker.uiItem->transform().LocalPosition().x, 1.8f);
    // The decal stays where it was dropped and only its picture is taken away, which undoes the
    // choice too.
    EXPECT_EQ(sticker.uiItem->Sprite(), nullptr);
    EXPECT_FALSE(Sticker().SelectRight()) << "even the target sticker must be chosen again";
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker);
}

TEST_F(DecalPlacingTest, APressOnTheInterfaceLeavesTheDecalAlone) {
    StartOnNail1();
    PaintNail1();
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 0);
    // A control in the middle of the screen, inside the decal's wide touch area.
    auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->SetLayer(Engine::kUILayer);
    canvas->AddComponent<Engine::CanvasScaler>();
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    // The control is centred on the screen. At one pixel per canvas unit it reaches 150 pixels
    // each way from the middle.
    auto* button =
        Engine::GameObject::Create<Engine::RectTransform>("Button", &canvas->transform());
    button->SetLayer(Engine::kUILayer);
    static_cast<Engine::RectTransform&>(button->transform()).SetSizeDelta({300, 300});
    // The raycaster needs a graphic to hit; a bare rectangle would not stop the press.
    button->AddComponent<Engine::Image>();
    // A frame runs so that the new canvas is in effect before the first press.
    StepFrames(1);

    const Engine::Transform& decal = Sticker().piece.uiItem->transform();
    // This is a copy, while decal is a live reference, so comparing the two shows any movement.
    const Engine::Vector3 before = decal.Position();
    const Engine::Vector2 middle{kScreenWidth / 2.0f, kScreenHeight / 2.0f};
    // The whole 60 pixel drag stays on the control, and the comparison after it is exact: the
    // decal may not move at all.
    input.Drag(middle, middle + Engine::Vector2{60, 0}, 3);
    EXPECT_EQ(decal.Position(), before);
    // The same drag 200 pixels higher starts past the control's edge at 150, which proves that the
    // control, and not the place or the length of the drag, held the decal still.
    input.Drag(middle + Engine::Vector2{0, 200}, middle + Engine::Vector2{60, 200}, 3);
    EXPECT_GT(decal.Position().x, before.x + 0.1f) << "beside the control the decal follows";
}

// A twist that starts beside the decal, still in its wide touch area, turns it where it
// lies: with the right button, and with two fingers whose centre is beside it.
class DecalTwistTest : public DecalPlacingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DecalTwistTest, ATwistBesideTheDecalTurnsItWhereItLies) {
    // True runs the two-finger twist, false the right-button one; both have to end with the same
    // result.
    const bool fingers = GetParam();
    StartOnNail1();
    PaintNail1();
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 0);
    const Game::StickerUIItem& decal = *Sticker().piece.uiItem;
    const Engine::Vector3 before = decal.transform().LocalPosition();
    // 150 pixels to the right of the decal's centre, so a turn about the pointer instead of the
    // decal would shift its position.
    const Engine::Vector2 beside = Screen(decal) + Engine::Vector2{150, 0};
    if (fingers) {
        // Both fingers 60 pixels from their centre, turned a quarter round it.
        using Engine::TouchPhase;
        input.Finger(1, TouchPhase::Began, beside + Engine::Vector2{-60, 0});
        input.Finger(2, TouchPhase::Began, beside + Engine::Vector2{60, 0});
        // Both fingers are down for a frame before they move, so the twist starts from a level
        // arm.
        StepFrames(1);
        for (int step = 1; step <= 6; ++step) {
            // Six steps of 15 degrees make 90. The angle is negative for a clockwise turn: the
            // first step puts the arm at about (58, -15.5), the last at (0, -60).
            const float a = -15.0f * static_cast<float>(step) * Engine::kDeg2Rad;
            const Engine::Vector2 arm{60 * std::cos(a), 60 * std::sin(a)};
            // The fingers stay opposite each other, so their centre and their distance of 120
            // pixels don't change. The gesture holds neither a drag nor a pinch, only a turn.
            input.Finger(1, TouchPhase::Moved, beside - arm);
            input.Finger(2, TouchPhase::Moved, beside + arm);
            StepFrames(1);
        }
        // The lift happens where the last step left each finger: minus the arm (0, -60) is (0, 60)
        // for finger 1.
        input.Finger(1, TouchPhase::Ended, beside + Engine::Vector2{0, 60});
        input.Finger(2, TouchPhase::Ended, beside - Engine::Vector2{0, 60});
        StepFrames(2);
    } else {
        // 180 pixels rightwards: 90 degrees clockwise.
        input.Drag(beside, beside + Engine::Vector2{180, 0}, 6, Engine::MouseButton::Right);
    }
    EXPECT_NEAR(glm::distance(decal.transform().LocalPosition(), before), 0, 1e-3f);
    // An angle of 270 is normalized to -90, and the absolute value then matches 90.
    EXPECT_NEAR(std::abs(Engine::NormalizeAngle180(decal.transform().LocalEulerAngles().z)), 90,
                0.5f);
    // A decal left off the nail loses its picture, so a kept one shows that the twist did not
    // count as a drop outside.
    EXPECT_NE(decal.Sprite(), nullptr) << "still on the nail";
}

// The last argument names the two runs. Such names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(MouseAndFingers, DecalTwistTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "TwoFingers" : "RightButton");
});

TEST_F(DecalPlacingTest, DoneIsFinalAndKeepsTheGestureOff) {
    StartOnNail1();
    PaintNail1();
    Game::StickerUI& sticker = Sticker();
    // Done is set directly, without a placement, so only the rule on states is tested: a later
    // Working is ignored and must not switch the gesture on again.
    sticker.SetWorkState(EWorkState::Done);
    sticker.SetWorkState(EWorkState::Working);
    EXPECT_EQ(sticker.WorkState(), EWorkState::Done);
    EXPECT_FALSE(sticker.piece.uiItem->gesture->Enabled());
}

// A new player's guided design supplies the decal's start placement in place of the usual offset
// from the centre. Its record has to be stored before the level starts.
TEST_F(DecalPlacingTest, GuidedDesignPlacesTheDecalAndItsFirstPickCanBeGrabbed) {
    // The guided design's record for nail 1.
    Put("SingletonAssets/Game.TutorialInforSO.json",
        nlohmann::json{
            {"tutorialInfors",
             {{{"id", 1},
               {"tutotialPosition", "Nail1"},
               {"tutorialSteps",
                {{{"tutorialName", "Sticker"}, {"showFinish", false}, {"delayFinishTime", 0}}}},
               {"paintType", "Glossy"},
               {"paintValue", 0.01},
               {"patternID", -1},
               {"patternColor", 0.02},
               {"stickerID", 0},
               {"stickerInfor", Testing::Placement(30, 0.25, -0.5, 0.75)},
               {"iconID", -1},
               {"iconInfor", Testing::Placement()}}}}});
    // Set before StartLevel, so that the level starts as it does for a new player.
    firstTimePlayer = true;
    StartLevel();
    Select(1);
    StepSeconds(0.5f);
    // Jumps straight to the sticker step; no painting is needed here.
    driver->SetIngameState(EIngameState::Sticker);
    Messenger::Broadcast(Game::GameEvent::SelectSticker, 0);
    const Engine::Transform& decal = Sticker().piece.uiItem->transform();
    // The level's own placement for this nail is (0.1, 0.3) at 0.55, so these numbers can only
    // come from the guided record.
    EXPECT_NEAR(decal.LocalPosition().x, 0.25f, 1e-6f);
    EXPECT_NEAR(decal.LocalPosition().y, -0.5f, 1e-6f);
    EXPECT_NEAR(decal.LocalScale().x, 0.75f, 1e-6f);
    // The record asks for 30 degrees, yet the decal starts unturned.
    EXPECT_NEAR(Engine::NormalizeAngle180(decal.LocalEulerAngles().z), 0, 1e-4f)
        << "not its rotation";
    // The pickers send the pick before they mark the sticker hint done: the first pick of
    // a new player is grabbable all the same.
    ASSERT_FALSE(Game::DataMain::IsDoneTutorial(Game::ETutotialPosition::Sticker));
    // Grabbing depends on this collider, which has to be on although the hint is still open.
    EXPECT_TRUE(Sticker().piece.uiItem->selfCollider->Enabled());
    EXPECT_EQ(Sticker().piece.uiItem->selfCollider->Size(), Game::StickerUIItem::kTouchAreaSize);
    const Engine::Vector3 before = decal.Position();
    const Engine::Vector2 from = Screen(*Sticker().piece.uiItem);
    input.Drag(from, from + Engine::Vector2{0, 40}, 5);
    EXPECT_GT(decal.Position().y, before.y + 0.05f) << "the first pick moves under the finger";
}

// The icon step follows the same rule as the sticker step: with the sticker hint still open, the
// first pick can be moved straight away.
TEST_F(DecalPlacingTest, ANewPlayersFirstIconCanBeGrabbedAtOnce) {
    firstTimePlayer = true;
    StartLevel();
    Select(1);
    StepSeconds(0.5f);
    driver->SetIngameState(EIngameState::Icon);
    ASSERT_FALSE(Game::DataMain::IsDoneTutorial(Game::ETutotialPosition::Sticker));
    Messenger::Broadcast(Game::GameEvent::SelectIcon, 1);
    Game::StickerPiece& icon = Icons().pieces[0];
    EXPECT_TRUE(icon.uiItem->selfCollider->Enabled());
    const Engine::Vector3 before = icon.uiItem->transform().Position();
    const Engine::Vector2 from = Screen(*icon.uiItem);
    // Screen y grows upwards, so -40 pulls the icon down.
    input.Drag(from, from + Engine::Vector2{0, -40}, 5);
    EXPECT_LT(icon.uiItem->transform().Position().y, before.y - 0.05f);
}

class IconSlotsTest : public DecalPlacingTest {
protected:
    // This runs after the base constructor and its Write(), but before the test body starts the
    // level.
    IconSlotsTest() { iconSlots = 2; }
};

// Slots are worked through one at a time: lifting the hand checks the current slot only, and a
// match moves on to the next or, after the last, ends the step.
TEST_F(IconSlotsTest, EachSlotIsCheckedAgainstItsOwnPlacementAndTheLastEndsTheStep) {
    StartOnNail1();
    Game::IconsUI& icons = Icons();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(icons.StickerObjects().size(), 2u) << "two entries, the first the level's";
    // The level's single scale of 0.3 is used for both axes.
    EXPECT_EQ(icons.StickerObjects()[0],
              Game::StickerObjectInfor(0, Engine::Vector2{0, -0.4f}, Engine::Vector2{0.3f, 0.3f}));
    // By default the icon step leads to Finish. Pause is a different state, so seeing it proves
    // that this field was used.
    icons.nextState = EIngameState::Pause;
    icons.OnSelectSprite(1);

    // Puts a decal exactly on its placement without gestures, which keeps the test to the order of
    // the slots.
    const auto place = [](Game::StickerPiece& piece, const Game::StickerObjectInfor& at) {
        Engine::Transform& t = piece.uiItem->transform();
        const Engine::Vector2 p = at.LocalPositonValue(), s = at.LocalScaleValue();
        t.SetLocalPosition({p.x, p.y, 0});
        t.SetLocalScale({s.x, s.y, 1});
        t.SetLocalEulerAngles({0, 0, at.LocalRotateValue()});
    };
    place(icons.pieces[0], icons.StickerObjects()[0]);
    // Called directly in place of a real lift of the finger.
    icons.OnHandUp();
    EXPECT_EQ(icons.CurrentStickerIndex(), 1);
    EXPECT_NE(icons.WorkState(), EWorkState::Done);
    EXPECT_FALSE(icons.pieces[0].uiItem->gameObject().ActiveSelf());

    // Slot 1 is judged by its own decal and its own (default) placement.
    icons.OnHandUp();
    EXPECT_EQ(icons.CurrentStickerIndex(), 1) << "slot 1's decal is not on its placement yet";
    place(icons.pieces[1], icons.StickerObjects()[1]);
    icons.OnHandUp();
    EXPECT_EQ(icons.WorkState(), EWorkState::Done);
    const std::vector<std::string> steps = bus.Of("ChangeStep");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "ChangeStep(Pause)"), steps.end())
        << "the driver enters nextState";
}

// Free design has no target to match. Making the step available hides the copy and allows editing;
// making it unavailable stores the decal's placement and picture in the copy and hides the decal.
TEST_F(DecalPlacingTest, FreeDesignLeavesAFrozenCopyWhereTheDecalWas) {
    // The type is chosen before Build(), so the scene is built for free design from the start.
    Game::GameStatic::SetGameplayType(Game::EGameplayType::FreeDesign);
    Build();
    StepFrames(2);
    Game::StickerUI& sticker = Sticker();
    Game::StickerPiece& piece = sticker.piece;
    EXPECT_FALSE(piece.rightStickerItem->belowRenderer->Enabled());
    EXPECT_EQ(piece.rightStickerItem->upRenderer->GetColor(), Engine::Color::White());

    sticker.SetAvailableState(Game::EAvailableState::True);
    EXPECT_FALSE(piece.rightStickerItem->gameObject().ActiveSelf());
    sticker.OnSelectSprite(1);
    Engine::Transform& decal = piece.uiItem->transform();
    // All values differ from one another, so a mixed-up axis or a missed field would show in the
    // checks on the copy.
    decal.SetLocalPosition({0.2f, -0.3f, 0});
    decal.SetLocalEulerAngles({0, 0, 35});
    decal.SetLocalScale({0.6f, 0.4f, 1});
    sticker.SetAvailableState(Game::EAvailableState::False);

    const Engine::Transform& copy = piece.rightStickerItem->transform();
    EXPECT_TRUE(piece.rightStickerItem->gameObject().ActiveSelf());
    EXPECT_FALSE(piece.uiItem->gameObject().ActiveSelf());
    EXPECT_NEAR(copy.LocalPosition().x, 0.2f, 1e-6f);
    EXPECT_NEAR(copy.LocalPosition().y, -0.3f, 1e-6f);
    EXPECT_NEAR(copy.LocalScale().x, 0.6f, 1e-6f);
    EXPECT_NEAR(copy.LocalScale().y, 0.4f, 1e-6f);
    EXPECT_NEAR(copy.LocalEulerAngles().z, 35, 1e-3f);
    // The picture goes along with the placement: this is the sticker picked above.
    EXPECT_EQ(piece.rightStickerItem->upRenderer->sprite()->Name(), "sticker/s1");
}

}  // namespace
