// Photographing a finished design: the level's capture and the free design's, their
// timings on the game clock, the poses, the picture in the pictures folder, the capture
// button and its hint, the share switch, and loading pictures back (only from the
// pictures folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/capture/ScreenCapture.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Png.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/ingame/NativeUtils.h"
#include "game/ingame/TotalNail.h"
#include "game/scenes/ingame/CaptureAssembly.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/audio/AudioTestBank.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;
using LFramework::Messenger;
using Strings = std::vector<std::string>;

namespace {

// The number under which the fixture registers a builder that counts its runs, so homeLoads tells
// how often the code under test went home.
constexpr int kHomeScene = 2;

// The capture parts with a driver and two empty sets, built by the scene builders.
class CaptureScene : public Testing::SmallContent {
protected:
    // Gives each nail its own pose, with opposite signs and another scale for the foot, so that a
    // mixed-up nail or table shows. Nail 2 of the hand, for example, gets rotation 20, x 2, y 1
    // and scale 3; nail 2 of the foot gets -20, -2, -1 and 4.
    CaptureScene() {
        for (int i = 0; i < 5; ++i) {
            config["rorationCaptureOfHand"][i] = {
                {"rotationZ", 10 * i}, {"x", i}, {"y", 1}, {"scale", 3}};
            config["rorationCaptureOfFoot"][i] = {
                {"rotationZ", -10 * i}, {"x", -i}, {"y", -1}, {"scale", 4}};
        }
        // Must follow the loop: the poses have to be in config when it is written out.
        Write();
        std::vector<Engine::SoundGroup> groups;
        // LAM is declared further down in the class; the constructor's body may use it because
        // member bodies are compiled with the whole class known.
        for (std::string_view name : {LAM::camera, LAM::finish_all, LAM::level_start})
            groups.push_back(Testing::Group(std::string(name), 1, 1));
        world().Service<Engine::AudioSystem>().Install({groups, {}});
        world().scenes().Register(kHomeScene, "Home", [this](Engine::Scene&) { ++homeLoads; });
    }

    using LAM = LFramework::LAudioManager;

