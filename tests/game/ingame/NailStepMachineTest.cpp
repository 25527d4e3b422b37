// The nail's steps: which step comes next and where a nail stands, the step machine
// driven by the ingame state, the pattern check, the polish layers, the nail shape, the
// target preview, taps with their tutorial bookkeeping, the marker blink and the
// run-through of all steps.
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "engine/services/NetworkReachability.h"
#include "game/data/DataMain.h"
#include "game/data/SpriteFactorySO.h"
#include "tests/game/ingame/IngameScene.h"

using namespace Game;
using Testing::IngameScene;

namespace {

// A target with the three optional steps only; -1 means the nail does not need that step, and 0 is
// a real picture number.
NailLevelInfor Target(int patternID, int stickerID, int iconID) {
    NailLevelInfor target;
    target.SetPatternID(patternID);
    target.SetStickerID(stickerID);
    target.SetIconID(iconID);
    return target;
}

using NailStepMachineTest = IngameScene;

TEST_F(NailStepMachineTest, NextStateIsTheFirstStepTheTargetNeeds) {
    Build();
    struct Case {
        int pattern, sticker, icon;
        ENailStepState from, next;
    };
    using S = ENailStepState;
    // The steps run Pattern, Sticker, Icons, Done, and the search begins after the given state.
    // With pattern 0, sticker -1 and icon 2, leaving Pattern skips the sticker and gives Icons.
    // Paint is never an answer here: from None the search goes straight to Pattern, or to Done
    // when nothing is needed. Done stays Done.
    for (const Case c : {Case{-1, 5, -1, S::Paint, S::Sticker},
                         Case{-1, 5, -1, S::Sticker, S::Done}, Case{0, -1, -1, S::None, S::Pattern},
                         Case{-1, -1, -1, S::None, S::Done}, Case{0, 1, 2, S::Pattern, S::Sticker},
                         Case{0, -1, 2, S::Pattern, S::Icons}, Case{-1, -1, 2, S::Paint, S::Icons},
                         Case{0, 1, 2, S::Icons, S::Done}, Case{0, 1, 2, S::Done, S::Done}}) {
        Nail& nail = *HandNail(0).nail;
        // The same nail serves all cases, so each one has to replace the whole target.
        nail.SetLevelInfor(Target(c.pattern, c.sticker, c.icon));
        EXPECT_EQ(nail.GetNextState(c.from), c.next)
            << c.pattern << " " << c.sticker << " " << c.icon << " from " << NameOf(c.from);
    }
}

TEST_F(NailStepMachineTest, CurrentStepFollowsTheFinishedStepComponents) {
    Build();
    struct Case {
        bool polish, pattern, sticker, icons;
        EIngameState level, free;
    };
    using I = EIngameState;
    // The two modes read the same marks differently. The level goes by the latest finished step,
    // so a finished sticker alone leads to Icon. The free design goes by the first unfinished
    // step, so the same marks lead to Drawing, and with polish, pattern and sticker all done it
    // stays at Sticker.
    for (const Case c : {Case{false, false, false, false, I::Drawing, I::Drawing},
                         Case{true, false, false, false, I::Pattern, I::Pattern},
                         Case{true, true, false, false, I::Sticker, I::Sticker},
                         Case{false, false, true, false, I::Icon, I::Drawing},
                         Case{true, true, true, false, I::Icon, I::Sticker},
                         Case{false, false, false, true, I::Finish, I::Drawing}}) {
        NailParts parts = HandNail(0);
        // Assigns fresh states instead of calling Set, because a state that has reached Done
        // refuses to go back and the previous case would leak into this one.
        parts.polish->state = {};
        parts.pattern->state = {};
        parts.sticker->state = {};
        parts.icons->state = {};
        if (c.polish) parts.polish->state.Set(EWorkState::Done);
        if (c.pattern) parts.pattern->state.Set(EWorkState::Done);
        if (c.sticker) parts.sticker->state.Set(EWorkState::Done);
        if (c.icons) parts.icons->state.Set(EWorkState::Done);
        // Only the mode changes between the two reads; the marks of the components stay as they
        // are.
        GameStatic::SetGameplayType(EGameplayType::Level);
        EXPECT_EQ(parts.nail->GetCurentStep(), c.level);
        GameStatic::SetGameplayType(EGameplayType::FreeDesign);
        EXPECT_EQ(parts.nail->GetCurentStep(), c.free);
    }
}

TEST_F(NailStepMachineTest, DoneIsFinalForEveryStepComponent) {
    // Set answers whether the state really changed, so a caller can tell a first finish from a
    // repeated one.
    GuardedWorkState state;
    EXPECT_TRUE(state.Set(EWorkState::Working));
    EXPECT_FALSE(state.Set(EWorkState::Working)) << "the same state changes nothing";
    EXPECT_TRUE(state.Set(EWorkState::Done));
    EXPECT_FALSE(state.Set(EWorkState::Working));
    EXPECT_FALSE(state.Set(EWorkState::None));
    EXPECT_EQ(state.Get(), EWorkState::Done);
}

TEST_F(NailStepMachineTest, APolishOnlyNailGoesFromDrawingToFinishAndGetsItsTargetThen) {
    StartLevel();
    NailParts& parts = Select(3);
    // The whole recorded list is compared, so an extra or repeated step message fails as well.
    EXPECT_EQ(bus.Of("ChangeStep"), (std::vector<std::string>{"ChangeStep(Drawing)"}));
    EXPECT_EQ(parts.polish->WorkState(), EWorkState::Working);
    // Fetched before painting, so the same object can be looked for before and after the finish.
    const Engine::MaterialPtr target = parts.nail->LevelInfor().NailMaterial();
    ASSERT_TRUE(target);
    EXPECT_FALSE(ShowsOnly(*parts.nail->PaintAbleLayer(), target)) << "not before the finish";

    PaintAndLift(parts);
    // The target has no pattern, sticker or icon, so the nail skips those states without
    // announcing any of them.
    EXPECT_EQ(bus.Of("ChangeStep"),
              (std::vector<std::string>{"ChangeStep(Drawing)", "ChangeStep(Finish)"}));
    EXPECT_EQ(parts.nail->CurrentStepState(), ENailStepState::Done);
    // A nail finished by painting ends locked, unlike one run through by CallFinish, which ends at
    // None.
    EXPECT_EQ(parts.nail->WorkingState(), EWorkingState::Lock);
    EXPECT_EQ(parts.polish->WorkState(), EWorkState::Done);
    EXPECT_TRUE(ShowsOnly(*parts.nail->PaintAbleLayer(), target));
    // The target material arrives without this nail's outline, so the mask has to be put on again
    // after the swap.
    EXPECT_EQ(parts.nail->PaintAbleLayer()->GetTexture(Engine::kMaskTex),
              parts.nail->Mask()->texture());
    EXPECT_EQ(combo->shows, 1);
    const std::vector<std::string> sounds = Sounds();
    // Needed before the step back by two from the end, which would leave a shorter list.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
              (std::vector<std::string>{"finish_one", "yoohoo"}));
}

