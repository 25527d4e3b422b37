// Painting a nail: strokes by the pointer lay the brush's marker into the polish layer,
// only the level's target polish can cover a nail, the eraser clears every polish, the
// polish textures that receive strokes as polishes are stacked and brushes chosen, and
// the brush list with its red and yellow markers.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/ingame/MarkerColors.h"
#include "tests/game/ingame/PaintingScene.h"

using namespace Game;
using Engine::Color;
using LFramework::Messenger;

namespace {

// Plays out nail painting on a built scene and reads the result back as marker shares, game state
// and texture pixels. Apart from the brush list test, a test starts the level, selects a nail for
// painting, chooses polishes and then strokes over the nail, in that order. Brush changes go out
// as Messenger broadcasts, and the brush manager and the nail's textures are read afterwards to
// see how they answered. The marker colour decides the outcome: red counts towards covering the
// nail, yellow does not.
class PaintingTest : public Testing::PaintingScene {
protected:
    // The indices of the polish layer's paintable textures that strokes reach.
    static std::set<int> Receivers(const Nail& nail) {
        // The numbers are positions in Textures(), so an empty slot is skipped without shifting
        // those after it.
        std::set<int> on;
        const auto& textures = nail.paintable->Textures();
        for (std::size_t i = 0; i < textures.size(); ++i) {
            if (textures[i] && textures[i]->ReceivesStrokes()) on.insert(static_cast<int>(i));
        }
        return on;
    }
    // Looks up the brush afresh on each call and needs one to be current. To compare with an
    // earlier brush, keep its address before the next broadcast, as markedRed does below.
    const BrushInfor& Current() const { return *brushManager->CurrentBrush(); }
};

// The same full stroke is made twice on one nail, so only the choice of polish can explain why the
// state leaves Drawing the second time.
TEST_F(PaintingTest, OnlyTheTargetPolishCoversTheNail) {
    StartPaintingLevel();
    PaintableUI& ui = SelectForPainting(2);
    const Nail& nail = *HandNail(2).nail;
    ASSERT_EQ(driver->IngameState(), EIngameState::Drawing);

    ChoosePolish(nail, false);
    PaintOver(nail);
    EXPECT_LT(RedShare(ui), 0.01f) << "a wrong polish lays the yellow marker";
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing) << "so it never covers the nail";

    ChoosePolish(nail, true);
    // The other size still marks the target polish.
    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Small);
    PaintOver(nail);
    EXPECT_GT(RedShare(ui), 0.9f);
    EXPECT_NE(driver->IngameState(), EIngameState::Drawing);
    // Covering the nail ends Drawing at once, but its step is read as Done only after more scene
    // time has run.
    StepSeconds(2.7f);
    EXPECT_EQ(nail.CurrentStepState(), ENailStepState::Done)
        << "the target polish covers it and the polish-only nail is finished";
}

TEST_F(PaintingTest, StrokesReachOnlyTheNailInItsPaintStep) {
    StartPaintingLevel();
    SelectForPainting(2);
    ChoosePolish(*HandNail(2).nail, true);
    PaintOver(*HandNail(1).nail);
    // Compared with exactly 0 rather than a small tolerance, since not one stroke may land here.
    EXPECT_EQ(RedShare(*polish[1]), 0) << "the neighbour's polish collider is off";

    // Done is set directly, with no painting, to show that the state itself refuses to go back and
    // that the collider stays off with it.
    polish[1]->SetWorkState(EWorkState::Done);
    polish[1]->SetWorkState(EWorkState::Working);
    EXPECT_EQ(polish[1]->WorkState(), EWorkState::Done) << "Done is final";
    EXPECT_FALSE(polish[1]->meshCollider->IsActiveAndEnabled());
}

TEST_F(PaintingTest, TheTexturesThatReceiveStrokes) {
    // Steps on one nail, each a polish choice or a brush choice, with the paintable
    // textures that strokes reach afterwards (texture 0 is the first material's).
    struct Step {
        std::optional<EBrushType> brush;  // none: one more polish
        std::set<int> receivers;
    };
    // The rows build on each other, so moving one changes what the later ones expect. A new polish
    // takes over the strokes from the one before, while texture 0 keeps receiving: the second
    // polish gives {0, 2}, not {0, 1, 2}. The eraser opens every polish, which shows only in the
    // sixth row, because with a single polish both rules give {0, 1}.
    const Step steps[] = {
        {std::nullopt, {0, 1}},       {EBrushType::Eraser, {0, 1}},
        {std::nullopt, {0, 2}},       {std::nullopt, {0, 3}},  // k = 4
        {EBrushType::Small, {0, 3}},  {EBrushType::Eraser, {0, 1, 2, 3}},
        {EBrushType::Medium, {0, 3}}, {std::nullopt, {0, 4}},
    };
    StartPaintingLevel();
    const Nail& nail = *HandNail(2).nail;
    SelectForPainting(2);
    // Raised before the parity test, so polishes 1 and 3 are wrong and 2 and 4 are right. The
    // receivers must come out the same way for both.
    int polishes = 0;
    for (const Step& step : steps) {
        if (step.brush)
            Messenger::Broadcast(GameEvent::SelectBrush, *step.brush);
        else
            ChoosePolish(nail, ++polishes % 2 == 0);
        SCOPED_TRACE(std::to_string(polishes) + " polishes, then " +
                     (step.brush ? std::string(NameOf(*step.brush)) : "a polish"));
        EXPECT_EQ(Receivers(nail), step.receivers);
    }
}

