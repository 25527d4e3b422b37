// The collection and the mascot choice, opened from the home map and driven through the
// screen. The collection lists the stored pictures in order once they have loaded and
// faded in, leaves out files that are gone or are no pictures, shows an empty list (with
// a friendly line) when there is none, and shares a tapped picture's file. The mascot
// choice stores the mascot only on confirming; its arrow and a close without confirming
// keep the stored one but still play the map mascot's change; a confirmed choice is saved
// and the map shows it after a restart. Both are dialogs of the framework: the back key
// closes the top one only, and a closed dialog is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/RecordingDevice.h"
#include "engine/render/Png.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "engine/storage/DataFolder.h"
#include "framework/audio/LAudioManager.h"
#include "game/ingame/NativeUtils.h"
#include "game/popups/CollectionCellView.h"
#include "game/popups/PopupCollection.h"
#include "game/popups/PopupMascot.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/game/home/HomePopups.h"

namespace {

using namespace Game;
namespace fs = std::filesystem;

class HomePopupsTest : public Testing::HomePopupsTest {
protected:
    HomePopupsTest() { PassGuidedDesign(); }

    // A picture of `width` x `height` in one colour, stored as the capture stores one.
    void TakePicture(const std::string& name, int width, int height) {
        const auto texture = Engine::Texture::Create(width, height);
        texture->Fill({0.9f, 0.5f, 0.7f, 1});
        const fs::path file = Engine::DataFolder::PicturesPath() / name;
        fs::create_directories(file.parent_path());
        ASSERT_EQ(Engine::SavePng(*texture, file.string()), "");
        DataMain::AddToScreenshotList(file.string());
    }
    // A stored name whose file holds `bytes` (or that has no file, when empty).
    void StoreFile(const std::string& name, const std::string& bytes) {
        if (!bytes.empty()) {
            fs::create_directories(Engine::DataFolder::PicturesPath());
            std::ofstream(Engine::DataFolder::PicturesPath() / name, std::ios::binary) << bytes;
        }
        DataMain::AddToScreenshotList(name);
    }

    PopupCollection* Collection() { return Engine::FindObjectOfType<PopupCollection>(); }
    PopupMascot* MascotChoice() { return Engine::FindObjectOfType<PopupMascot>(); }

    // Opens the collection and waits for its list.
    PopupCollection& OpenCollection() {
        TapAndWait(CollectionButton());
        for (int frame = 0; frame < 600 && Collection() && !Collection()->Loaded(); ++frame)
            StepFrames(1);
        return *Collection();
    }

    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& line :
             Testing::ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName))
            if (line.contains("name")) names.push_back(line["name"]);
        return names;
    }
    void StartAnalytics() {
        Engine::GameObject* firebase = Engine::GameObject::Create("Firebase");
        firebase->AddComponent<HandleFireBase>();
        Engine::DontDestroyOnLoad(firebase);
        StepSeconds(HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);
    }
    int Count(const std::vector<std::string>& list, std::string_view what) {
        return static_cast<int>(std::count(list.begin(), list.end(), what));
    }
};

