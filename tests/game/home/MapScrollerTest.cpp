// The home map row: it stays endless as the camera crosses maps (one map moves to the
// near end, and moves back when the camera comes back), glides to a map in the time its
// distance asks and stops short on the camera's side, shows a first-time player the row
// with the input locked from the jump to the end of the glide, and cannot be dragged
// before the guided first design is over. Only the maps near the view hold their
// background's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/home/BoardUI.h"
#include "game/home/MapUI.h"
#include "game/home/PatternItemUI.h"
#include "game/home/StickerItemUI.h"

#include "framework/events/Messenger.h"
#include "tests/game/home/HomeScene.h"

namespace {

using namespace Game;

struct Slot {
    int real, current;
    float x;
    bool operator==(const Slot&) const = default;
};

std::vector<Slot> Row(const ScrollManager& scroller) {
    std::vector<Slot> row;
    for (const MapInfor& map : scroller.ListMapInfor())
        row.push_back({map.RealIndex(), map.CurrentIndex(), map.WorldPosition()});
    return row;
}

class MapScrollerTest : public Testing::HomeSceneTest {
protected:
    float CameraX() { return Scroller().transform().Position().x; }
    void PutCameraAt(float x) {
        Scroller().transform().SetPosition({x, 0, -10});
        Scroller().OnDown();
        StepFrames(2);
    }
};

TEST_F(MapScrollerTest, CrossingIntoTheNextMapMovesTheFarMapAndComingBackMovesItBack) {
    PassGuidedDesign();
    OpenHome();
    const std::vector<Slot> start = Row(Scroller());
    ASSERT_EQ(start.size(), 5u);
    const float width = start[1].x - start[0].x;

    PutCameraAt(start[3].x);
    const std::vector<Slot> right = Row(Scroller());
    EXPECT_EQ(right.back().real, 0);
    EXPECT_EQ(right.back().current, 5);
    EXPECT_FLOAT_EQ(right.back().x, start[4].x + width);
    EXPECT_EQ(right.front().real, 1);

    PutCameraAt(start[2].x);
    EXPECT_EQ(Row(Scroller()), start);
}

// Whether the cell shows its item's picture (a pattern or a sticker; a polish has none).
bool CellPictureHeld(const CollectionItemUI& cell) {
    if (const auto* pattern = dynamic_cast<const PatternItemUI*>(&cell))
        return pattern->patternRenderer->sprite() != nullptr;
    if (const auto* sticker = dynamic_cast<const StickerItemUI*>(&cell))
        return sticker->spriteIcon->sprite() != nullptr;
    return false;
}

// The real indices of the maps whose background is held, in order; their boards'
// pictures are held with them, and those of the other maps are not.
std::vector<int> ShownMaps() {
    std::vector<int> shown;
    for (const MapUI* map : Engine::FindObjectsOfType<MapUI>()) {
        const bool held = map->BackgroundShown();
        if (held) shown.push_back(map->id);
        for (const Engine::Ref<BoardUI>& board : map->listBoardUI) {
            SCOPED_TRACE("map " + std::to_string(map->id) + ", board " +
                         std::to_string(board->BoardID()));
            EXPECT_EQ(board->bgRenderer->sprite() != nullptr, held);
            for (const auto& cell : board->ListCollectionItemUI()) {
                if (cell->ID() == -1) continue;  // an empty place of the grid
                EXPECT_EQ(CellPictureHeld(*cell), held && board->ItemType() != EItemType::Paint)
                    << "item " << cell->ID();
            }
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

TEST_F(MapScrollerTest, OnlyTheMapsNearTheViewHoldTheirBackground) {
    PassGuidedDesign();
    OpenHome();
    const std::vector<Slot> start = Row(Scroller());
    const float width = start[1].x - start[0].x;
    EXPECT_EQ(ShownMaps(), (std::vector<int>{2}));
    // The view's edge nears the next map: its picture comes before it shows.
    PutCameraAt(start[2].x + width / 2 - 1);
    EXPECT_EQ(ShownMaps(), (std::vector<int>{2, 3}));
    PutCameraAt(start[3].x);
    EXPECT_EQ(ShownMaps(), (std::vector<int>{3}));
    PutCameraAt(start[2].x);
    EXPECT_EQ(ShownMaps(), (std::vector<int>{2}));
}

TEST_F(MapScrollerTest, TheGlideToMapTwoFromMapFourTakesTwoFifthsOfASecondAndStopsShort) {
    PassGuidedDesign();
    OpenHome();
    const float centre = Scroller().ListMapInfor()[2].WorldPosition();
    PutCameraAt(Scroller().ListMapInfor()[4].WorldPosition());
    ASSERT_EQ(Scroller().CurrentRealIndex(), 4);
    float seconds = 0;
    Scroller().MoveToRealIndex(2, seconds);
    EXPECT_FLOAT_EQ(seconds, 0.4f);
    StepSeconds(0.4f);
    EXPECT_NEAR(CameraX(), centre + 0.2f, 1e-3f);
}

class LockLog {
public:
    std::vector<bool> values;
    void OnLock(bool value) { values.push_back(value); }
};

TEST_F(MapScrollerTest, AFirstVisitLocksInputFromTheJumpToTheEndOfTheGlideBack) {
    LockLog log;
    world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Home));
    StepFrames(2);
    LFramework::Messenger::AddListener<bool>(GameEvent::LockInput, {&log, &LockLog::OnLock});
    const float first = Scroller().ListMapInfor().front().WorldPosition();
    StepSeconds(1.05f);  // uncovered: the jump to the first map
    const HomeInputManager& input = *Engine::FindObjectOfType<HomeInputManager>();
    StepSeconds(0.2f);
    EXPECT_NEAR(CameraX(), first, 1e-3f);
    EXPECT_TRUE(input.IsLocked());
    StepSeconds(1.5f);
    EXPECT_TRUE(input.IsLocked());
    StepSeconds(1.5f);
    EXPECT_FALSE(input.IsLocked());
    EXPECT_NEAR(CameraX(), 0, 1e-3f);
    EXPECT_EQ(log.values, (std::vector<bool>{true, false}));
}

TEST_F(MapScrollerTest, BeforeTheGuidedDesignIsOverTheMapCannotBeDragged) {
    DataMain::SetDoneTutorial(ETutotialPosition::HomeDeasignButton);
    OpenHome();
    StepSeconds(0.5f);
    input.Drag({400, 800}, {100, 800}, 6);
    StepSeconds(1);
    EXPECT_NEAR(CameraX(), 0, 1e-3f);
}

}  // namespace
