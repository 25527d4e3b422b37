// The picker strips drawn with the authored content and the baked art on the portrait
// screen: each bottle of the polish strip shows its polish's table colour inside the
// bottle, and the colour swatches theirs. The frames are written beside the build's test
// pictures for a look.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ColorTable.h"
#include "engine/render/FramePng.h"
#include "engine/render/RenderService.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/ui/ColorCellView.h"
#include "game/ingame/ui/PaintCellView.h"
#include "tests/game/ingame/PickerStripsScene.h"
#include "tests/support/TestWorld.h"

namespace {

using Game::EIngameState;

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

// Draws the picker strips through a camera and the render service, then compares single
// framebuffer pixels with the colours the shared colour table gives for the same records. The
// constructor sets the screen, the saved progress and the camera before it builds the strips. Each
// test first calls Show, which picks the nail and the step and renders a frame, and then walks the
// active cells of one strip. InView decides which cells count, and PixelAt, TableColor and
// ExpectNear make the comparison.
class PickerStripsRenderTest : public Testing::TestWorld {
protected:
    PickerStripsRenderTest() {
        // The screen size is set before the canvas and the strips exist, so they are laid out for
        // the phone screen from their first frame.
        world().Service<Engine::RenderService>().SetScreenSize(kPhoneWidth, kPhoneHeight);
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetBackgroundColor({0.93f, 0.9f, 0.97f, 1});
        camera->SetMain(true);
        Game::GameStatic::SetGameplayType(Game::EGameplayType::Level);
        Game::GameStatic::SetCurrentLevel(0);
        // Progress is written before the strips are built, so whatever they read from it at start
        // already shows five finished nails and the pattern tutorial done.
        for (int i = 0; i < 5; ++i) Game::DataMain::FinishNail(i);
        Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::Pattern);

        auto* intent = Engine::GameObject::Create("DataIntent")->AddComponent<Game::DataIntent>();
        Engine::Canvas* canvas = Testing::MakePortraitCanvas();
        {
            // The batch must close before the first frame is stepped, which is why the building
            // stands in a scope of its own.
            Engine::World::LifecycleBatch batch(world());
            strips = Game::PickerStrips::BuildPickerStrips(*canvas, *intent, nullptr);
        }
        StepFrames(1);
    }

    // The first nail of level 0, with a pattern in the colour of the first Glossy polish.
    static Game::NailLevelInfor Target() {
        // The target is a copy, so setting a pattern on it leaves the level's own record as it
        // was.
        Game::NailLevelInfor target = Game::LevelDataSO::Main()->GetLevel(0).NailLevelInfor(0);
        target.SetPatternID(0);
        target.SetPatternColor(Game::DataFactorySO2::Instance()->ListPaint().front().ColorID());
        return target;
    }

    // Shows the strips of a step, at rest.
    void Show(EIngameState step) {
        // The nail is announced before the step, so the strips know their target by the time they
        // are told which step to show.
        LFramework::Messenger::Broadcast(Game::GameEvent::SelectNail, Target());
        LFramework::Messenger::Broadcast(Game::GameEvent::ChangeStep, step);
        StepSeconds(6);  // slid in and coasted to a stop
        // Draws the strips where they came to rest; without it the framebuffer could still hold a
        // picture from before the last movement.
        world().Service<Engine::RenderService>().RenderFrameNow();
    }

