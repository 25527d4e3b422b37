// The painting pieces as the scene assembles them: the brush buttons on the canvas, the
// brush tip over the nail, the brush cap and the free design's brush strip and pattern
// slider.
#include <gtest/gtest.h>

#include "game/ingame/ui/ButtonBrush.h"
#include "tests/game/ingame/PaintingScene.h"

using namespace Game;
using LFramework::Messenger;

namespace {

// Plays the painting controls the way a player meets them and checks what shows on screen after
// each action. Each test calls StartPaintingLevel, which creates the brush manager, tip, cap and
// button strip that the base scene holds as null pointers until then. Nail work follows a fixed
// order: SelectForPainting zooms in, ChoosePolish broadcasts a colour, and pointer input is then
// followed by stepped frames. Other checks skip the pointer and broadcast game events or set the
// driver's state directly, so the pieces react through the same messages and shared gameplay type.
class PaintingControlsTest : public Testing::PaintingScene {
protected:
    // Searches below the controls root by brush type, so it works only after StartPaintingLevel
    // has set controls. A missing button throws, because there is no object a reference could be
    // returned to.
    ButtonBrush& Button(EBrushType type) {
        for (ButtonBrush* button : controls->GetComponentsInChildren<ButtonBrush>(true))
            if (button->brushType == type) return *button;
        throw std::logic_error("no such brush button");
    }
    // Averages two opposite corners: (100, 200) and (300, 260) give (200, 230). The world corners
    // go to the input queue unconverted, so this fits only a canvas laid out in screen units.
    static Engine::Vector2 ScreenCentre(const Engine::GameObject& go) {
        const auto corners =
            static_cast<const Engine::RectTransform&>(go.transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static Engine::Vector2 Xy(Engine::Vector3 v) { return {v.x, v.y}; }
};

TEST_F(PaintingControlsTest, TheBrushButtonsChooseTheirBrushAndShowWhichIsChosen) {
    StartPaintingLevel();
    EXPECT_FALSE(brushManager->container->ActiveSelf()) << "hidden until a nail is zoomed in";
    SelectForPainting(2);
    // An assertion, since tapping buttons that are still hidden would make the checks below
    // meaningless.
    ASSERT_TRUE(brushManager->container->ActiveInHierarchy());

    input.Tap(ScreenCentre(Button(EBrushType::Eraser).gameObject()));
    EXPECT_EQ(brushManager->CurrentBrush()->brushType, EBrushType::Eraser);
    EXPECT_EQ(LastAnalytics("select_brush")["zt_id"], "Eraser");
    // One chosen and two unchosen brushes, so green and red are each checked both on and off.
    for (EBrushType type : {EBrushType::Eraser, EBrushType::Small, EBrushType::Medium}) {
        SCOPED_TRACE(std::string(NameOf(type)));
        EXPECT_EQ(Button(type).green->ActiveSelf(), type == EBrushType::Eraser);
        EXPECT_EQ(Button(type).red->ActiveSelf(), type != EBrushType::Eraser);
    }
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing) << "the tap paints nothing";

    ChoosePolish(*HandNail(2).nail, true);
    EXPECT_TRUE(Button(EBrushType::Medium).green->ActiveSelf())
        << "a polish choice leaves the eraser for the Medium brush";
    EXPECT_FALSE(Button(EBrushType::Eraser).green->ActiveSelf());
}

TEST_F(PaintingControlsTest, TheTipFollowsTheFingerOnlyWhileDrawing) {
    StartPaintingLevel();
    const Nail& nail = *HandNail(2).nail;
    // No nail is selected yet, so this press falls outside the drawing step; holding it for two
    // frames gives the tip time to appear if it were going to.
    input.Press(ScreenAt(nail, 0.5f, 0.5f));
    StepFrames(2);
    EXPECT_FALSE(tip->Container()->ActiveSelf()) << "outside the drawing step";
    // The finger must be up before SelectForPainting, which taps through the same input queue.
    input.Release(ScreenAt(nail, 0.5f, 0.5f));
    StepFrames(1);

    SelectForPainting(2);
    ChoosePolish(nail, true);
    input.Press(ScreenAt(nail, 0.3f, 0.3f));
    StepFrames(1);
    input.Move(ScreenAt(nail, 0.6f, 0.7f));
    StepFrames(1);
    EXPECT_TRUE(tip->Container()->ActiveSelf());
    EXPECT_EQ(tip->Container(), tip->bigContainer.Get());
    // The quad's local space is centred, so the finger's (0.6, 0.7) becomes (0.1, 0.2) after
    // subtracting 0.5 from each.
    const Engine::Vector3 under =
        nail.PaintAbleLayer()->transform().TransformPoint({0.1f, 0.2f, 0});
    EXPECT_NEAR(tip->transform().Position().x, under.x, 1e-3f);
    EXPECT_NEAR(tip->transform().Position().y, under.y, 1e-3f);
    EXPECT_EQ(tip->transform().Position().z, 0);
    EXPECT_FALSE(paintCap->IsShowing()) << "the cap steps aside while painting";
    // Any one of the three polish pictures will do, which keeps the check independent of nail 2's
    // polish type.
    EXPECT_TRUE(tip->grossyRenderer->gameObject().ActiveInHierarchy() ||
                tip->gradientRenderer->gameObject().ActiveInHierarchy() ||
                tip->glitterRenderer->gameObject().ActiveInHierarchy());
    input.Release(ScreenAt(nail, 0.6f, 0.7f));
    StepFrames(1);
    EXPECT_FALSE(tip->Container()->ActiveSelf());

    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Small);
    EXPECT_EQ(tip->Container(), tip->smallContainer.Get());
    EXPECT_TRUE(tip->grossyRenderer->transform().IsChildOf(tip->smallContainer->transform()))
        << "the polish picture goes with the size";
    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Eraser);
    EXPECT_EQ(tip->Container(), tip->easeContainer.Get());
    EXPECT_FALSE(paintCap->IsShowing()) << "no cap for the eraser";
}

