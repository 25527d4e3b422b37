// The free-design scene as the game builds it, played through taps on the 9:16 screen:
// the step tabs open the polish, pattern and sticker grids, whose rows show the offer
// with hidden slots past its end, the sticker grid takes the six sticker boards in turn,
// a pick broadcasts, reports with level -1 and closes the grid at once; the home screen's
// free-design button opens the hand-or-foot dialog, which leads into the scene (or to the
// no-internet notice) or closes, and the scene's home button leads back; a player still
// in the guided design goes straight into it, and a grid of the guided design closed
// without a pick takes its hint with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/services/LocalAnalyticsSink.h"
#include "engine/services/NetworkReachability.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/Messenger.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/home/DesignButton.h"
#include "game/home/HomeGameManager.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/PopupFreeDesign.h"
#include "game/ingame/ui/PopupPaint.h"
#include "game/ingame/ui/PopupPattern.h"
#include "game/ingame/ui/PopupSticker.h"
#include "game/popups/PopupInternet.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "game/services/HandleFireBase.h"
#include "game/tutorial/MaskUI.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;
using LFramework::Messenger;

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

// Drives the home and free-design scenes by taps and follows what a tap causes: a tab opens a
// grid, a slot in it sends a message and writes an analytics line, and the grid closes. The
// fixture starts the services, the analytics object and the scene registrations, then collects
// messages in its fields and reads the analytics back from their file. OpenScene or OpenHome has
// to run before the tapping helpers, because they store the player's progress and the game mode
// before loading the scene. The network's state is one flag that a test may change at any moment.
class SwitchedNetwork : public Engine::NetworkBackend {
public:
    explicit SwitchedNetwork(const bool& online) : online_(online) {}
    Engine::NetworkReachability Reachability() const override {
        return online_ ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                       : Engine::NetworkReachability::NotReachable;
    }

private:
    // Refers to the fixture's flag instead of copying it, so assigning the flag changes the answer
    // to the very next query.
    const bool& online_;
};