    // Sets up one capture scene for the given mode. A test that needs another design type, or a
    // tutorial already done at the start, sets that first, because the scene runs for more than a
    // second in here.
    void Build(EGameplayType mode) {
        GameStatic::SetGameplayType(mode);
        GameStatic::SetCurrentLevel(0);
        Engine::GameObject::Create("Firebase")->AddComponent<HandleFireBase>();
        // The reporting service gets its start-up delay, and some frames more, before the capture
        // parts are made, so that the events read back by AnalyticsPositions find it ready.
        StepSeconds(HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);

        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetMain(true);
        hand = Engine::GameObject::Create("Hand")->AddComponent<TotalNail>();
        foot = Engine::GameObject::Create("Foot")->AddComponent<TotalNail>();
        foot->designType = EDesignType::ToeNail;
        // The foot starts hidden and the hand shown, whatever design type the test has chosen.
        foot->gameObject().SetActive(false);
        celebration = Engine::GameObject::Create("Celebration");
        // Off from the start, so that finding it active later proves that the driver showed it.
        celebration->SetActive(false);

        driver = Engine::GameObject::Create("Ingame")->AddComponent<IngameManager>();
        driver->hand = hand;
        driver->foot = foot;
        driver->levelDataSO = LevelDataSO::Main();
        ContentProblems problems;
        driver->freeHandSO = LevelInforDataSO::Load("Levels/FreeDesign", problems);
        driver->vfxFullScreen = celebration;
        // Comes after the driver has its sets, level data and celebration, and before the
        // subscription below, which goes through the driver's screenCapture.
        BuildCapture(*driver, {camera});

        auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->SetLayer(Engine::kUILayer);
        canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<Engine::Canvas>();
        button = &BuildButtonCapture(*canvas);

        // Fills two lists in step: pictureTimes[i] is the game time at which pictures[i] was
        // reported as written.
        driver->screenCapture->pictureWritten.Subscribe(
            [this](const Engine::WrittenPicture& picture) {
                pictures.push_back(picture.path);
                pictureTimes.push_back(Engine::Time::GameTime());
            });
        // The listeners are in place before the scene is stepped, so a message sent during the
        // set-up would also land in the lists that the tests compare exactly.
        Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &CaptureScene::OnShowUI});
        Messenger::AddListener<>(GameEvent::LevelComplete, {this, &CaptureScene::OnLevelComplete});
        Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(
            GameEvent::Tutorial, {this, &CaptureScene::OnTutorial});
        StepSeconds(1.1f);  // past the set-up and the uncovering
    }

    // Steps frame by frame until `done` holds or `seconds` have passed; the game time it
    // took, or a negative number.
    float SecondsUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // moving the clock. The limit is counted as frame times kDt rather than by adding up kDt,
        // which would gather rounding errors.
        const float start = Engine::Time::GameTime();
        for (int frame = 0; frame * kDt < seconds; ++frame) {
            if (done()) return Engine::Time::GameTime() - start;
            StepFrames(1);
        }
        return -1;
    }

    // Raises the click event directly, so these tests do not depend on where the button stands on
    // the screen.
    void Click() { button->GetComponent<Engine::Button>()->onClick.Raise(); }

    // Counts whole-name matches among the sounds recorded so far, so the result is a running total
    // and not the number since the last call.
    int Count(const std::string& sound) {
        const Strings played = world().Service<Engine::AudioSystem>().Recorder()->SoundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // Reads the events back from the file the local sink writes and keeps the positions of those
    // with this name, in file order. A line without a name counts as "" and is passed over; a
    // matching event must carry a position among its parameters, so ask only for events that do.
    Strings AnalyticsPositions(const std::string& name) const {
        Strings positions;
        for (const auto& line :
             Testing::ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName))
            if (line.value("name", "") == name) positions.push_back(line["parameters"]["position"]);
        return positions;
    }

    // The framing after the last nail: centred in x, upright and at scale 2.5, which also shows
    // that the nail's own shift, turn and scale are gone. Just the height depends on the kind of
    // set.
    static void ExpectFrame(const TotalNail& set, float y) {
        const Engine::Transform& t = set.transform();
        EXPECT_NEAR(t.Position().x, 0, 1e-5f);
        EXPECT_NEAR(t.Position().y, y, 1e-5f);
        EXPECT_NEAR(t.LocalScale().x, 2.5f, 1e-5f);
        EXPECT_NEAR(t.LocalScale().y, 2.5f, 1e-5f);
        EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-3f);
    }

    // These stay null until Build has run, so a test calls Build before it touches them.
    TotalNail* hand = nullptr;
    TotalNail* foot = nullptr;
    Engine::GameObject* celebration = nullptr;
    IngameManager* driver = nullptr;
    ButtonCapture* button = nullptr;
    Strings pictures;

    // Turns the reported strings into paths, so that they can be compared with
    // DataMain::ScreenshotFiles() element by element, order included.
    static std::vector<std::filesystem::path> Paths(const Strings& files) {
        return {files.begin(), files.end()};
    }
    std::vector<float> pictureTimes;
    // Messages kept as words in the order they came, so one comparison checks their number, order
    // and content.
    Strings showUI, tutorials;
    int levelCompletes = 0;
    int homeLoads = 0;

private:
    void OnShowUI(bool show) { showUI.push_back(show ? "show" : "hide"); }
    void OnLevelComplete() { ++levelCompletes; }
    // Leaves out the position in space and keeps the step's name and the flag: Capture with false
    // becomes "Capture, hide".
    void OnTutorial(ETutotialPosition position, Engine::Vector3, bool show) {
        tutorials.push_back(std::string(NameOf(position)) + (show ? ", show" : ", hide"));
    }
};

