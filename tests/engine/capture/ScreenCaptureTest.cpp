// Pictures of chosen cameras: written as PNG of the set size into the pictures folder,
// told once with their full path, never over another picture, and failures only logged.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/capture/PictureName.h"
#include "engine/capture/ScreenCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr Color kSky{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A camera that sees 40 x 30 world units around the origin over a blue sky, with a red
// 10 x 10 square in the middle; a second camera above it shows a green square on layer 3.
class ScreenCaptureTest : public Testing::TestWorld {
protected:
    // World and picture line up at one pixel per unit: world (x, y) lands on pixel (x + 20, y +
    // 15), counted from the bottom left. The red square's middle is therefore pixel (20, 15), and
    // the green one at (-15, -10) is centred on (5, 5). The pixel checks below depend on these
    // positions.
    ScreenCaptureTest() {
        // The screen has the picture's 4:3 shape but another size, so a picture taken at screen
        // size would fail the size checks.
        world().Service<RenderService>().SetScreenSize(64, 48);
        main = MakeCamera("Main", 0, kDefaultLayer, CameraClearFlags::SolidColor);
        main->SetMain(true);
        // It clears nothing, so when it draws after the main camera the red square and the sky
        // stay visible around its own green one.
        overlay = MakeCamera("Overlay", 1, 3, CameraClearFlags::Nothing);
        MakeSquare({0, 0}, kRed, kDefaultLayer);
        MakeSquare({-15, -10}, kGreen, 3);
        capture = GameObject::Create("Capture")->AddComponent<ScreenCapture>();
        capture->SetSize(40, 30);
        capture->SetNamePattern("shot_{n}.png");
        capture->pictureWritten.Subscribe(
            [this](const WrittenPicture& p) { written.push_back(p); });
    }

    static Camera* MakeCamera(const char* name, float depth, int layer, CameraClearFlags clear) {
        auto* go = GameObject::Create(name);
        // Set back along z so that the squares, which lie at z = 0, are in front of the camera.
        go->transform().SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        // The size is half the visible height: 15 gives 30 units, and the 4:3 picture makes that
        // 40 across.
        camera->SetOrthographicSize(15);
        camera->SetDepth(depth);
        // One bit per layer, so each camera sees a single layer and a pixel's colour tells which
        // camera drew it.
        camera->SetCullingMask(1u << layer);
        camera->SetClearFlags(clear);
        camera->SetBackgroundColor(kSky);
        return camera;
    }
    static void MakeSquare(Vector2 at, Color color, int layer) {
        auto texture = Texture::Create(10, 10);
        texture->Fill(color);
        auto* go = GameObject::Create("Square");
        go->SetLayer(layer);
        go->transform().SetPosition({at.x, at.y, 0});
        // One pixel per unit turns the 10 x 10 texture into a square of 10 x 10 units.
        go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, 1));
    }
    static Color PixelOf(const Texture& t, int x, int y) { return t.GetPixel(x, y); }

    Camera* main = nullptr;
    Camera* overlay = nullptr;
    ScreenCapture* capture = nullptr;
    std::vector<WrittenPicture> written;
};

TEST_F(ScreenCaptureTest, WritesADecodablePngOfTheSetSizeAndTellsOnce) {
    capture->Capture();
    EXPECT_TRUE(written.empty()) << "the picture is taken at the end of the frame";
    StepFrames(1);
    ASSERT_EQ(written.size(), 1u);
    // Further frames must not repeat the picture: one request gives one file and one report.
    StepFrames(2);
    EXPECT_EQ(written.size(), 1u);

    const fs::path path = written[0].path;
    EXPECT_EQ(path, DataFolder::PicturesPath() / "shot_1.png");
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(written[0].width, 40);
    EXPECT_EQ(written[0].height, 30);
    const PngDecodeResult png = LoadPng(path.string());
    ASSERT_TRUE(png.texture) << png.error;
    EXPECT_EQ(png.texture->Width(), 40);
    EXPECT_EQ(png.texture->Height(), 30);
    EXPECT_EQ(PixelOf(*png.texture, 20, 15), kRed);
    EXPECT_EQ(PixelOf(*png.texture, 38, 28), kSky);
    // Pixel (5, 5) is the middle of the green square, so sky there means that layer 3 was left
    // out.
    EXPECT_EQ(PixelOf(*png.texture, 5, 5), kSky) << "the overlay camera was not chosen";
}

TEST_F(ScreenCaptureTest, OnlyTheChosenCamerasAreInThePicture) {
    // Being disabled keeps a camera off the screen, but choosing it for a picture must still draw
    // it.
    overlay->SetEnabled(false);  // a camera kept for pictures only
    capture->SetCameras({main, overlay});
    capture->Capture();
    StepFrames(1);
    ASSERT_EQ(written.size(), 1u);
    const PngDecodeResult png = LoadPng(written[0].path);
    ASSERT_TRUE(png.texture);
    EXPECT_EQ(PixelOf(*png.texture, 5, 5), kGreen);
    EXPECT_EQ(PixelOf(*png.texture, 20, 15), kRed);
}

TEST_F(ScreenCaptureTest, EveryPictureGetsANewFile) {
    capture->Capture();
    // Both requests fall into the same frame, and each still gets its own number and file.
    capture->Capture();
    StepFrames(1);
    capture->SetNamePattern("design.png");
    fs::create_directories(DataFolder::PicturesPath());
    // A pattern without {n} gives a fixed name; as that is taken here, the picture has to become
    // "design_2.png".
    std::ofstream(DataFolder::PicturesPath() / "design.png") << "an older picture";
    capture->Capture();
    StepFrames(1);

    std::vector<std::string> names;
    for (const WrittenPicture& p : written) names.push_back(fs::path(p.path).filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"shot_1.png", "shot_2.png", "design_2.png"}));
    std::ifstream older(DataFolder::PicturesPath() / "design.png");
    // The new name alone would not prove that the older file was left as it was, so its content is
    // read back.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older picture");
}

TEST_F(ScreenCaptureTest, FailuresAreLoggedAndNeverReported) {
    struct Case {
        const char* what;
        const char* pattern;
        bool blockFolder;
        bool dropCameras;
    };
    const Case cases[] = {
        {"a name that leaves the folder", "../escape.png", false, false},
        {"a folder name", "..", false, false},
        {"the pictures folder cannot be made", "shot.png", true, false},
        {"no camera", "shot.png", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the one expected error cannot come from the case before.
        Testing::LogCapture log;
        capture->SetNamePattern(c.pattern);
        // A plain file at the folder's own path makes creating the folder fail.
        if (c.blockFolder)
            std::ofstream(DataFolder::PicturesPath()) << "a file where the folder goes";
        // No cameras were chosen in this test, so the picture falls back on the main one; without
        // a main camera there is nothing to draw.
        if (c.dropCameras) main->SetMain(false);
        capture->Capture();
        StepFrames(1);
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_FALSE(fs::exists(DataFolder::Path().parent_path() / "escape.png"));
        // Clears away the blocking file or a folder made by this case, so the next one starts
        // without either.
        fs::remove_all(DataFolder::PicturesPath());
        main->SetMain(true);
    }
}

TEST(PictureNameTest, TimeFillsThePattern) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so these values mean January 2025. The
    // time is passed in, which keeps the expected name independent of the clock.
    t.tm_year = 2025 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 14;
    t.tm_min = 25;
    t.tm_sec = 1;
    const PictureNameResult r =
        FreePictureName("Glamoria_{time}.png", fs::temp_directory_path() / "none", t);
    EXPECT_EQ(r.name, "Glamoria_20250131-142501.png");
}

}  // namespace