TEST_F(NailStepMachineTest, AWrongPolishNeverCountsAsFilled) {
    StartLevel();
    NailParts& parts = Select(3);
    // The whole area is covered, so only the colour can be what keeps the nail from counting as
    // filled.
    PaintAll(parts, kYellow);
    // A press and release in the corner, away from the nail, gives the step its chance to finish
    // after the stroke.
    input.Tap({5, 5});
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing);
    EXPECT_EQ(parts.polish->WorkState(), EWorkState::Working);
}

TEST_F(NailStepMachineTest, PatternChoiceAdvancesOnlyOnTheExactTargetColourInEitherOrder) {
    // The authored level is changed and written out before StartLevel, which reads it. Nail 4 now
    // needs polish, a pattern and an icon.
    level["nailLevelInfors"][4]["patternID"] = 0;
    level["nailLevelInfors"][4]["iconID"] = 1;
    Write();
    StartLevel();
    NailParts& parts = Select(4);
    PaintAndLift(parts);
    ASSERT_EQ(driver->IngameState(), EIngameState::Pattern);
    EXPECT_EQ(parts.polish->WorkState(), EWorkState::Done);
    EXPECT_TRUE(ShowsOnly(*parts.nail->PaintAbleLayer(), parts.nail->LevelInfor().NailMaterial()))
        << "leaving the polish step puts the target polish on";

    const float target = parts.nail->LevelInfor().PatternColor();
    using LFramework::Messenger;
    // The next float above the target, for 0.5 about 0.50000006. The comparison is exact and
    // allows no tolerance. The target has to be below 1, as nextafter would otherwise return 1
    // itself.
    Messenger::Broadcast(GameEvent::SelectColor, std::nextafter(target, 1.0f));
    // The right pattern arrives while the colour is still wrong, so it is put on the layer but the
    // step does not end.
    Messenger::Broadcast(GameEvent::SelectPattern, 0);
    EXPECT_EQ(driver->IngameState(), EIngameState::Pattern) << "a colour one step off";
    EXPECT_EQ(parts.pattern->patternID, 0);
    EXPECT_EQ(parts.nail->PatternLayer()->MainTexName(), "pattern/a");
    // The pattern number is remembered from the message before, so the colour alone completes the
    // pair.
    Messenger::Broadcast(GameEvent::SelectColor, target);
    EXPECT_EQ(driver->IngameState(), EIngameState::Icon) << "no sticker: on to the icon";
    EXPECT_EQ(parts.pattern->WorkState(), EWorkState::Done);
    EXPECT_EQ(parts.icons->WorkState(), EWorkState::Working);
    // Reaching a step also opens its component for use, while the one that was skipped stays
    // closed.
    EXPECT_EQ(parts.icons->available, EAvailableState::True);
    EXPECT_EQ(parts.sticker->available, EAvailableState::False);
}