TEST_F(PaintingControlsTest, TheCapFliesToItsRestAndComesDownWhereAStrokeEnds) {
    StartPaintingLevel();
    SelectForPainting(2);
    const Nail& nail = *HandNail(2).nail;
    ChoosePolish(nail, true);
    // Read before the flight starts, as the position the cap has to come back to.
    const Engine::Vector3 rest = paintCap->target->Position();
    paintCap->Fly({300, 400, 0});
    EXPECT_TRUE(paintCap->IsShowing());
    EXPECT_TRUE(paintCap->big->gameObject().ActiveSelf());
    EXPECT_FALSE(paintCap->small->gameObject().ActiveSelf());
    // Waits for the vertical move and the return together, plus 0.1 s so that the last frame is
    // past the end.
    StepSeconds(paintCap->yMoveTime + PaintCapUI::kReturnSeconds + 0.1f);
    EXPECT_NEAR(paintCap->transformSelf->Position().x, rest.x, 0.5f);
    EXPECT_NEAR(paintCap->transformSelf->Position().y, rest.y, 0.5f);
    EXPECT_NEAR(paintCap->rectMask->LocalScale().x, PaintCapUI::kRestMaskScale, 1e-3f);

    const Engine::Vector2 end = ScreenAt(nail, 0.5f, 0.5f);
    input.Press(ScreenAt(nail, 0.5f, 0.2f));
    StepFrames(1);
    EXPECT_FALSE(paintCap->IsShowing());
    input.Move(end);
    StepFrames(1);
    input.Release(end);
    StepFrames(1);
    // Asserted because the position checks that follow say nothing about a hidden cap.
    ASSERT_TRUE(paintCap->IsShowing()) << "it comes down where the finger lifted";
    EXPECT_NEAR(paintCap->transformSelf->Position().x, end.x, 0.5f);
    StepSeconds(paintCap->yMoveTime + PaintCapUI::kReturnSeconds + 0.1f);
    EXPECT_NEAR(paintCap->transformSelf->Position().y, rest.y, 0.5f);

    // Leaving the drawing step hides the cap, and its scale has to drop to zero as well.
    driver->SetIngameState(EIngameState::Pattern);
    EXPECT_FALSE(paintCap->IsShowing());
    EXPECT_EQ(paintCap->transformSelf->LocalScale().x, 0);
}

TEST_F(PaintingControlsTest, TheBrushStripSlidesOnlyInTheFreeDesign) {
    StartPaintingLevel();
    auto& strip = static_cast<Engine::RectTransform&>(controls->transform());
    auto* slide = controls->GetComponent<BrushUIManager>();
    const Engine::Vector2 placed = strip.AnchoredPosition();
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Pattern);
    // A full second, so that a slide started by mistake would have moved the strip by now.
    StepSeconds(1);
    EXPECT_EQ(strip.AnchoredPosition(), placed) << "the level mode shows and hides it only";

    // The mode changes after the strip was built, so the checks below pass only if it is read when
    // a step event arrives.
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Pattern);
    StepSeconds(1);
    EXPECT_EQ(strip.AnchoredPosition().x, slide->uiMove->startValue.x);
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Drawing);
    StepSeconds(1);
    EXPECT_EQ(strip.AnchoredPosition().x, slide->uiMove->finalValue.x);
}

TEST_F(PaintingControlsTest, ThePatternSliderStepsClampsAndKeepsEachNailsSetting) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    StartPaintingLevel();
    // Built here because StartPaintingLevel does not make the slider, and only after it because
    // the canvas comes from there.
    SliderManager* slider = PaintingAssembly::BuildPatternSlider(*canvas);
    StepFrames(1);
    struct SliderLog {
        std::vector<float> sent;
        void On(float value) { sent.push_back(value); }
    } log;
    Messenger::AddListener<float>(GameEvent::Slider, {&log, &SliderLog::On});
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Pattern);
    EXPECT_TRUE(slider->panel->gameObject().ActiveSelf());
    // From 0.95 only 0.05 of room is left, so two clicks upward must end at exactly 1, and the
    // last value broadcast must be the clamped one too.
    slider->SetSliderValue(0.95f);
    slider->OnButtonClick(1);
    slider->OnButtonClick(1);
    EXPECT_EQ(slider->slider->Value(), 1);
    EXPECT_EQ(log.sent.back(), 1);
    Messenger::Broadcast(GameEvent::ChangeStep, EIngameState::Sticker);
    StepSeconds(1);
    EXPECT_FALSE(slider->panel->gameObject().ActiveSelf());

    // Stored before the nail is selected, since selecting it is what brings the value into the
    // slider.
    HandNail(3).pattern->sliders = {0.4f};
    driver->SelectNail(3);
    EXPECT_FLOAT_EQ(slider->slider->Value(), 0.4f) << "nail 3's own setting";
    // Moves the slider away from the stored 0.4, so a reload on the second selection would show up
    // as a value other than 0.7.
    slider->SetSliderValue(0.7f);
    driver->SelectNail(3);
    EXPECT_FLOAT_EQ(slider->slider->Value(), 0.7f) << "the same nail again: no reset";
}

}  // namespace