// Averages two opposite corners, so the result is the centre wherever the pivot lies: (100, 40)
// and (300, 120) give (200, 80). The cast is unchecked, so the transform must be a RectTransform.
// Callers use the result directly as a tap position.
Engine::Vector2 CentreOf(const Engine::Transform& transform) {
    const auto corners = static_cast<const Engine::RectTransform&>(transform).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class FreeDesignSceneTest : public Testing::TestWorld {
protected:
    FreeDesignSceneTest() {
        // Renderer and input get the same size, so that a position computed from the layout is
        // also the place a tap lands on.
        world().Service<Engine::RenderService>().SetScreenSize(kPhoneWidth, kPhoneHeight);
        world().Service<Engine::InputSystem>().SetScreen(kPhoneWidth, kPhoneHeight, 160);
        world().Service<Engine::Network>().SetBackend(std::make_unique<SwitchedNetwork>(online));
        LFramework::RuntimeInitializeOnLoad();
        world().Service<Engine::AudioSystem>().Install(App::GameSoundBank());
        auto* firebase = Engine::GameObject::Create("Analytics");
        firebase->AddComponent<HandleFireBase>();
        // Kept alive across scene loads, since each test loads a scene after this point and some
        // read the events logged there.
        Engine::DontDestroyOnLoad(firebase);
        // Waits out the delay of the analytics object here, so that it is over before a test
        // causes its first event.
        StepSeconds(HandleFireBase::kInitializeDelaySeconds);
        StepFrames(10);
        // Both registrations come before any load, as the tests load scenes by number and the
        // scenes build their dialogs from templates.
        Scenes::RegisterGameTemplates();
        Scenes::RegisterGameScenes(world().scenes());
    }

    // A returning player unless told otherwise: the guided design is behind them.
    void OpenScene(EDesignType design, bool guidedDesignDone = true) {
        if (guidedDesignDone) {
            for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
            // Marks the steps up to Capture as done but leaves RotateFingle open, because one test
            // counts how often that demonstration starts for a returning player.
            for (int p = 0; p <= static_cast<int>(ETutotialPosition::Capture); ++p)
                if (static_cast<ETutotialPosition>(p) != ETutotialPosition::RotateFingle)
                    DataMain::SetDoneTutorial(static_cast<ETutotialPosition>(p));
        }
        // Mode and design are stored before the load, so that the scene finds them when it is
        // built.
        GameStatic::SetGameplayType(EGameplayType::FreeDesign);
        GameStatic::SetDesignType(design);
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame2));
        StepSeconds(1.5f);
        driver = IngameManager::Instance();
        // A gtest ASSERT returns from the function it stands in, which is why the helpers that use
        // one return void.
        ASSERT_NE(driver, nullptr);
        // The scene change emptied the bus.
        Messenger::AddListener<EPaintType, float, bool>(GameEvent::SelectPaint,
                                                        {this, &FreeDesignSceneTest::OnPaint});
        // Counts demonstrations through OnTutorial. Like the paint listener it is added on every
        // call, after the load, so a test that opens the scene twice is still heard.
        Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(
            GameEvent::Tutorial, {this, &FreeDesignSceneTest::OnTutorial});
    }

    void OpenHome(bool guidedDesignDone = true);
    // Taps the home map's free-design button.
    void TapFreeDesignButton();
    // Taps the shown object of that name.
    void TapNamed(std::string_view name);
    // Closes the open dialog by the back key or its close button, and lets it go.
    void CloseDialog(bool byKey) {
        if (byKey)
            input.PressKey(Engine::KeyCode::Escape);
        else
            TapNamed("Close");
        StepSeconds(0.6f);
    }

    void TapNail(int id) {
        // Needs the driver that OpenScene stores. The tap zooms the view in, so a nail's screen
        // position from before the tap does not hold after it.
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(
            driver->UsedSet()->NailAt(id)->transform().Position());
        input.Tap({at.x, at.y});
        StepSeconds(1.5f);  // zoomed in, the tabs have come
    }

    FDButtonChangeStep& Tab(EIngameState state) {
        for (FDButtonChangeStep* tab : Engine::FindObjectsOfType<FDButtonChangeStep>())
            if (tab->ingameState == state) return *tab;
        // The result is a reference, so there is no null to return; gtest reports the exception as
        // a failure of the running test.
        throw std::logic_error("no tab");
    }
    // Opens the step's grid by a tap on its tab and waits until it has opened.
    template <class TPopup>
    TPopup& OpenGrid(EIngameState state) {
        input.Tap(CentreOf(Tab(state).container->transform()));
        StepSeconds(0.6f);
        // The reference handed back is good until the grid closes. A test that opens the grid
        // again has to take the new one.
        auto* popup = Engine::FindObjectOfType<TPopup>();
        if (!popup) throw std::logic_error("the grid did not open");
        return *popup;
    }

    // The wait gives a grid time to close after a pick. The slot goes with its grid, so nothing
    // may be read from it afterwards.
    void TapSlot(const Engine::Component& slot) {
        input.Tap(CentreOf(slot.transform()));
        StepSeconds(0.5f);
    }

    std::vector<nlohmann::ordered_json> Analytics(const std::string& name) const {
        std::vector<nlohmann::ordered_json> found;
        // Reads the file anew on each call and keeps its order, so back() is the latest event.
        // Testing for the key first passes over lines without a name, where indexing alone would
        // add an empty entry.
        for (auto& line :
             Testing::ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName))
            if (line.contains("name") && line["name"] == name) found.push_back(line["parameters"]);
        return found;
    }

    void OnTutorial(ETutotialPosition position, Engine::Vector3, bool show) {
        // Requests to hide the demonstration arrive through the same message and are not counted.
        if (position == ETutotialPosition::RotateFingle && show) ++rotateDemonstrations;
    }
    void OnPaint(EPaintType, float colour, bool) { paintPicks.push_back(colour); }

    bool online = true;
    // The driver advances the world through this callback, one frame at a time.
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    IngameManager* driver = nullptr;
    int rotateDemonstrations = 0;
    std::vector<float> paintPicks;
};

TEST_F(FreeDesignSceneTest, AShortListHidesTheSlotsPastItsEndInTheLastRow) {
    OpenScene(EDesignType::Nail);
    driver->DataIntent()->RandomABC();  // fifteen polishes: three rows of four and three
    TapNail(0);
    PopupPaint& grid = OpenGrid<PopupPaint>(EIngameState::Drawing);
    ASSERT_EQ(grid.Data().size(), 15u);
    // Fifteen entries at four per row need four rows: row 3 holds entries 12 to 14, so its column
    // 3 has none.
    ASSERT_EQ(grid.scroller->NumberOfCells(), 4);
    grid.scroller->JumpToDataIndex(3, 1, 1);  // the last row in view
    StepFrames(1);
    // The view is fetched after the jump, once its row has been scrolled into sight. The scroller
    // returns a general cell view, so the cast also checks that the row is of the paint kind.
    const auto* last = dynamic_cast<FDPaintCellView*>(grid.scroller->GetCellViewAtDataIndex(3));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->rows.size(), 4u);
    for (std::size_t column = 0; column < 4; ++column) {
        EXPECT_EQ(last->rows[column]->container->ActiveSelf(), column < 3) << column;
        // Hiding the slot is not enough: it must hold no record either, so that a row cannot offer
        // something past the list's end.
        EXPECT_EQ(last->rows[column]->Data() != nullptr, column < 3) << column;
    }
}

