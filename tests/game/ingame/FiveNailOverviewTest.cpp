// The five-nail overview of the step guide: the targets drawn on the miniature nails, the
// zoom onto the selected nail and the blinking layer of the current step.
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "framework/events/Messenger.h"
#include "game/data/SpriteFactorySO.h"
#include "tests/game/ingame/NavigationScene.h"

using namespace Game;
using LFramework::Messenger;
using S = EIngameState;
using Strings = std::vector<std::string>;

namespace {

// Gives nail 0 a turned, enlarged sticker and nail 1 a zoom of its own. The values are far from
// the defaults, so a check cannot pass because nothing was applied.
class FiveNailOverviewTest : public Testing::NavigationScene {
protected:
    FiveNailOverviewTest() {
        level["nailLevelInfors"][0]["stickerInfor"] = Testing::Placement(30, 0.5, 0.25, 1.5);
        // The entry index is the nail's index; selecting nail 1 should bring the miniature to
        // exactly these numbers.
        config["rorationStepOfHand"][1] = {{"rotationZ", 20}, {"x", 100}, {"y", -50}, {"scale", 2}};
        Write();
    }

    // Valid only after the scene has started, since it goes through the guide's hand overview. The
    // index is not checked.
    StepNailItemUI& Item(int i) { return *guide->hand->stepNailItems[static_cast<std::size_t>(i)]; }
    // Asks for the image's own active flag, so a hidden parent does not change the answer.
    static bool Shown(const Engine::Ref<Engine::Image>& image) {
        return image->gameObject().ActiveSelf();
    }
    // Pattern, sticker and icon images shown.
    static std::vector<bool> Layers(const StepNailItemUI& item) {
        return {Shown(item.patternImage), Shown(item.stickerImage), Shown(item.iconImage)};
    }
    // The colour is checked for first, because a material that has not been highlighted need not
    // have one and then counts as not blinking. The answer holds for one instant: a blink passing
    // through white reads as false, so the tests choose their times with care.
    static bool Blinking(const Engine::MaterialPtr& material) {
        return material->HasColor(Engine::kColor) &&
               material->GetColor(Engine::kColor) != Engine::Color::White();
    }
    // Icons blink through the image's own tint and not through a material, hence the second form.
    static bool Blinking(const Engine::Image& image) {
        return image.GetColor() != Engine::Color::White();
    }
};

// Nail 0 has a pattern and a sticker, nail 1 an icon and nail 3 polish alone, so the layer checks
// cover several combinations in one level.
TEST_F(FiveNailOverviewTest, EachMiniatureNailDrawsItsTargetAndOnlyTheLayersItHas) {
    StartScene();
    EXPECT_TRUE(guide->hand->gameObject().ActiveSelf());
    EXPECT_FALSE(guide->foot->gameObject().ActiveSelf());
    EXPECT_EQ(guide->hand->bg->GetSprite(), Engine::SpriteLibrary::Find("hand/main"));
    EXPECT_EQ(Layers(Item(0)), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Layers(Item(1)), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Layers(Item(3)), (std::vector<bool>{false, false, false}));

    const Engine::TexturePtr mask = Engine::SpriteLibrary::Find("mask/nail")->texture();
    // One row for each kind of polish: the colour value, the table it is looked up in and the
    // picture it is drawn on. Nail 0 is solid and nail 2 a gradient.
    struct Case {
        int nail;
        float colorID;
        Engine::TexturePtr table, picture;
    };
    for (const Case& c :
         {Case{0, 0.01f, SpriteFactorySO::SolidColor(), SpriteFactorySO::TextureSolidDefault()},
          Case{2, 0.02f, SpriteFactorySO::GradientColor(),
               SpriteFactorySO::TextureGradientDefault()}}) {
        const Engine::Material& polish = *Item(c.nail).PaintableMaterial();
        EXPECT_FLOAT_EQ(polish.GetFloat(Engine::kColorID), c.colorID);
        EXPECT_EQ(polish.GetTexture(Engine::kColorTex), c.table);
        EXPECT_EQ(polish.MainTexture(), c.picture);
        EXPECT_EQ(polish.GetTexture(Engine::kMaskTex), mask);
        // Compares addresses: the image must draw with this very material, or later colour changes
        // to it would not be seen.
        EXPECT_EQ(Item(c.nail).paintableImage->GetMaterial().get(), &polish);
    }
    const Engine::Material& pattern = *Item(0).PatternMaterial();
    EXPECT_EQ(pattern.MainTexture(), Engine::SpriteLibrary::Find("pattern/a")->texture());
    EXPECT_FLOAT_EQ(pattern.GetFloat(Engine::kColorID), 0.02f);
    EXPECT_EQ(Item(0).shapeImage->GetMaterial()->MainTexture(),
              Engine::SpriteLibrary::Find("shape/nail")->texture());
    EXPECT_EQ(Item(0).maskImage->GetSprite(), Engine::SpriteLibrary::Find("mask/nail"));

    // The placement in nail widths, times the clamp's 2 canvas units per nail width.
    const Engine::RectTransform& sticker = Item(0).stickerImage->rectTransform();
    // 0.5 x 2 gives 1 and 0.25 x 2 gives 0.5. Only the position is converted; the scale of 1.5 is
    // taken over as it is.
    EXPECT_EQ(sticker.AnchoredPosition(), Engine::Vector2(1, 0.5f));
    EXPECT_NEAR(sticker.LocalEulerAngles().z, 30, 1e-3);
    EXPECT_EQ(Engine::Vector2(sticker.LocalScale()), Engine::Vector2(1.5f, 1.5f));
    EXPECT_EQ(Item(0).stickerImage->GetSprite(), Engine::SpriteLibrary::Find("sticker/s0"));
}

// The design type decides which overview is active and where its background and nail shapes come
// from. It is written before the start because the scene reads it while being set up.
TEST_F(FiveNailOverviewTest, AFootLevelShowsTheFootOverview) {
    level["designType"] = "ToeNail";
    Write();
    StartScene();
    EXPECT_FALSE(guide->hand->gameObject().ActiveSelf());
    EXPECT_TRUE(guide->foot->gameObject().ActiveSelf());
    EXPECT_EQ(guide->foot->bg->GetSprite(), Engine::SpriteLibrary::Find("foot/main"));
    EXPECT_EQ(guide->foot->stepNailItems[0]->maskImage->GetSprite(),
              Engine::SpriteLibrary::Find("mask/toe"));
}

TEST_F(FiveNailOverviewTest, TheMiniatureZoomsOntoTheSelectedNailAndBlinksTheCurrentLayer) {
    StartScene();
    Select(1);  // polish and an icon
    EXPECT_EQ(mascot->moves, (Strings{"in"}));
    EXPECT_EQ(Item(1).WorkingState(), EWorkingState::Working);
    EXPECT_EQ(Item(0).WorkingState(), EWorkingState::None);
    // A little over half a second, enough for the zoom to reach the configured position, angle and
    // scale.
    StepSeconds(0.55f);
    const Engine::RectTransform& container = *guide->hand->container;
    EXPECT_EQ(container.AnchoredPosition(), Engine::Vector2(100, -50));
    EXPECT_NEAR(container.LocalEulerAngles().z, 20, 1e-3);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 2);

