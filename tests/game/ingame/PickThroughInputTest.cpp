// A player's taps on the picker strips reach the selected nail: the polish, then the
// pattern and its colour (which finish the pattern step), then the sticker.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/ingame/ui/ColorCellView.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/StickerCellView.h"
#include "tests/game/ingame/IngameScene.h"
#include "tests/game/ingame/PickerStripsScene.h"

namespace {

using Game::EIngameState;

class PickThroughInputTest : public Testing::IngameScene {
protected:
    PickThroughInputTest() {
        // Nail 0 wants polish 1 (0.01), pattern 0 in the colour of polish 1 and sticker 1.
        level["nailLevelInfors"][0]["patternColor"] = 0.01;
        level["nailLevelInfors"][0]["stickerID"] = 1;
        Write();
    }

    void BuildStrips() {
        Engine::Canvas* canvas = Testing::MakePortraitCanvas();
        {
            Engine::World::LifecycleBatch batch(world());
            strips = Game::PickerStrips::BuildPickerStrips(*canvas, *intent, cap);
        }
        StepFrames(1);
    }

    // Taps the cell in view whose record matches; false when none does.
    template <class TCell, class Matches>
    bool TapCell(const Game::ItemScrollerBase& picker, Matches matches) {
        for (Engine::ListCellView* view : picker.scroller->ActiveCellViews()) {
            auto* cell = dynamic_cast<TCell*>(view);
            if (cell && cell->Record() && matches(*cell->Record())) {
                input.Tap(Testing::ScreenCentre(cell->transform()));
                return true;
            }
        }
        return false;
    }

    // Lets a strip slide in.
    void WaitForStrips() { StepSeconds(Game::PickerStrips::kSlideSeconds + 0.1f); }

    Game::PickerStrips::Strips strips;
};

TEST_F(PickThroughInputTest, TappedItemsReachTheSelectedNail) {
    StartLevel();
    BuildStrips();
    driver->SelectNail(0);
    WaitForStrips();
    const Game::Nail& nail = *HandNail(0).nail;

    ASSERT_TRUE(TapCell<Game::PaintCellView>(
        *strips.paint, [](const Game::PaintData& paint) { return paint.id == 1; }));
    EXPECT_EQ(nail.ColorID(), 0.01f);
    EXPECT_EQ(nail.PaintType(), Game::EPaintType::Glossy);
    EXPECT_EQ(cap->flights.size(), 1u);
    EXPECT_TRUE(strips.paint->RightItem());
    EXPECT_EQ(LastAnalytics("select_paint")["zt_id"], "1");

    PaintAndLift(HandNail(0));
    ASSERT_EQ(driver->IngameState(), EIngameState::Pattern);
    WaitForStrips();
    ASSERT_TRUE(TapCell<Game::ColorCellView>(
        *strips.color, [](const Game::ColorData& color) { return color.colorID == 0.01f; }));
    EXPECT_EQ(driver->IngameState(), EIngameState::Pattern);
    ASSERT_TRUE(TapCell<Game::PatternCellView>(
        *strips.pattern, [](const Game::PatternData& pattern) { return pattern.id == 0; }));
    EXPECT_EQ(HandNail(0).pattern->patternID, 0);
    EXPECT_EQ(HandNail(0).pattern->colorID, 0.01f);
    EXPECT_EQ(driver->IngameState(), EIngameState::Sticker);

    WaitForStrips();
    ASSERT_TRUE(TapCell<Game::StickerCellView>(
        *strips.sticker, [](const Game::StickerData& sticker) { return sticker.id == 1; }));
    EXPECT_EQ(HandNail(0).sticker->selected, std::vector<int>{1});
    // The guided design pointed at the sticker strip once it was in, until the pick.
    std::vector<std::string> stickerHints;
    for (const std::string& line : bus.Of("Tutorial"))
        if (line.rfind("Tutorial(Sticker,", 0) == 0) stickerHints.push_back(line);
    EXPECT_EQ(stickerHints,
              (std::vector<std::string>{"Tutorial(Sticker, show)", "Tutorial(Sticker, hide)"}));
    EXPECT_EQ(LastAnalytics("select_sticker")["zt_id"], "1");
}

// The polish chosen for the player when the strip comes in lies nowhere until a stroke.
TEST_F(PickThroughInputTest, ThePreselectedPolishCoversNothingBeforeAStroke) {
    StartLevel();
    BuildStrips();
    driver->SelectNail(0);
    WaitForStrips();
    const auto& textures = HandNail(0).nail->paintable->Textures();
    ASSERT_GE(textures.size(), 2u) << "the pre-selection added a polish";
    const auto* renderer =
        HandNail(0).nail->paintable->gameObject().GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    for (std::size_t i = 1; i < textures.size(); ++i) {
        const Engine::TexturePtr painted = textures[i]->PaintedTexture();
        ASSERT_NE(painted, nullptr);
        // The polish's material draws the painted texture, not the full polish picture.
        const auto& materials = renderer->sharedMaterials();
        ASSERT_LT(textures[i]->Slot(), static_cast<int>(materials.size()));
        EXPECT_EQ(materials[static_cast<std::size_t>(textures[i]->Slot())]->GetTexture(
                      textures[i]->Property()),
                  painted);
        int covered = 0;
        for (int y = 0; y < painted->Height(); ++y)
            for (int x = 0; x < painted->Width(); ++x)
                covered += (painted->GetPixel32(x, y) >> 24) > 0;
        EXPECT_EQ(covered, 0) << "polish " << i;
    }
}

}  // namespace