TEST_F(FreeDesignSceneTest, TheStickerGridTakesTheBoardsInTurnAndLeavesShortBoardsEmpty) {
    OpenScene(EDesignType::ToeNail);
    TapNail(2);
    PopupSticker& grid = OpenGrid<PopupSticker>(EIngameState::Sticker);
    const auto& data = grid.Data();
    const auto& catalog = DataFactorySO2::Instance()->ListSticker();
    // How many stickers each group has, and the largest group.
    std::vector<std::size_t> sizes;
    // Counts straight from the catalog by map and board, so the expected sizes do not depend on
    // how the grid built its list.
    for (const PopupSticker::Board& board : PopupSticker::kGroups)
        sizes.push_back(static_cast<std::size_t>(
            std::count_if(catalog.begin(), catalog.end(), [&](const StickerHomeItemSO& s) {
                return s.MapID() == board.map && s.BoardID() == board.board;
            })));
    const std::size_t largest = *std::max_element(sizes.begin(), sizes.end());
    ASSERT_GT(largest, 0u);
    // Each round takes one place per board, and there are as many rounds as the largest board has
    // stickers. If that board held 5, the list would have 30 places and a board of 2 would leave
    // three of its five empty.
    ASSERT_EQ(data.size(), 6 * largest);
    std::vector<std::size_t> seen(6, 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // kGroupOrder numbers the groups from 1, so one is taken off to index kGroups and sizes.
        // Entry 13 is in round 13 / 6 = 2 and uses order position 13 % 6 = 1.
        const std::size_t group = static_cast<std::size_t>(PopupSticker::kGroupOrder[i % 6] - 1);
        const std::size_t round = i / 6;
        // A board fills its places from the first round on, and its gaps come once it has run out.
        ASSERT_EQ(data[i].has_value(), round < sizes[group]) << "entry " << i;
        if (!data[i]) continue;
        const StickerHomeItemSO* sticker = DataFactorySO2::GetStickerByID(data[i]->id);
        EXPECT_EQ(sticker->MapID(), PopupSticker::kGroups[group].map) << "entry " << i;
        EXPECT_EQ(sticker->BoardID(), PopupSticker::kGroups[group].board) << "entry " << i;
        // The stored index counts the empty places too, so it is the position in the whole list
        // and not among the stickers.
        EXPECT_EQ(data[i]->realIndex, static_cast<int>(i));
        ++seen[group];
    }
    EXPECT_EQ(seen, sizes) << "every sticker of the six boards, and no other";
    // The empty places show nothing: the first row's slots follow its entries.
    const auto* first = dynamic_cast<FDStickerCellView*>(grid.scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(first, nullptr);
    // In row 0 the column number is also the entry's index, so slots and data can be compared
    // directly.
    for (std::size_t column = 0; column < first->rows.size(); ++column)
        EXPECT_EQ(first->rows[column]->container->ActiveSelf(), data[column].has_value());
}

// A sliding pattern's tall band is shrunk into its slot: no pattern spills into the rows
// above or below.
TEST_F(FreeDesignSceneTest, EveryPatternPictureStandsInsideItsSlot) {
    OpenScene(EDesignType::Nail);
    TapNail(0);
    PopupPattern& grid = OpenGrid<PopupPattern>(EIngameState::Pattern);
    int sliding = 0;
    for (int row = 0; row < grid.scroller->NumberOfCells(); ++row) {
        // Brings the row to the middle of the view and gives it a frame before its pictures are
        // measured.
        grid.scroller->JumpToDataIndex(row, 0.5f, 0.5f);
        StepFrames(1);
        const auto* cell =
            dynamic_cast<FDPatternCellView*>(grid.scroller->GetCellViewAtDataIndex(row));
        ASSERT_NE(cell, nullptr) << "row " << row;
        for (const auto& slot : cell->rows) {
            // Slots past the end of the offer hold no record and have no picture to measure.
            if (!slot->Data()) continue;
            if (slot->Data()->patternType == EPatternType::Move) ++sliding;
            const auto box = slot->imgItem->rectTransform().GetWorldCorners();
            const auto room =
                static_cast<const Engine::RectTransform&>(slot->transform()).GetWorldCorners();
            // Corner 0 is the lower edge and corner 2 the upper one, with half a unit allowed for
            // rounding. For a slot from 100 to 180, a picture starting at 99.6 passes and one
            // starting at 99.4 fails.
            EXPECT_GE(box[0].y, room[0].y - 0.5f) << "pattern " << slot->Data()->id;
            EXPECT_LE(box[2].y, room[2].y + 0.5f) << "pattern " << slot->Data()->id;
        }
    }
    // With no sliding pattern in the offer, the loop would pass without having met the tall
    // pictures it is about.
    EXPECT_GT(sliding, 0) << "the offer holds no sliding pattern";
}

TEST_F(FreeDesignSceneTest, ChoosingTheChosenPolishAgainPicksItAgainAndCloses) {
    OpenScene(EDesignType::Nail);
    TapNail(1);
    PopupPaint* grid = &OpenGrid<PopupPaint>(EIngameState::Drawing);
    const auto* row = dynamic_cast<FDPaintCellView*>(grid->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    // Copied, because the record is needed after the grid it came from has closed.
    const PaintData chosen = *row->rows[2]->Data();
    TapSlot(*row->rows[2]);
    EXPECT_EQ(Engine::FindObjectOfType<PopupPaint>(), nullptr) << "closed at once";
    EXPECT_EQ(driver->IngameState(), EIngameState::Drawing);

    grid = &OpenGrid<PopupPaint>(EIngameState::Drawing);
    // A new grid, shuffled anew: the chosen polish's row scrolled into the middle.
    const auto& data = grid->Data();
    // Searched by id, since the new order says nothing about where the polish was before.
    const auto at = std::find_if(data.begin(), data.end(),
                                 [&](const PaintData& record) { return record.id == chosen.id; });
    ASSERT_NE(at, data.end());
    const int index = static_cast<int>(at - data.begin());
    // Division gives the row and the remainder the column: with four slots per row, entry 9 is in
    // row 2, column 1.
    grid->scroller->JumpToDataIndex(index / kGridSlotsPerRow, 0.5f, 0.5f);
    StepFrames(1);
    const auto* chosenRow = dynamic_cast<FDPaintCellView*>(
        grid->scroller->GetCellViewAtDataIndex(index / kGridSlotsPerRow));
    ASSERT_NE(chosenRow, nullptr);
    // Empties the record of the first pick, so that the comparison below sees the second one
    // alone.
    paintPicks.clear();
    TapSlot(*chosenRow->rows[static_cast<std::size_t>(index % kGridSlotsPerRow)]);
    EXPECT_EQ(Engine::FindObjectOfType<PopupPaint>(), nullptr);
    EXPECT_EQ(paintPicks, std::vector<float>{chosen.colorIndex});
    const auto picks = Analytics("select_paint");
    // The analytics file still holds the first pick, so two events are expected, both with the
    // same id. Level and id are logged as strings.
    ASSERT_EQ(picks.size(), 2u);
    for (const auto& pick : picks) {
        EXPECT_EQ(pick["level"], "-1");
        EXPECT_EQ(pick["zt_id"], std::to_string(chosen.id));
    }
}

TEST_F(FreeDesignSceneTest, OnlyAStickerPickAfterTheGuidedDesignStartsTheTurningDemonstrationOnce) {
    // The new player has to come first: the progress that OpenScene stores for a returning player
    // is not taken back, so the other order would leave no new player to test.
    for (const bool guidedDesignDone : {false, true}) {
        SCOPED_TRACE(guidedDesignDone ? "after the guided design" : "a new player");
        OpenScene(EDesignType::Nail, guidedDesignDone);
        // Reset after the scene has opened, so that the count covers the picks of this pass and
        // nothing from loading.
        rotateDemonstrations = 0;
        TapNail(3);
        // Two picks are needed to show that the demonstration starts once and does not repeat with
        // every sticker.
        for (int pick = 0; pick < 2; ++pick) {
            PopupSticker& grid = OpenGrid<PopupSticker>(EIngameState::Sticker);
            const auto* row =
                dynamic_cast<FDStickerCellView*>(grid.scroller->GetCellViewAtDataIndex(0));
            ASSERT_NE(row, nullptr);
            TapSlot(*row->rows[pick]);
            EXPECT_EQ(Engine::FindObjectOfType<PopupSticker>(), nullptr);
            EXPECT_EQ(driver->IngameState(), EIngameState::Sticker);
        }
        EXPECT_EQ(rotateDemonstrations, guidedDesignDone ? 1 : 0);
        const auto picks = Analytics("select_sticker");
        // Events of the first pass are still in the file during the second, so the latest one is
        // looked at and the total is not.
        ASSERT_FALSE(picks.empty());
        EXPECT_EQ(picks.back()["level"], "-1");
    }
}

// The home screen, its cover open, of a player past the guided design, or of one who has
// met the design buttons but not finished the guided design.
void FreeDesignSceneTest::OpenHome(bool guidedDesignDone) {
    DataMain::SetDoneTutorial(ETutotialPosition::HomeDeasignButton);
    if (guidedDesignDone) {
        for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
        // Unlike OpenScene, this also marks RotateFingle, as no test that starts at home counts
        // the demonstration.
        for (int p = 0; p <= static_cast<int>(ETutotialPosition::Capture); ++p)
            DataMain::SetDoneTutorial(static_cast<ETutotialPosition>(p));
    }
    // Starts from Level, so that a later FreeDesign can only have come from the taps.
    GameStatic::SetGameplayType(EGameplayType::Level);
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
    StepSeconds(1.6f);
    ASSERT_NE(HomeGameManager::Instance(), nullptr);
    // The cover has to be gone before a test taps the map beneath it.
    ASSERT_TRUE(HomeGameManager::Instance()->Uncovered());
}

// The button belongs to the home map, so its place comes from the camera. TapNamed handles
// widgets, whose corners already give the tap position.
void FreeDesignSceneTest::TapFreeDesignButton() {
    const DesignButton* buttons = Engine::FindObjectOfType<DesignButton>();
    ASSERT_NE(buttons, nullptr);
    const Engine::Vector3 at =
        Engine::Camera::Main()->WorldToScreenPoint(buttons->freeButton->transform().Position());
    input.Tap({at.x, at.y});
    StepSeconds(0.6f);  // the dialog has opened
}

void FreeDesignSceneTest::TapNamed(std::string_view name) {
    Engine::GameObject* found = nullptr;
    Engine::World::Current().ForEachObject(false, [&](Engine::GameObject& go) {
        // Keeps the first match; from then on the callback returns false to end the walk. The
        // object must be a widget, as CentreOf treats its transform as a RectTransform.
        if (go.Name() == name) found = &go;
        return found == nullptr;
    });
    ASSERT_NE(found, nullptr) << name;
    input.Tap(CentreOf(found->transform()));
    StepSeconds(0.6f);
}

TEST_F(FreeDesignSceneTest, TheHomeButtonsDialogLeadsIntoTheFootDesignOnlyOnlineAndBackHome) {
    OpenHome();
    TapFreeDesignButton();
    ASSERT_NE(Engine::FindObjectOfType<PopupFreeDesign>(), nullptr);
    // The play is logged when the dialog opens, before hand or foot has been chosen.
    const auto plays = Analytics("play_game");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["zt_value"], "Free Mode");
    // The network goes while the dialog is open, so it is the choice of a design that must meet
    // the check. The mode has to stay at Level, as no scene was entered.
    online = false;
    TapNamed("ButtonFoot");
    EXPECT_NE(Engine::FindObjectOfType<PopupInternet>(), nullptr) << "the no-internet notice";
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::Level);
    online = true;
    StepSeconds(1.5f);  // the notice sees the network and closes
    ASSERT_EQ(Engine::FindObjectOfType<PopupInternet>(), nullptr);
    // Finds the button only if the hand-or-foot dialog stayed open beneath the notice, so the
    // player need not start over.
    TapNamed("ButtonFoot");
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::ToeNail);
    StepSeconds(2);
    ASSERT_NE(IngameManager::Instance(), nullptr);
    EXPECT_EQ(IngameManager::Instance()->UsedSet()->DesignType(), EDesignType::ToeNail);
    // Only one of the two managers may exist at a time: the home screen's goes when the design
    // scene comes, and the reverse is checked after the way back.
    EXPECT_EQ(HomeGameManager::Instance(), nullptr);

    // The home button of the design scene leads back to the home screen.
    TapNamed("Home");
    StepSeconds(2);
    EXPECT_EQ(IngameManager::Instance(), nullptr);
    ASSERT_NE(HomeGameManager::Instance(), nullptr);
    EXPECT_TRUE(HomeGameManager::Instance()->Uncovered());
}