    // Screen points serve directly as pixel coordinates and are cut to whole numbers, so x = 270.5
    // reads column 270. The point has to lie on the screen.
    Engine::Pixel32 PixelAt(Engine::Vector2 screen) {
        return world().Service<Engine::RenderService>().Framebuffer().color().GetPixel32(
            static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Whether the object lies wholly inside the strip's viewport (the rest is clipped).
    static bool InView(const Game::ItemScrollerBase& picker, const Engine::Transform& object) {
        // Only heights are compared: corner 0 gives the lower edge and corner 2 the upper. With a
        // viewport from 120 to 800, a cell from 100 to 220 is rejected because its lower edge
        // sticks out.
        const auto view = picker.scrollRect->ViewRect().GetWorldCorners();
        const auto at = static_cast<const Engine::RectTransform&>(object).GetWorldCorners();
        return at[0].y >= view[0].y && at[2].y <= view[2].y;
    }

    static Engine::Pixel32 TableColor(const Engine::TexturePtr& table, float colorID) {
        // The palette is filled for a single colour id, and its last entry, 255, is the colour the
        // drawn pixel is held against.
        std::array<Engine::Pixel32, 256> palette{};
        Engine::FillColorTablePalette(*table, colorID, palette);
        return palette[255];
    }

    static void ExpectNear(Engine::Pixel32 got, Engine::Pixel32 want, const std::string& what) {
        // Compares the three low bytes one at a time and leaves the top one, the alpha, out. A
        // difference of 24 still passes: for a wanted 200, 176 is accepted and 175 is not.
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((got >> shift) & 0xff);
            const int b = static_cast<int>((want >> shift) & 0xff);
            EXPECT_NEAR(a, b, 24) << what << " channel at bit " << shift;
        }
    }

    static std::string Picture(const std::string& name) {
        // The folder lies beside the build's content folder. Creating it again when it already
        // exists does no harm, so each test can ask for its own picture.
        const std::filesystem::path folder =
            std::filesystem::path(GLAMORIA_BUILD_CONTENT) / ".." / "test-pictures";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    Game::PickerStrips::Strips strips;
};

TEST_F(PickerStripsRenderTest, BottlesShowTheirPolishColour) {
    Show(EIngameState::Drawing);
    // The picture is saved before any pixel is compared, so it is there to look at even when a
    // colour is off.
    ASSERT_EQ(Engine::SaveFramePng(world(), Picture("picker-strips-polish.png")), "");
    int checked = 0;
    for (Engine::ListCellView* view : strips.paint->scroller->ActiveCellViews()) {
        auto* cell = dynamic_cast<Game::PaintCellView*>(view);
        const Game::PaintData* record = cell ? cell->Record() : nullptr;
        // The order of the tests matters: a cell of another type or without a record ends the
        // condition before the record or the body is touched. Polishes other than Glossy are
        // passed over.
        if (!record || record->paintType != Game::EPaintType::Glossy ||
            !InView(*strips.paint, *cell->body))
            continue;
        // Low in the bottle, where the polish is thickest.
        const auto corners = static_cast<const Engine::RectTransform&>(cell->imgColor->transform())
                                 .GetWorldCorners();
        // Halfway across and three tenths up: a picture from y = 100 to y = 200 is sampled at y =
        // 130.
        const Engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f,
                                 corners[0].y + (corners[2].y - corners[0].y) * 0.3f};
        ExpectNear(PixelAt(at), TableColor(Game::SpriteFactorySO::SolidColor(), record->colorIndex),
                   "polish " + std::to_string(record->id));
        ++checked;
    }
    // At least three bottles must have been compared; otherwise a strip whose cells were all
    // skipped would pass.
    EXPECT_GT(checked, 2);
}

TEST_F(PickerStripsRenderTest, SwatchesShowTheirColour) {
    // The colour strip is looked at in the pattern step, as a colour is chosen together with a
    // pattern.
    Show(EIngameState::Pattern);
    ASSERT_EQ(Engine::SaveFramePng(world(), Picture("picker-strips-pattern.png")), "");
    int checked = 0;
    for (Engine::ListCellView* view : strips.color->scroller->ActiveCellViews()) {
        auto* cell = dynamic_cast<Game::ColorCellView*>(view);
        const Game::ColorData* record = cell ? cell->Record() : nullptr;
        if (!record || !InView(*strips.color, *cell->body)) continue;
        // A swatch is sampled in its very middle, unlike a bottle, and no record is left out for
        // its type.
        const Engine::Vector2 at = Testing::ScreenCentre(cell->imgItem->transform());
        ExpectNear(PixelAt(at), TableColor(Game::SpriteFactorySO::SolidColor(), record->colorID),
                   "colour " + std::to_string(record->id));
        ++checked;
    }
    EXPECT_GT(checked, 2);
}

}  // namespace