TEST_F(HomePopupsTest, TheCollectionListsEveryStoredPictureInOrderAfterTheFade) {
    TakePicture("first.png", 108, 192);
    TakePicture("wide.png", 200, 100);
    TakePicture("day/third.png", 54, 96);
    OpenHome();
    TapAndWait(CollectionButton(), 0);
    StepFrames(1);
    ASSERT_NE(Collection(), nullptr);
    EXPECT_EQ(Collection()->canvasContent->Alpha(), 0);
    EXPECT_EQ(Collection()->canvasLoaing->Alpha(), 1);

    PopupCollection& popup = OpenCollection();
    ASSERT_TRUE(popup.Loaded());
    EXPECT_EQ(popup.canvasContent->Alpha(), 1);
    EXPECT_EQ(popup.canvasLoaing->Alpha(), 0);
    EXPECT_FALSE(popup.emptyNote->ActiveSelf());
    ASSERT_EQ(popup.scroller->NumberOfCells(), 3);
    const std::vector<fs::path> expected = DataMain::ScreenshotFiles();
    ASSERT_EQ(popup.Data().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(popup.Data()[i].file, expected[i]);

    const auto* first =
        dynamic_cast<CollectionCellView*>(popup.scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "Cell 0");
    EXPECT_EQ(first->Data(), popup.Data()[0].sprite);
    const auto& picture = static_cast<const Engine::RectTransform&>(first->itemBG->transform());
    EXPECT_FLOAT_EQ(picture.SizeDelta().y, CollectionCellView::kPictureHeight);
    EXPECT_FLOAT_EQ(picture.SizeDelta().x, CollectionCellView::kPictureHeight * 108 / 192);
    // Scrolled on, the wide picture keeps its shape too.
    popup.scroller->JumpToDataIndex(1);
    StepFrames(1);
    const auto* wide = dynamic_cast<CollectionCellView*>(popup.scroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->gameObject().Name(), "Cell 1");
    EXPECT_FLOAT_EQ(
        static_cast<const Engine::RectTransform&>(wide->itemBG->transform()).SizeDelta().x,
        CollectionCellView::kPictureHeight * 2);
}

TEST_F(HomePopupsTest, ATappedPictureIsSharedWithTheGamesWords) {
    TakePicture("first.png", 108, 192);
    TakePicture("second.png", 108, 192);
    OpenHome();
    PopupCollection& popup = OpenCollection();
    ASSERT_TRUE(popup.Loaded());
    popup.scroller->JumpToDataIndex(1);
    StepFrames(1);
    const auto* second =
        dynamic_cast<CollectionCellView*>(popup.scroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(second, nullptr);
    TapAndWait(CentreOf(second->itemBG->transform()), 0.1f);

    const auto& shared = Engine::Device::Current().Recorder()->SharedPictures();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].path, popup.Data()[1].file.string());
    EXPECT_EQ(shared[0].subject, "Glamoria");
    EXPECT_EQ(shared[0].text, "Yeah! I made a Glamoria");
    EXPECT_NE(Collection(), nullptr) << "the collection stays open";
}