TEST_F(FreeDesignSceneTest, TheHandOrFootDialogClosesByItsButtonAndTheBackKeyAndOpensAgain) {
    OpenHome();
    // Both ways of closing run in the same world, so the second pass also shows that the dialog
    // opens again after it was closed.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "the back key" : "the close button");
        TapFreeDesignButton();
        ASSERT_NE(Engine::FindObjectOfType<PopupFreeDesign>(), nullptr);
        CloseDialog(byKey);
        EXPECT_EQ(Engine::FindObjectOfType<PopupFreeDesign>(), nullptr);
        // The count of open popups must return to zero as well, so that a closed dialog is not
        // still counted as open.
        EXPECT_EQ(LFramework::PopupBehaviour::PopupCount(), 0);
        EXPECT_NE(HomeGameManager::Instance(), nullptr) << "still at home";
    }
}

TEST_F(FreeDesignSceneTest, APlayerInTheGuidedDesignGoesStraightIntoItWithoutTheDialog) {
    OpenHome(false);
    TapFreeDesignButton();
    EXPECT_EQ(Engine::FindObjectOfType<PopupFreeDesign>(), nullptr);
    EXPECT_EQ(GameStatic::GameplayType(), EGameplayType::FreeDesign);
    // No dialog asked for hand or foot, so the guided design has to set the hand by itself.
    EXPECT_EQ(GameStatic::DesignType(), EDesignType::Nail);
    StepSeconds(2);
    ASSERT_NE(IngameManager::Instance(), nullptr);
    EXPECT_EQ(IngameManager::Instance()->UsedSet()->DesignType(), EDesignType::Nail);
    // The event belongs to the dialog, which this player never saw.
    EXPECT_TRUE(Analytics("play_game").empty());
}