TEST_F(NailStepMachineTest, AColourBeforeAnyPatternOnlyTintsThePatternLayer) {
    level["nailLevelInfors"][4]["patternID"] = 0;
    Write();
    StartLevel();
    NailParts& parts = Select(4);
    PaintAndLift(parts);
    // This is the exact target colour. It may tint the layer, but without a pattern it must not
    // complete the step.
    LFramework::Messenger::Broadcast(GameEvent::SelectColor,
                                     parts.nail->LevelInfor().PatternColor());
    EXPECT_FLOAT_EQ(parts.nail->PatternLayer()->GetFloat(Engine::kColorID),
                    parts.nail->LevelInfor().PatternColor());
    EXPECT_EQ(parts.pattern->patternID, -1) << "nothing to compare yet";
    EXPECT_EQ(driver->IngameState(), EIngameState::Pattern);
}

TEST_F(NailStepMachineTest, AStepWithNothingToDoMovesOnInsideTheBroadcast) {
    // Nail 3 now needs a sticker but still no pattern, so entering the pattern step finds nothing
    // to do.
    level["nailLevelInfors"][3]["stickerID"] = 1;
    Write();
    StartLevel();
    NailParts& parts = Select(3);
    // Drops the messages of the selection, leaving only those caused by the button.
    bus.lines.clear();
    // The step buttons enter the pattern step of a nail without a pattern.
    driver->ChangeStateByButton(EIngameState::Pattern);
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker) << "the driver keeps the inner state";
    // The driver announces Pattern, the nail hears it first and moves on to Sticker at once, and
    // that second announcement reaches the recorder before the first one does. A listener that
    // needs the current state must therefore ask the driver and not trust the last message.
    EXPECT_EQ(bus.Of("ChangeStep"),
              (std::vector<std::string>{"ChangeStep(Sticker)", "ChangeStep(Pattern)"}))
        << "listeners after the nail hear the inner state first, then the outer one";
    EXPECT_EQ(parts.sticker->WorkState(), EWorkState::Working);
    EXPECT_TRUE(ShowsOnly(*parts.nail->PaintAbleLayer(), parts.nail->LevelInfor().NailMaterial()))
        << "a sticker step without a pattern puts the target polish on";
    // The inner change leaves the nail in its sticker step, but the outer call still has its
    // closing lines to run, and their effect is what remains.
    EXPECT_FALSE(parts.nail->colliderSelf->Enabled())
        << "the outer call ends last and turns the tap target off";
}