TEST_F(HomePopupsTest, TheCollectionKeepsPicturesAtTheSizeItsCellsShowThem) {
    // Twice the height a cell shows, and one smaller than that.
    const int tall = static_cast<int>(CollectionCellView::kPictureHeight) * 2;
    TakePicture("tall.png", tall / 2, tall);
    TakePicture("small.png", 54, 96);
    const fs::path file = Engine::DataFolder::PicturesPath() / "tall.png";
    const auto bytes = fs::file_size(file);
    OpenHome();
    PopupCollection& popup = OpenCollection();
    ASSERT_EQ(popup.Data().size(), 2u);
    const Engine::Rect shrunk = popup.Data()[0].sprite->TextureRect();
    EXPECT_EQ(shrunk.width, tall / 4);
    EXPECT_EQ(shrunk.height, CollectionCellView::kPictureHeight);
    // The same colours over the same world size as the whole picture; the file is untouched.
    const Engine::Texture& copy = *popup.Data()[0].sprite->texture();
    EXPECT_EQ(copy.GetPixel32(5, 5), Engine::PremultipliedPixel({0.9f, 0.5f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(popup.Data()[0].sprite->Size().y,
                    static_cast<float>(tall) / NativeUtils::kPixelsPerUnit);
    EXPECT_EQ(fs::file_size(file), bytes);
    EXPECT_EQ(popup.Data()[1].sprite->TextureRect().height, 96);
}

TEST_F(HomePopupsTest, AnEmptyCollectionShowsAnEmptyListAfterTheFade) {
    OpenHome();
    PopupCollection& popup = OpenCollection();
    ASSERT_TRUE(popup.Loaded());
    EXPECT_EQ(popup.scroller->NumberOfCells(), 0);
    EXPECT_TRUE(popup.Data().empty());
    EXPECT_EQ(popup.canvasContent->Alpha(), 1);
    EXPECT_EQ(popup.canvasLoaing->Alpha(), 0);
    EXPECT_TRUE(popup.emptyNote->ActiveSelf());
}

TEST_F(HomePopupsTest, FilesThatAreGoneOrAreNoPicturesAreLeftOut) {
    TakePicture("good-1.png", 54, 96);
    StoreFile("gone.png", "");
    StoreFile("notes.png", "these are words, not a picture");
    // A picture cut short, as a crash during its write would leave it.
    TakePicture("cut.png", 54, 96);
    const fs::path cut = Engine::DataFolder::PicturesPath() / "cut.png";
    fs::resize_file(cut, fs::file_size(cut) / 2);
    StoreFile("../Game.DataMain", "");
    fs::create_directories(Engine::DataFolder::PicturesPath() / "folder.png");
    DataMain::AddToScreenshotList("folder.png");
    TakePicture("good-2.png", 54, 96);
    OpenHome();
    PopupCollection& popup = OpenCollection();
    ASSERT_TRUE(popup.Loaded());
    ASSERT_EQ(popup.Data().size(), 2u);
    EXPECT_EQ(popup.Data()[0].file.filename(), "good-1.png");
    EXPECT_EQ(popup.Data()[1].file.filename(), "good-2.png");
    EXPECT_EQ(popup.scroller->NumberOfCells(), 2);
}

// The two ways in from the map.
class HomeDialogs : public HomePopupsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeDialogs, TheBackKeyClosesTheTopDialogOnlyAndAClosedDialogIsGone) {
    const bool collection = GetParam();
    OpenHome();
    TapAndWait(collection ? CollectionButton() : MascotButton());
    ASSERT_EQ(LFramework::PopupBehaviour::PopupCount(), 1);
    EXPECT_TRUE(collection ? Collection() != nullptr : MascotChoice() != nullptr);
    input.PressKey(Engine::KeyCode::Escape);
    StepSeconds(0.5f);
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
    EXPECT_EQ(Collection(), nullptr);
    EXPECT_EQ(MascotChoice(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(CollectionAndMascot, HomeDialogs, ::testing::Bool());

TEST_F(HomePopupsTest, TheCloseButtonClosesTheCollection) {
    OpenHome();
    OpenCollection();
    TapAndWait(DialogControl("Close"));
    EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
    EXPECT_EQ(Collection(), nullptr);
}

TEST_F(HomePopupsTest, TheArrowThenCloseKeepsTheStoredMascotAndStillPlaysTheChange) {
    DataMain::SetMascotID(1);
    OpenHome();
    TapAndWait(MascotButton());
    ASSERT_NE(MascotChoice(), nullptr);
    EXPECT_EQ(MascotChoice()->skeletonGraphic->SkinName(), "Blue");
    EXPECT_EQ(MascotChoice()->txtName->GetText(), "Blue");
    TapAndWait(DialogControl("Next"));
    EXPECT_EQ(MascotChoice()->MascotName(), 0);
    EXPECT_EQ(MascotChoice()->skeletonGraphic->SkinName(), "Red");
    EXPECT_EQ(MascotChoice()->txtName->GetText(), "Red");
    world().Service<Engine::AudioSystem>().Recorder()->Clear();
    input.Tap(DialogControl("Close"));
    StepFrames(3);
    // The map's mascot shrinks away and comes back, still the stored one.
    EXPECT_LT(Mascot().transform().LocalScale().x, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(DataMain::MascotID(), 1);
    EXPECT_EQ(Mascot().skeletonAnimation->SkinName(), "Blue");
    EXPECT_EQ(Mascot().transform().LocalScale().x, 1);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(Count(sounds, LFramework::LAudioManager::move_01), 1);
    EXPECT_EQ(Count(AnalyticsNames(), "select_mascot"), 0);
    EXPECT_EQ(MascotChoice(), nullptr);
}

TEST_F(HomePopupsTest, ClosingWithTheStoredMascotShownChangesNothing) {
    OpenHome();
    TapAndWait(MascotButton());
    TapAndWait(DialogControl("Next"));
    TapAndWait(DialogControl("Next"));
    world().Service<Engine::AudioSystem>().Recorder()->Clear();
    TapAndWait(DialogControl("Close"));
    EXPECT_EQ(Count(Sounds(), LFramework::LAudioManager::move_01), 0);
    EXPECT_EQ(Mascot().transform().LocalScale().x, 1);
}

TEST_F(HomePopupsTest, AChosenMascotIsSavedAndTheMapShowsItAfterARestart) {
    DataMain::SetMascotID(1);
    StartAnalytics();
    OpenHome();
    TapAndWait(MascotButton());
    TapAndWait(DialogControl("Next"));
    TapAndWait(DialogControl("Confirm"));
    EXPECT_EQ(MascotChoice(), nullptr);
    EXPECT_EQ(DataMain::MascotID(), 0);
    EXPECT_EQ(Mascot().skeletonAnimation->SkinName(), "Red");
    const auto lines =
        Testing::ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName);
    const auto chosen = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.contains("name") && line["name"] == "select_mascot";
    });
    ASSERT_NE(chosen, lines.end());
    EXPECT_EQ((*chosen)["parameters"]["zt_value"], "Red");

    RestartGame();
    OpenHome();
    EXPECT_EQ(DataMain::MascotID(), 0);
    EXPECT_EQ(Mascot().skeletonAnimation->SkinName(), "Red");
    EXPECT_EQ(Mascot().transform().LocalScale().x, 1);
}

}  // namespace