// A grid the guided design points into, closed without a pick by its button or the back
// key, takes its hint with it: the mask no longer points at a slot that is gone. The hint
// is not done and comes again when the grid opens again.
TEST_F(FreeDesignSceneTest, AGridClosedWithoutAPickTakesItsHintAwayUntilItOpensAgain) {
    OpenScene(EDesignType::Nail, false);
    TapNail(0);
    const auto* mask = Engine::FindObjectOfType<MaskUI>(true);
    ASSERT_NE(mask, nullptr);
    // TPopup appears in no parameter, so it cannot be deduced; the calls below name it through
    // operator().
    const auto closeTwice = [&]<class TPopup>(EIngameState state, ETutotialPosition position) {
        // The second pass opens the same grid once more, and its check that the mask points again
        // shows that the hint came back.
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(position)) +
                         (byKey ? " by the back key" : " by Close"));
            OpenGrid<TPopup>(state);
            StepSeconds(0.3f);
            EXPECT_TRUE(mask->IsPointing());
            CloseDialog(byKey);
            EXPECT_EQ(Engine::FindObjectOfType<TPopup>(), nullptr);
            EXPECT_FALSE(mask->IsShown());
            // Closing must not count as following the hint, or it would not return for this
            // player.
            EXPECT_FALSE(DataMain::IsDoneTutorial(position));
        }
    };
    closeTwice.operator()<PopupPaint>(EIngameState::Drawing, ETutotialPosition::IngameClickPaint);
    closeTwice.operator()<PopupPattern>(EIngameState::Pattern, ETutotialPosition::Pattern);
    closeTwice.operator()<PopupSticker>(EIngameState::Sticker, ETutotialPosition::Sticker);

    SCOPED_TRACE("a pick ends the hint");
    PopupPaint& grid = OpenGrid<PopupPaint>(EIngameState::Drawing);
    StepSeconds(0.3f);
    const auto* row = dynamic_cast<FDPaintCellView*>(grid.scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    TapSlot(*row->rows[1]);
    // The counterpart to the closes above: the same step becomes done once a polish has been
    // picked.
    EXPECT_TRUE(DataMain::IsDoneTutorial(ETutotialPosition::IngameClickPaint));
}

}  // namespace