TEST_F(NailStepMachineTest, NewPolishLayersFollowTheRecipeOfTheirKind) {
    StartLevel();
    NailParts& parts = Select(0);
    // One choice adds one material to the base one, which makes the two counted below.
    LFramework::Messenger::Broadcast(GameEvent::SelectPaint, EPaintType::Gradient, 0.3f, true);
    NailLayer& polish = *parts.nail->PaintAbleLayer();
    ASSERT_EQ(polish.MaterialsCount(), 2);
    const Engine::MaterialPtr top = polish.MainMesh()->materials().back();
    EXPECT_EQ(&top->shader(), SpriteFactorySO::PaintAbleShader());
    EXPECT_EQ(top->GetTexture(Engine::kColorTex), SpriteFactorySO::GradientColor());
    EXPECT_EQ(top->GetTexture(Engine::kMaskTex), parts.nail->Mask()->texture());
    EXPECT_EQ(top->GetTexture(Engine::kPolishTex), SpriteFactorySO::TextureGradient());
    EXPECT_FLOAT_EQ(top->GetFloat(Engine::kColorID), 0.3f);
    EXPECT_EQ(parts.nail->PaintType(), EPaintType::Gradient);
    const auto textures = parts.nail->paintable->Textures();
    // Every polish layer has its own painted texture: slot 0 belongs to the base material, slot 1
    // to the new one. The slot has to equal the index in the material list for strokes to reach
    // the right layer.
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[1]->Slot(), 1);
    // The painted texture starts from the picture of the chosen kind, the same one the material
    // holds as its polish texture.
    EXPECT_EQ(textures[1]->StartPicture(), SpriteFactorySO::TextureGradient());
    EXPECT_EQ(top->GetTexture(Engine::kMainTex), textures[1]->PaintedTexture())
        << "the new layer is painted into";

    // Outside the drawing step the kind stays; the colour and the layer still change.
    driver->ChangeStateByButton(EIngameState::Pattern);
    // The nail listens in every step but takes the kind only while drawing, so Gradient remains
    // although Glitter was sent.
    LFramework::Messenger::Broadcast(GameEvent::SelectPaint, EPaintType::Glitter, 0.5f, false);
    EXPECT_EQ(parts.nail->PaintType(), EPaintType::Gradient);
    EXPECT_FLOAT_EQ(parts.nail->ColorID(), 0.5f);
}

TEST_F(NailStepMachineTest, ANewNailShapeReachesEveryLayerButTheShine) {
    StartLevel();
    const NailParts& parts = HandNail(2);
    // The small level uses the first nail shape of the list. The layers take its texture, while
    // the sprite mask further down takes the sprite.
    const Engine::TexturePtr mask = SpriteFactorySO::MaskNailTextures().at(0)->texture();
    for (NailLayer* layer :
         {parts.nail->ShapeLayer(), parts.nail->PaintAbleLayer(), parts.nail->PatternLayer(),
          parts.nail->SickerLayer(), parts.nail->ShadownLayer()}) {
        EXPECT_EQ(layer->GetTexture(Engine::kMaskTex), mask) << layer->gameObject().Name();
    }
    EXPECT_EQ(parts.nail->ShiningLayer()->GetTexture(Engine::kMaskTex), nullptr);
    EXPECT_EQ(parts.nail->spriteMask->sprite(), parts.nail->Mask());
    // Exactly one entry: the polish step is told the shape once, not once per layer.
    EXPECT_EQ(parts.polish->masks, (std::vector<Engine::TexturePtr>{mask}));
}

TEST_F(NailStepMachineTest, APreviewShowsTheTargetDesign) {
    StartLevel();
    NailParts& parts = HandNail(4);
    // Deliberately the target of nail 0 shown on nail 4, so the result can only come from the
    // design handed in and not from the nail's own target.
    const NailLevelInfor target = driver->levelDataSO->GetLevel(0).NailLevelInfor(0);
    parts.nail->ShowPreview(target);
    // The preview uses the target's own material objects, so the comparison is by pointer.
    EXPECT_EQ(parts.nail->PaintAbleLayer()->GetMaterial(), target.NailMaterial());
    EXPECT_TRUE(parts.nail->PatternLayer()->gameObject().ActiveSelf());
    EXPECT_EQ(parts.nail->PatternLayer()->GetMaterial(), target.PatternMaterial());
    EXPECT_EQ(parts.pattern->inputs, (std::vector<float>{target.PatternScale()}));
    // Guards the access to the first entry below.
    ASSERT_EQ(parts.sticker->previews.size(), 1u);
    EXPECT_EQ(parts.sticker->previews[0].sprite, "sticker/s0");
    EXPECT_TRUE(parts.sticker->gameObject().ActiveSelf());
    EXPECT_FALSE(parts.icons->gameObject().ActiveSelf()) << "no icon";
}