TEST_F(CaptureScene, ALevelAsksForThePictureAfterFiveSecondsAndCoversTwoSecondsLater) {
    Build(EGameplayType::Level);
    const float start = Engine::Time::GameTime();
    driver->CaptureFrame();
    // No frame has been stepped yet, so the level's completion and the hiding of the controls must
    // happen inside the CaptureFrame call itself.
    EXPECT_EQ(levelCompletes, 1);
    EXPECT_EQ(showUI, (Strings{"hide"}));

    SecondsUntil([this] { return !pictures.empty(); }, 6);
    // Has to stop the test here, since the next line reads the first entry.
    ASSERT_FALSE(pictureTimes.empty()) << "no picture within 6 s";
    EXPECT_NEAR(pictureTimes[0] - start, 5, 1.5f * kDt) << "1 + 5 x 0.7 + 0.2 + 0.3 s";
    // One camera sound for each of the five nails, and a single closing sound.
    EXPECT_EQ(Count("camera"), 5);
    EXPECT_EQ(Count("finish_all"), 1);
    ExpectFrame(*hand, 2);
    StepFrames(1);
    EXPECT_TRUE(celebration->ActiveSelf()) << "the celebration follows the picture";

    // Read after the picture and before the cover, so that the move to the next level can serve as
    // the sign that the cover's moment has come.
    const int level = DataMain::CurrentLevel();
    const float coverAfter = pictureTimes[0];
    SecondsUntil([level] { return DataMain::CurrentLevel() != level; }, 3);
    ASSERT_EQ(DataMain::CurrentLevel(), level + 1);
    // Measured from the picture's own time, so the frame stepped for the celebration is part of
    // the two seconds.
    EXPECT_NEAR(Engine::Time::GameTime() - coverAfter, 2, 1.5f * kDt);
    // The level moves on before the home scene opens; the load follows within 0.3 s, and exactly
    // once.
    EXPECT_EQ(homeLoads, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(homeLoads, 1);

    ASSERT_EQ(pictures.size(), 1u);
    const std::filesystem::path written(pictures[0]);
    EXPECT_EQ(written.parent_path(), Engine::DataFolder::PicturesPath());
    EXPECT_TRUE(std::filesystem::is_regular_file(written));
    // Decodes the file, so this checks that a readable picture of the right width was written and
    // not merely that a file exists.
    EXPECT_EQ(Engine::LoadPng(written.string()).texture->Width(), kPictureWidth);
    EXPECT_EQ(DataMain::ScreenshotFiles(), Paths(pictures));
    EXPECT_EQ(DataMain::ScreenshotList(), Strings{written.filename().string()})
        << "listed by its place in the pictures folder";
}

// What one kind of set should show. Nail i is expected at x = i * xStep, turned by i *
// rotationStep; frameY is the height of the set once it is framed for the picture.
struct PoseCase {
    EDesignType design;
    float rotationStep, xStep, y, scale, frameY;
};

class CapturePoseTest : public CaptureScene, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CapturePoseTest, EachNailIsPhotographedAtItsPoseAndTheSetIsFramedByItsKind) {
    const PoseCase& c = GetParam();
    DataMain::SetDoneTutorial(ETutotialPosition::Capture);
    // Chosen before Build, so that the driver's UsedSet picks the matching set; for toenails that
    // is the foot, although Build leaves it inactive.
    GameStatic::SetDesignType(c.design);
    Build(EGameplayType::FreeDesign);
    TotalNail& set = *driver->UsedSet();
    EXPECT_EQ(set.DesignType(), c.design);
    driver->MoveAndCapture({});
    // Checked before any frame is stepped: the first nail's scale is applied within the call.
    EXPECT_FLOAT_EQ(set.transform().LocalScale().x, c.scale) << "scaled at the flash";
    // Nail 2: its flash at 2 x 0.7 s, its jump 0.2 s later.
    StepSeconds(1.65f);
    // 1.65 s lies just after nail 2's jump at 1.6 s and before nail 3's flash at 2.1 s, so x is 2
    // for the hand and -2 for the foot.
    EXPECT_NEAR(set.transform().Position().x, 2 * c.xStep, 1e-5f);
    EXPECT_NEAR(set.transform().Position().y, c.y, 1e-5f);
    // The remainder folds the difference into -180 to 180 degrees, so equal turns written
    // differently agree: the foot's -20 may be read as 340, and 340 + 20 = 360 leaves 0.
    EXPECT_NEAR(std::remainder(set.transform().LocalEulerAngles().z - 2 * c.rotationStep, 360.0f),
                0, 1e-3f);
    SecondsUntil([this] { return !pictures.empty(); }, 4);
    ExpectFrame(set, c.frameY);
}

// The steps repeat the pose tables written by the fixture's constructor, so change both together.
// The last argument names each case after its design type; such names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(HandAndFoot, CapturePoseTest,
                         ::testing::Values(PoseCase{EDesignType::Nail, 10, 1, 1, 3, 2},
                                           PoseCase{EDesignType::ToeNail, -10, -1, -1, 4, 2.45f}),
                         [](const auto& info) { return std::string(NameOf(info.param.design)); });

