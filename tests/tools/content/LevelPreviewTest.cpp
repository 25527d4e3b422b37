/*
 * Renders previews of the shipped levels to PNG files in a temporary folder, loads them back and
 * checks their size and, for one nail, the colour of a pixel. The fixture resets the engine's
 * static state before the workspace is built and again when a test ends, so no test sees what
 * another left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "engine/render/ColorTable.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content/ShippedContent.h"
#include "tools/content/LevelPreview.h"

using namespace Game;

namespace {

// The preview makes a world of its own, so the test has none.
class LevelPreviewTest : public ::testing::Test {
protected:
    // The comma operator runs ResetAll before the folders are computed and the workspace is
    // constructed from them.
    LevelPreviewTest() : workspace((Engine::StaticState::ResetAll(), Testing::ShippedFolders())) {}
    // The body runs before the members are destroyed, so the reset happens while the workspace and
    // the folder still exist.
    ~LevelPreviewTest() override { Engine::StaticState::ResetAll(); }
    Tools::Content::ContentWorkspace workspace;
    Testing::TempFolder out;
};

TEST_F(LevelPreviewTest, ShowsEachNailInItsTargetPolish) {
    const AuthoredContent& content = workspace.Content();
    const std::string file = (out.Path() / "level0.png").string();
    // An empty string means success; on failure the returned message appears in the test output.
    ASSERT_EQ(Tools::Content::RenderLevelPreview(content, 0, -1, file), "");
    const Engine::PngDecodeResult png = Engine::LoadPng(file);
    ASSERT_TRUE(png.texture) << png.error;
    EXPECT_EQ(png.texture->Width(), 540);
    EXPECT_EQ(png.texture->Height(), 960);

    // The close-up of nail 2 sits at the bottom centre: its lower half shows the polish
    // colour the table gives the target.
    const NailLevelInfor& nail = content.levels->GetLevel(0).NailLevelInfor(2);
    const Engine::TexturePtr table = Engine::SpriteLibrary::Find("polish/solidColor")->texture();
    const Engine::Color want = table->GetPixel(128, Engine::ColorTableRow(*table, nail.ColorID()));
    // Rows count from the bottom here: 870 pixels below the top of a 960 pixel picture is row 90.
    const Engine::Color seen = png.texture->GetPixel(262, 960 - 870);
    EXPECT_NEAR(seen.r, want.r, 0.08f);
    EXPECT_NEAR(seen.g, want.g, 0.08f);
    EXPECT_NEAR(seen.b, want.b, 0.08f);
}

TEST_F(LevelPreviewTest, RendersTheZoomedInPoseAndSheetsOfLevels) {
    const AuthoredContent& content = workspace.Content();
    const std::string zoom = (out.Path() / "nail3.png").string();
    ASSERT_EQ(Tools::Content::RenderLevelPreview(content, 9, 3, zoom), "");
    const std::string sheet = (out.Path() / "sheet.png").string();
    ASSERT_EQ(Tools::Content::RenderLevelSheet(content, 0, 1, sheet), "");
    const Engine::PngDecodeResult png = Engine::LoadPng(sheet);
    ASSERT_TRUE(png.texture);
    // The sheet keeps its full width of 6 * 180 = 1080 pixels although fewer than six levels are
    // asked for.
    EXPECT_EQ(png.texture->Width(), 6 * 180);
    EXPECT_EQ(png.texture->Height(), 320);
}

}  // namespace