    EXPECT_FALSE(Blinking(Item(1).PaintableMaterial())) << "the first highlight waits 1.5 s";
    EXPECT_TRUE(Shown(Item(1).iconImage));
    // 0.55 + 1.05 = 1.6 s since the selection, just past the wait of 1.5 s and inside the first
    // half-second swing, where the colour is away from white.
    StepSeconds(1.05f);
    EXPECT_TRUE(Blinking(Item(1).PaintableMaterial()));
    // While the polish blinks, the layers above it are hidden, so the icon that was visible a
    // moment ago is gone.
    EXPECT_EQ(Layers(Item(1)), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Blinking(Item(0).PaintableMaterial())) << "only the nail worked on blinks";

    // The new step has to end the running blink as well as start its own; otherwise the polish
    // could stay stuck at a tinted colour.
    driver->SetIngameState(S::Icon);
    StepFrames(2);
    EXPECT_TRUE(Blinking(*Item(1).iconImage)) << "later highlights run at once";
    EXPECT_FALSE(Blinking(Item(1).PaintableMaterial())) << "the earlier blink is completed";
    EXPECT_EQ(Layers(Item(1)), (std::vector<bool>{false, false, true}))
        << "a layer the target lacks stays hidden";
    // Four swings of half a second take 2 s, and the extra tenth makes sure that the last one has
    // ended.
    StepSeconds(2.1f);
    EXPECT_FALSE(Blinking(*Item(1).iconImage)) << "four half-second swings end where they began";
}