TEST_F(CaptureScene, TheFirstCaptureOfTheFreeDesignGoesHomeASecondAfterThePicture) {
    // The Capture tutorial is left undone here, and that is what makes this the first capture.
    Build(EGameplayType::FreeDesign);
    Click();
    // The click itself takes the hint away and marks the tutorial done, before a frame has passed.
    EXPECT_EQ(tutorials, (Strings{"Capture, hide"}));
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::Capture));
    // 5 x 0.7 + 0.2 + 0.2 s, then the follow-up 1 s later; the scene loads at the end of
    // that frame.
    const float toHome = SecondsUntil([this] { return homeLoads > 0; }, 6);
    // 3.5 + 0.2 + 0.2 + 1 = 4.9 s. The tolerance is a frame wider than for a picture's time
    // because the load waits for the end of its frame.
    EXPECT_NEAR(toHome, 4.9f, 2.5f * kDt);
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(showUI, (Strings{"hide"})) << "the controls stay away on the way home";
    EXPECT_EQ(AnalyticsPositions("click_button"), (Strings{"Capture"}));
    EXPECT_EQ(AnalyticsPositions("complete_tutorial"), (Strings{"Capture"}));
}

TEST_F(CaptureScene, LaterCapturesBringTheControlsBackAndStay) {
    // Done before the first click, so neither click counts as the first capture and neither leads
    // home.
    DataMain::SetDoneTutorial(ETutotialPosition::Capture);
    Build(EGameplayType::FreeDesign);
    Click();
    // Longer than the 3.9 s a free capture takes, so the controls are back before the second
    // click.
    StepSeconds(4.5f);
    Click();
    StepSeconds(4.5f);
    EXPECT_EQ(homeLoads, 0);
    EXPECT_EQ(showUI, (Strings{"hide", "show", "hide", "show"}));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(DataMain::ScreenshotFiles(), Paths(pictures)) << "every picture is kept, in order";
    EXPECT_TRUE(tutorials.empty());
    EXPECT_EQ(AnalyticsPositions("click_button"), (Strings{"Capture", "Capture"}));
    EXPECT_TRUE(AnalyticsPositions("complete_tutorial").empty());
}

TEST_F(CaptureScene, APictureNeverReplacesAnother) {
    Build(EGameplayType::FreeDesign);
    DataMain::SetDoneTutorial(ETutotialPosition::Capture);
    // A name with nothing that varies in it forces the new picture onto the name of the file
    // written below.
    driver->screenCapture->SetNamePattern("design.png");
    const std::filesystem::path earlier = Engine::DataFolder::PicturesPath() / "design.png";
    std::filesystem::create_directories(earlier.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // capture starts.
    std::ofstream(earlier) << "an earlier picture";
    driver->MoveAndCapture({});
    StepSeconds(4);
    ASSERT_EQ(pictures.size(), 1u);
    // The newcomer gives way: it takes a number before its extension, and the earlier file keeps
    // its name and, as the next check shows, its content.
    EXPECT_EQ(std::filesystem::path(pictures[0]).filename(), "design_2.png");
    std::ifstream kept(earlier);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier picture");
}

TEST_F(CaptureScene, TheShareSwitchSendsTheNextPictureOnceAndAFreeCaptureClearsIt) {
    Build(EGameplayType::Level);
    auto& device = *Engine::Device::Current().Recorder();
    // The switch is set before a free capture, which still takes its picture but shares nothing.
    driver->SetShareSwitch(true);
    driver->MoveAndCapture({});
    StepSeconds(4);
    EXPECT_TRUE(device.SharedPictures().empty()) << "cleared by the free capture";

    driver->SetShareSwitch(true);
    driver->CaptureFrame();
    // Past the level's picture at 5 s and short of its cover at 7 s.
    StepSeconds(5.5f);
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_EQ(device.SharedPictures().size(), 1u);
    // pictures[0] came from the free capture, so the shared one must be the second. The switch is
    // off again afterwards, so a later picture is not shared unless it is set anew.
    EXPECT_EQ(device.SharedPictures()[0].path, pictures[1]);
    EXPECT_EQ(device.SharedPictures()[0].subject, "Glamoria");
    EXPECT_EQ(device.SharedPictures()[0].text, "Yeah! I made a Glamoria");
    EXPECT_FALSE(driver->ShareSwitch());
}

TEST_F(CaptureScene, TheCaptureHintNeedsTheFreeDesignEveryNailAndAnUndoneTutorial) {
    struct Case {
        EGameplayType mode;
        int selectedNails;
        bool done;
        bool hinted;
    };
    // The first case meets every condition; each of the others breaks exactly one: a nail missing,
    // the tutorial done, a level instead of the free design.
    const Case cases[] = {{EGameplayType::FreeDesign, 5, false, true},
                          {EGameplayType::FreeDesign, 4, false, false},
                          {EGameplayType::FreeDesign, 5, true, false},
                          {EGameplayType::Level, 5, false, false}};
    Build(EGameplayType::FreeDesign);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + " " + std::to_string(c.selectedNails));
        // The scene is built once for all cases, so saved data must be cleared each time;
        // otherwise the five nails chosen in the first case would still count in the second, which
        // selects four.
        DataMain::Delete();
        for (int i = 0; i < c.selectedNails; ++i) DataMain::SetSelectNail(i);
        if (c.done) DataMain::SetDoneTutorial(ETutotialPosition::Capture);
        GameStatic::SetGameplayType(c.mode);
        tutorials.clear();
        button->ShowTutorial();
        EXPECT_EQ(tutorials, c.hinted ? Strings{"Capture, show"} : Strings{});
    }
    // One event for four cases: the start is reported for the hint that was shown and not for the
    // calls that showed none.
    EXPECT_EQ(AnalyticsPositions("start_tutorial"), (Strings{"Capture"}));
}