TEST_F(NailStepMachineTest, FirstTapsOnEachNailCloseTheirTutorialHints) {
    // Has to be set before StartLevel, because the tutorial hints depend on it from the beginning.
    firstTimePlayer = true;
    StartLevel();
    struct Case {
        int nail;
        const char* line;
        ETutotialPosition position;
        bool reported;
    };
    // Nail 0 must stay first. It reports nothing, and that can be seen only while no
    // complete_tutorial event exists; the later taps leave one behind.
    for (const Case c : {Case{0, "Tutorial(IngameClickFingle0, hide)",
                              ETutotialPosition::IngameClickFingle0, false},
                         Case{1, "Tutorial(IngameClickFingle1, hide)",
                              ETutotialPosition::IngameClickFingle1, true},
                         Case{4, "Tutorial(IngameClickFingle4, hide)",
                              ETutotialPosition::IngameClickFingle4, true}}) {
        bus.lines.clear();
        HandNail(c.nail).nail->OnClick();
        EXPECT_EQ(bus.Of("Tutorial"), (std::vector<std::string>{c.line})) << c.nail;
        EXPECT_TRUE(DataMain::IsDoneTutorial(c.position));
        EXPECT_EQ(LastAnalytics("complete_tutorial").is_null(), !c.reported);
    }
    // Of the three tapped nails only nail 1 enters the list; the taps on 0 and 4 close their hints
    // without counting.
    EXPECT_EQ(DataMain::FinishTotalNail(), (std::vector<int>{1}))
        << "the first tap on nail 1 counts it among the finished tutorial nails";
    bus.lines.clear();
    // The repeated tap goes down a different path now, since nail 1 is in the list.
    HandNail(1).nail->OnClick();
    EXPECT_TRUE(bus.Of("Tutorial").empty()) << "a nail in the list has no hint to close";
}

TEST_F(NailStepMachineTest, TappingAFinishedLevelNailOnlyPlaysItsSound) {
    StartLevel();
    NailParts& parts = Select(3);
    PaintAndLift(parts);
    // Waits until the messages and sounds of the finish are over, so that what follows belongs to
    // the tap alone.
    StepSeconds(3);
    bus.lines.clear();
    const std::size_t sounds = Sounds().size();
    parts.nail->OnClick();
    EXPECT_TRUE(bus.lines.empty());
    // One more sound and no message: the tap neither selects the nail nor changes a step.
    EXPECT_EQ(Sounds().size(), sounds + 1);
    EXPECT_EQ(Sounds().back(), "nail_in");
}

TEST_F(NailStepMachineTest, WithoutNetworkATapOnlyOpensTheNotice) {
    // The notice is created by its template name, so a bare object under that name is enough to
    // see it open.
    Engine::TemplateLibrary::Register(
        {"PopupInternet", [] { return Engine::GameObject::Create("PopupInternet"); }});
    StartLevel();
    // The connection is taken away only after the level has started, so the tap is the first thing
    // to meet the missing network.
    world().Service<Engine::Network>().SetBackend(
        std::make_unique<Engine::FixedNetwork>(Engine::NetworkReachability::NotReachable));
    HandNail(2).nail->OnClick();
    EXPECT_NE(Engine::FindObjectOfType<Engine::Transform>(), nullptr);
    bool opened = false;
    world().ForEachObject(false, [&](Engine::GameObject& go) {
        // Keeps an earlier hit, so the objects visited later cannot undo it.
        opened = opened || go.Name() == "PopupInternet";
        return true;
    });
    EXPECT_TRUE(opened);
    // The tap has to stop before the selection: no message goes out and no nail is remembered.
    EXPECT_TRUE(bus.Of("SelectNail").empty());
    EXPECT_FALSE(GameStatic::SelectNail());
}