// Checks the order of the ending: the nail is reported finished, the miniature moves back to rest,
// and only then does the effect appear and grow.
TEST_F(FiveNailOverviewTest, AFinishedNailShowsItsEffectAndTheMiniatureReturnsToRest) {
    // With polish as the sole step, painting the nail once is enough to finish it.
    PolishOnlyLevel();
    StartScene();
    PaintAndLift(Select(2));
    StepSeconds(2.3f);
    EXPECT_EQ(bus.Of("FishishNail"), (Strings{"FishishNail(2)"}));
    EXPECT_EQ(mascot->moves, (Strings{"in", "out"}));
    EXPECT_EQ(Item(2).WorkingState(), EWorkingState::None);
    EXPECT_FALSE(Item(2).ScaleDone());
    // At this point the event has been sent and the nail's state cleared, but the container is
    // still on its way back.
    EXPECT_FALSE(Item(2).finishVFXTrans->gameObject().ActiveSelf()) << "after the return";
    StepSeconds(0.6f);
    const Engine::RectTransform& container = *guide->hand->container;
    // Rest is the anchor the overview stored for itself, at scale 1, and not a fixed position.
    EXPECT_EQ(container.AnchoredPosition(), guide->hand->rootAnchor);
    EXPECT_FLOAT_EQ(container.LocalScale().x, 1);
    EXPECT_TRUE(Item(2).finishVFXTrans->gameObject().ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Item(2).finishVFXTrans->LocalScale().x, 1);
    // A nail that was not finished gets no effect when the miniature returns.
    EXPECT_FALSE(Item(3).finishVFXTrans->gameObject().ActiveSelf());
}

// Leaving through Pause sends -1 in place of a nail index, so the overview clears its state
// without treating a nail as completed.
TEST_F(FiveNailOverviewTest, AReturnToTheHandClearsEveryNailAndShowsNoEffect) {
    StartScene();
    Select(3);
    StepSeconds(0.5f);
    // The return passes over every item, so it must cope with a missing effect. The loop below
    // stops before this one because it reads the effect.
    Item(4).finishVFXTrans = nullptr;  // an item without an effect
    driver->SetIngameState(S::Pause);
    StepSeconds(1.5f);
    EXPECT_EQ(bus.Of("FishishNail"), (Strings{"FishishNail(-1)"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Item(i).WorkingState(), EWorkingState::None);
        EXPECT_FALSE(Item(i).finishVFXTrans->gameObject().ActiveSelf()) << i;
    }
}

// The pause comes 0.5 s into the 1.5 s wait. Another 2 s take the clock well past the moment of
// the highlight, so a delayed call left pending would show.
TEST_F(FiveNailOverviewTest, ANailLeftBeforeItsFirstHighlightNeverBlinks) {
    StartScene();
    Select(3);
    StepSeconds(0.5f);
    driver->SetIngameState(S::Pause);
    StepSeconds(2);
    EXPECT_FALSE(Blinking(Item(3).PaintableMaterial()));
    EXPECT_FALSE(Item(3).ScaleDone()) << "the next selection waits for its zoom again";
}

TEST_F(FiveNailOverviewTest, InTheFreeDesignTheMiniatureNailsStayHidden) {
    GameStatic::SetGameplayType(EGameplayType::FreeDesign);
    StartScene();
    // The overview is given a level directly, to show that even then its nails stay hidden while
    // their shape is set.
    guide->hand->Construct(LevelDataSO::Main()->GetLevel(0));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Item(i).container->ActiveSelf()) << i;
    EXPECT_EQ(Item(0).maskImage->GetSprite(), Engine::SpriteLibrary::Find("mask/nail"))
        << "the shape still follows the level";
}

}  // namespace