class LoadPictureTest : public Testing::TestWorld {
protected:
    // Lays out one good picture in the pictures folder and several that must be refused. The
    // outside ones and the link's target are real pictures, so their refusal can only come from
    // where they are; notes.png is in the right place but holds text.
    LoadPictureTest() {
        std::filesystem::create_directories(Pictures());
        WritePicture(Pictures() / "a.png");
        WritePicture(dataFolder().Path() / "outside.png");
        WritePicture(elsewhere.Path() / "b.png");
        std::filesystem::create_symlink(elsewhere.Path() / "b.png", Pictures() / "link.png");
        std::ofstream(Pictures() / "notes.png") << "not a picture";
    }
    static std::filesystem::path Pictures() { return Engine::DataFolder::PicturesPath(); }
    static void WritePicture(const std::filesystem::path& file) {
        // The sides differ, so a loader that swapped width and height would be noticed.
        Engine::SavePng(Engine::Texture(32, 48), file.string());
    }

    Testing::TempFolder elsewhere;
};

TEST_F(LoadPictureTest, LoadsOnlyPicturesInThePicturesFolder) {
    struct Case {
        std::string path;
        bool loads;
    };
    // Relative paths start at the data folder. What counts is where a path ends up: one that
    // climbs out with ".." and comes back loads, while one that ends outside, directly or through
    // a link, does not.
    const Case cases[] = {
        {"pictures/a.png", true},
        {(Pictures() / "a.png").string(), true},
        {"pictures/../pictures/a.png", true},
        {"pictures/missing.png", false},
        {"pictures/notes.png", false},
        {"pictures", false},
        {"", false},
        {"outside.png", false},
        {"pictures/../outside.png", false},
        {(dataFolder().Path() / "outside.png").string(), false},
        {(elsewhere.Path() / "b.png").string(), false},
        {"pictures/link.png", false},
    };
    for (const Case& c : cases) {
        const Engine::SpritePtr sprite = NativeUtils::LoadSprite(c.path, 100, 100);
        EXPECT_EQ(sprite != nullptr, c.loads) << c.path;
        // A refused path gives no sprite, so there is nothing to measure.
        if (!sprite) continue;
        // The call passes 100 and 100, yet the sprite keeps the picture's own 32 by 48.
        EXPECT_EQ(sprite->TextureRect().width, 32) << c.path;
        EXPECT_EQ(sprite->TextureRect().height, 48) << c.path;
        EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 16) << c.path;
        EXPECT_EQ(sprite->Pivot(), Engine::Vector2(0.5f, 0.5f)) << c.path;
    }
}

}  // namespace