TEST_F(NailStepMachineTest, TheMarkerBlinksEveryFiveSecondsUntilTheNailIsSelected) {
    Build();
    Engine::GameObject& marker = *HandNail(1).nail->vfxTarget;
    // The marker comes on at about one second and then switches every five. The checks at 1.1, 6.1
    // and 11.1 seconds fall shortly after each switch.
    StepSeconds(1.1f);  // the cover opens and the blink starts
    EXPECT_TRUE(marker.ActiveSelf());
    StepSeconds(5);
    EXPECT_FALSE(marker.ActiveSelf());
    StepSeconds(5);
    EXPECT_TRUE(marker.ActiveSelf());
    // Another nail is tapped on purpose, to show that the stop reaches nails that were not
    // selected.
    Tap(*HandNail(3).nail);
    EXPECT_FALSE(marker.ActiveSelf()) << "every selection stops every blink";
    // Longer than one period, so a blink that still ran would have switched the marker on again.
    StepSeconds(6);
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(NailStepMachineTest, AFinishedNailNeverStartsBlinking) {
    StartLevel();
    NailParts& parts = Select(3);
    PaintAndLift(parts);
    StepSeconds(4);  // zoomed out: every other nail blinks again
    EXPECT_FALSE(parts.nail->vfxTarget->ActiveSelf());
    // The control: blinking has started again for the others, so the dark marker above is not
    // merely a matter of waiting too briefly.
    EXPECT_TRUE(HandNail(2).nail->vfxTarget->ActiveSelf());
}

TEST_F(NailStepMachineTest, PauseReturnsToTheOverviewKeepingAPlacedSticker) {
    StartLevel();
    NailParts& parts = Select(0);
    // Marks the sticker as placed and hides it by hand, so only the pause can be what shows it
    // again.
    parts.sticker->state.Set(EWorkState::Done);
    parts.sticker->gameObject().SetActive(false);
    bus.lines.clear();
    driver->SetIngameState(EIngameState::Pause);
    EXPECT_EQ(parts.nail->CurrentStepState(), ENailStepState::None);
    EXPECT_EQ(parts.nail->WorkingState(), EWorkingState::None);
    EXPECT_TRUE(parts.sticker->gameObject().ActiveSelf()) << "a placed sticker stays shown";
    EXPECT_EQ(driver->IngameState(), EIngameState::Pause);
    // The return of the nail to None is heard before the pause itself, and the driver ends in
    // Pause.
    EXPECT_EQ(bus.Of("ChangeStep"),
              (std::vector<std::string>{"ChangeStep(None)", "ChangeStep(Pause)"}));
    // The tap target must be on again, or the nail could not be chosen from the overview.
    EXPECT_TRUE(parts.nail->colliderSelf->Enabled());
}

TEST_F(NailStepMachineTest, RunningThroughAllStepsFinishesTheNail) {
    StartLevel();
    NailParts& parts = HandNail(2);
    // Called on the nail directly, so the nail goes through its steps without being selected or
    // painted.
    parts.nail->CallFinish();
    EXPECT_EQ(parts.nail->WorkingState(), EWorkingState::Working);
    StepSeconds(0.55f);
    EXPECT_EQ(parts.nail->CurrentStepState(), ENailStepState::Done);
    EXPECT_EQ(parts.nail->WorkingState(), EWorkingState::None);
    EXPECT_EQ(parts.polish->WorkState(), EWorkState::Done);
    // The nail is done after 0.55 seconds, but the total belongs to the driver and follows later,
    // by 2.85 seconds after the call at the latest.
    EXPECT_EQ(driver->TotalFinishNail(), 0) << "counted once the driver's routine has waited";
    StepSeconds(2.3f);
    EXPECT_EQ(driver->TotalFinishNail(), 1);
}

TEST_F(NailStepMachineTest, TheFreeDesignForwardsTheSliderAndStartsANailWithTheFirstPolish) {
    // Set before StartLevel, so the scene begins in the free design.
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    StartLevel();
    NailParts& parts = HandNail(2);
    bus.lines.clear();
    parts.nail->OnClick();
    EXPECT_EQ(cap->flights, (std::vector<Engine::Vector3>{{0, 0, 0}}));
    // Guards the call to front, which needs a list that is not empty.
    ASSERT_FALSE(intent->PaintColorList().empty());
    EXPECT_EQ(parts.nail->ColorID(), intent->PaintColorList().front()->ColorID());
    EXPECT_EQ(parts.nail->PaintAbleLayer()->MaterialsCount(), 2) << "the first polish is laid";
    LFramework::Messenger::Broadcast(GameEvent::Slider, 0.7f);
    EXPECT_EQ(parts.pattern->sliders, (std::vector<float>{0.7f}));

    // The scene and the nail stay the same and only the mode changes, so the nail has to ask for
    // the mode with each slider message instead of once at the start.
    GameStatic::SetGameplayType(EGameplayType::Level);
    LFramework::Messenger::Broadcast(GameEvent::Slider, 0.2f);
    EXPECT_EQ(parts.pattern->sliders.size(), 1u) << "the level mode has no slider";
}

}  // namespace