TEST_F(PaintingTest, TheEraserClearsEveryPolishAndThePaintingBrushesComeBack) {
    StartPaintingLevel();
    PaintableUI& ui = SelectForPainting(2);
    const Nail& nail = *HandNail(2).nail;
    ChoosePolish(nail, true);
    ChoosePolish(nail, false);
    PaintOver(nail);
    const auto& textures = nail.paintable->Textures();
    // Texture 0 plus one for each of the two polishes chosen, which makes index 2 the newest.
    ASSERT_EQ(textures.size(), 3u);
    ASSERT_GT(Share(ui, MarkerColors::kWrong), 0.9f);
    const Engine::TexturePtr newest = textures[2]->PaintedTexture();
    const int midX = newest->Width() / 2, midY = newest->Height() / 2;
    // The top byte of a packed pixel is its alpha: above zero means a stroke landed here, zero
    // means empty.
    ASSERT_GT(newest->GetPixel32(midX, midY) >> 24, 0u) << "the newest polish is painted";

    Messenger::Broadcast(GameEvent::SelectBrush, EBrushType::Eraser);
    // FindBrush gives an index, as currentBrush does. The eraser is listed under Glossy alone, so
    // that is the pair to look up.
    EXPECT_EQ(brushManager->FindBrush(EBrushType::Eraser, EPaintType::Glossy),
              brushManager->currentBrush);
    PaintOver(nail);
    EXPECT_LT(Share(ui, MarkerColors::kWrong), 0.01f);
    EXPECT_LT(RedShare(ui), 0.01f);
    EXPECT_EQ(newest->GetPixel32(midX, midY) >> 24, 0u) << "back to its empty start";

    // A polish chosen with the eraser current takes the Medium brush of that kind.
    const EPaintType kind = nail.LevelInfor().PaintType();
    ChoosePolish(nail, true);
    EXPECT_EQ(Current().brushType, EBrushType::Medium);
    EXPECT_EQ(Current().paintType, kind);
    // This is the third polish, so texture 3 takes the strokes and the eraser's reach over
    // textures 1 and 2 ends.
    EXPECT_EQ(Receivers(nail), (std::set<int>{0, 3}));
}

TEST_F(PaintingTest, TheBrushListAndItsMarkers) {
    StartPaintingLevel();
    const auto& list = brushManager->listBrush;
    std::set<std::pair<EBrushType, EPaintType>> kinds;
    // Bound by reference because the active check below compares addresses; a copy would never
    // equal the current brush.
    for (const BrushInfor& brush : list) {
        kinds.insert({brush.brushType, brush.paintType});
        EXPECT_EQ(brush.paintDecal->PaintColor(), MarkerColors::kWrong);
        EXPECT_EQ(brush.brushObject->ActiveSelf(), &brush == &Current());
        EXPECT_EQ(brush.paintDecal->GetBlendMode().kind, brush.brushType == EBrushType::Eraser
                                                             ? Engine::PaintBlendKind::Restore
                                                             : Engine::PaintBlendKind::AlphaBlend);
    }
    using B = EBrushType;
    using P = EPaintType;
    EXPECT_EQ(kinds, (std::set<std::pair<B, P>>{{B::Small, P::Glossy},
                                                {B::Small, P::Gradient},
                                                {B::Small, P::Glitter},
                                                {B::Medium, P::Glossy},
                                                {B::Medium, P::Gradient},
                                                {B::Medium, P::Glitter},
                                                {B::Eraser, P::Glossy}}));
    // The set drops repeated pairs, so equal sizes prove that no pair is listed twice.
    EXPECT_EQ(list.size(), kinds.size());
    EXPECT_EQ(brushManager->FindBrush(B::Eraser, P::Gradient), -1);

    Messenger::Broadcast(GameEvent::SelectPaint, P::Gradient, 0.3f, true);
    EXPECT_EQ(Current().paintType, P::Gradient);
    EXPECT_EQ(Current().paintDecal->PaintColor(), MarkerColors::kRight);
    EXPECT_EQ(Current().paintDecal->GetBlendMode().color, MarkerColors::kRight);
    const BrushInfor* markedRed = &Current();

    Messenger::Broadcast(GameEvent::SelectBrush, B::Small);
    EXPECT_EQ(Current().brushType, B::Small);
    EXPECT_EQ(Current().paintType, P::Gradient) << "a size change keeps the kind";
    // A decal holds two colours. A size change turns the paint colour yellow on the old brush but
    // leaves its blend colour red, and the new brush takes over the red blend colour.
    EXPECT_EQ(markedRed->paintDecal->PaintColor(), MarkerColors::kWrong) << "every brush yellow";
    EXPECT_EQ(markedRed->paintDecal->GetBlendMode().color, MarkerColors::kRight)
        << "blend colours stay";
    EXPECT_EQ(Current().paintDecal->GetBlendMode().color, MarkerColors::kRight)
        << "the new size still marks the target polish";
    EXPECT_TRUE(Current().brushObject->ActiveSelf());
    EXPECT_FALSE(markedRed->brushObject->ActiveSelf());

    Messenger::Broadcast(GameEvent::SelectPaint, P::Glitter, 0.3f, false);
    EXPECT_EQ(Current().paintDecal->PaintColor(), MarkerColors::kWrong);
    EXPECT_EQ(Current().paintDecal->GetBlendMode().color, MarkerColors::kWrong);

    // Glitter was current before the eraser, yet Small returns as Glossy: the kind is not
    // remembered across the eraser.
    Messenger::Broadcast(GameEvent::SelectBrush, B::Eraser);
    Messenger::Broadcast(GameEvent::SelectBrush, B::Small);
    EXPECT_EQ(Current().paintType, P::Glossy) << "after the eraser the lookup is Glossy";
}

}  // namespace
