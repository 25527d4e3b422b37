/*
 * Drives a recycling list through reloads, jumps, drags and coasting, and checks which cells are
 * live against positions worked out by hand. The fixture builds the list over a numbered data
 * source. A test then sets options such as looping, calls ReloadData, moves the list through
 * simulated pointer input or direct calls, and steps frames before it looks at positions and
 * cells. Expected numbers are in canvas units, while pointer input and world positions are in
 * screen pixels, two units to a pixel.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "tests/engine/ui/ScrollListFixture.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Direction = ListView::ScrollDirection;

class ListViewTest : public Testing::ScrollListFixture {
protected:
    // The screen point at a distance along the list's axis from the viewport's centre.
    static Vector2 AlongAxis(Direction d, float canvasUnits) {
        // A list scrolls forward when its content moves left (horizontal) or up (vertical).
        return ScreenPoint(d == Direction::Horizontal ? Vector2(-canvasUnits, 0)
                                                      : Vector2(0, canvasUnits));
    }
    // Number of cells (size, no spacing) overlapping the viewport at a position.
    static int OverlappingCells(float position, float viewport, float size, int count) {
        // Both comparisons are strict, so a cell that merely touches a viewport edge is not
        // counted. At position 180 with a 1000-unit viewport and 180-unit cells, cell 0 ends
        // exactly at 180 and is out, while cell 6 starts at 1080 and is in, which gives 6.
        int n = 0;
        for (int i = 0; i < count; ++i) {
            if (i * size < position + viewport && (i + 1) * size > position) ++n;
        }
        return n;
    }
};

TEST_F(ListViewTest, LiveCellsAreExactlyTheOnesInViewWhileScrolling) {
    for (Direction d : {Direction::Horizontal, Direction::Vertical}) {
        SCOPED_TRACE(d == Direction::Horizontal ? "horizontal" : "vertical");
        cellsMade = 0;
        const float size = 180;
        ListView* list = MakeList(d, 100, size);
        list->ReloadData();
        const float viewport = list->ViewportSize();
        // The most cells that can overlap the view at once, with one cut at either end: 7 for the
        // 1000-unit width and 5 for the 600-unit height. The checks allow two more than this.
        const int mostInView = static_cast<int>(std::ceil(viewport / size)) + 1;
        auto check = [&] {
            const int live = static_cast<int>(list->ActiveCellViews().size());
            EXPECT_EQ(live, OverlappingCells(list->ScrollPosition(), viewport, size, 100))
                << "at " << list->ScrollPosition();
            EXPECT_LE(live, mostInView + 2);
            for (ListCellView* cell : list->ActiveCellViews()) {
                EXPECT_EQ(static_cast<Testing::NumberCell*>(cell)->shown, cell->DataIndex())
                    << "a reused cell is refreshed for its new data index";
            }
        };
        check();

        // A long fling by drag, then coasting to rest.
        input.Press(AlongAxis(d, 0));
        StepFrames(1);
        // Each move adds 100 units and the first one only begins the drag, so the pointer carries
        // the list about 1100 units. The rest of the way past 2000 has to come from coasting.
        for (int i = 1; i <= 12; ++i) {
            input.Move(AlongAxis(d, 100.0f * static_cast<float>(i)));
            StepFrames(1);
            check();
        }
        input.Release(AlongAxis(d, 1200));
        for (int frame = 0; frame < 300; ++frame) {
            StepFrames(1);
            check();
        }
        EXPECT_GT(list->ScrollPosition(), 2000);
        EXPECT_LE(cellsMade, mostInView + 2) << "cells are reused, not made anew";

        // Jumps far away reuse the same cells too.
        list->JumpToDataIndex(90);
        check();
        list->JumpToDataIndex(3);
        check();
        EXPECT_LE(cellsMade, mostInView + 2);
        // Both directions build on the same root object, so this list and its source have to go,
        // with a frame for that to happen, before the next round adds its own pair.
        Destroy(list);
        Destroy(source);
        StepFrames(1);
    }
}

TEST_F(ListViewTest, LoopModeWrapsDataIndexesBothWays) {
    ListView* list = MakeList(Direction::Horizontal, 12, 200);  // one round is 2400 units
    list->SetLoop(true);
    list->ReloadData();
    EXPECT_THAT(DataIndexes(*list), ElementsAre(0, 1, 2, 3, 4));
    // A looping list scrolls over the whole round of 12 * 200 units. Without looping, the
    // viewport's length would be taken off, as in the reload test below.
    EXPECT_EQ(list->ScrollSize(), 2400);

    list->JumpToDataIndex(10);
    EXPECT_THAT(DataIndexes(*list), ElementsAre(10, 11, 0, 1, 2));
    list->SetScrollPosition(-300);
    // A position outside the round is brought back into it: -300 + 2400 = 2100. That is the middle
    // of cell 10, so six cells are now partly or wholly in view instead of five.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 2100);
    EXPECT_THAT(DataIndexes(*list), ElementsAre(10, 11, 0, 1, 2, 3));

    // Drag backwards across the start: earlier data indexes come in from the left and
    // the position stays within one round.
    list->SetScrollPosition(100);
    StepFrames(1);
    input.Press(AlongAxis(Direction::Horizontal, 0));
    StepFrames(1);
    // The first move leaves the position at 100, the second brings it to 0 and the third wraps it
    // to 2300, so the range checks cover the crossing itself.
    for (int i = 1; i <= 10; ++i) {
        input.Move(AlongAxis(Direction::Horizontal, -100.0f * static_cast<float>(i)));
        StepFrames(1);
        EXPECT_GE(list->ScrollPosition(), 0);
        EXPECT_LT(list->ScrollPosition(), 2400);
    }
    // 1000 units back, less the first move that only began the drag: 900 back from 100.
    EXPECT_NEAR(list->ScrollPosition(), 2400 + 100 - 900, 0.01f);
    EXPECT_THAT(DataIndexes(*list), ElementsAre(8, 9, 10, 11, 0));
    ListCellView* cell = list->GetCellViewAtDataIndex(8);
    ASSERT_NE(cell, nullptr);
    // Holding on to this one cell shows that the same view is moved along, not replaced by
    // another, when a new cell comes in on the left. 100 canvas units are 50 pixels of world
    // position.
    const float cellX = cell->transform().Position().x;
    input.Move(AlongAxis(Direction::Horizontal, -1100));
    StepFrames(1);
    EXPECT_NEAR(cell->transform().Position().x, cellX + 50, 0.01f)
        << "cells keep moving with the finger";
    EXPECT_THAT(DataIndexes(*list), ElementsAre(7, 8, 9, 10, 11, 0));
    input.Release(AlongAxis(Direction::Horizontal, -1100));
    StepFrames(1);
}

TEST_F(ListViewTest, LinearVelocityCoastsAndDecays) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        ListView* list = MakeList(Direction::Horizontal, 40, 200);
        list->SetLoop(loop);
        list->ReloadData();
        StepFrames(1);
        list->SetLinearVelocity(2000);
        float previous = list->LinearVelocity();
        float travelled = 0;
        float lastPosition = list->ScrollPosition();
        int frames = 0;
        // The frame limit of 10 seconds keeps a list that doesn't stop from hanging the test. It
        // fails the duration check below instead.
        while (list->LinearVelocity() > 0 && frames < 600) {
            StepFrames(1);
            EXPECT_LT(list->LinearVelocity(), previous);
            previous = list->LinearVelocity();
            const float position = list->ScrollPosition();
            // Adding a round before the modulo keeps a forward step positive across a wrap: from
            // 7990 to 10 counts as 20. A step backwards would count as nearly 8000 and spoil the
            // total.
            travelled += std::fmod(position - lastPosition + 8000, 8000);
            lastPosition = position;
            ++frames;
        }
        // 2000 u/s losing all but 0.135 of its speed every second: about 1 second's worth
        // of the starting speed in total, over about 3.8 s.
        EXPECT_NEAR(travelled, 2000 / std::log(1 / 0.135f), 25);
        // After 3.8 seconds the speed is 2000 * 0.135^3.8, about 1 unit per second, and by then it
        // has to read as zero.
        EXPECT_NEAR(frames * (1 / 60.0f), 3.8f, 0.1f);
        Destroy(list);
        Destroy(source);
        StepFrames(1);
        // The content rectangle belongs to the fixture and outlives the list, so its offset is
        // cleared before the next round.
        content->SetAnchoredPosition({0, 0});
    }
}

TEST_F(ListViewTest, ReloadJumpRefreshAndCellLookup) {
    ListView* list = MakeList(Direction::Vertical, 30, 100);  // 3000 units, 600 in view
    // The argument is a fraction of the scroll size, which is 3000 - 600 = 2400. So 1 shows the
    // last six cells and 0.5 lands on 1200.
    list->ReloadData(1);
    EXPECT_EQ(list->ScrollSize(), 2400);
    EXPECT_EQ(list->ScrollPosition(), 2400);
    EXPECT_THAT(DataIndexes(*list), ElementsAre(24, 25, 26, 27, 28, 29));
    list->ReloadData(0.5f);
    EXPECT_EQ(list->ScrollPosition(), 1200);

    list->JumpToDataIndex(20, 0.5f, 0.5f);  // cell 20's centre at the viewport's centre
    EXPECT_EQ(list->ScrollPosition(), 2050 - 300);
    ListCellView* cell = list->GetCellViewAtDataIndex(20);
    ASSERT_NE(cell, nullptr);
    // Corner 0 is the lower left one. The cell is 100 units or 50 pixels high, so its centre lies
    // 25 pixels above that corner.
    EXPECT_NEAR(RectTransformOf(*cell).GetWorldCorners()[0].y + 25, ScreenPoint({0, 0}).y, 0.01f);
    EXPECT_EQ(list->GetCellViewAtDataIndex(2), nullptr) << "not in view";

    const int before = static_cast<Testing::NumberCell*>(cell)->refreshes;
    list->RefreshActiveCellViews();
    EXPECT_EQ(static_cast<Testing::NumberCell*>(cell)->refreshes, before + 1);

    source->count = 5;  // fewer cells than fill the view
    list->ReloadData(1);
    // Five cells take 500 of the 600 units in view. The scroll size stops at zero instead of going
    // to -100, and asking for the far end still shows the list from its first cell.
    EXPECT_EQ(list->ScrollSize(), 0);
    EXPECT_THAT(DataIndexes(*list), ElementsAre(0, 1, 2, 3, 4));
    source->count = 0;
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(ListViewTest, ScrollingRaisesTheValueChangedNotification) {
    ListView* list = MakeList(Direction::Horizontal, 30, 200);
    list->ReloadData();
    // This frame passes before subscribing, so that what the first layout may report stays out of
    // the recorded positions.
    StepFrames(1);
    std::vector<float> positions;
    list->scrollerScrolled.Subscribe(
        [&](ListView&, Vector2, float position) { positions.push_back(position); });
    list->SetScrollPosition(450);
    StepFrames(1);
    EXPECT_THAT(positions, ElementsAre(450));
    list->SetLinearVelocity(500);
    StepFrames(3);
    // One report for the jump and one for each of the three coasting frames.
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_GT(positions.back(), 450);
    EXPECT_EQ(positions.back(), list->ScrollPosition());
}

TEST_F(ListViewTest, DraggingAListDoesNotClickItsCells) {
    ListView* list = MakeList(Direction::Horizontal, 30, 200);
    int clicks = 0;
    // The new builder calls the old one, so it needs its own copy. Calling through
    // source->cellTemplate would reach the new builder again and never end.
    const Template plain = source->cellTemplate;
    source->cellTemplate = {"ButtonCell", [&, plain] {
                                GameObject* go = plain.build();
                                go->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
                                return go;
                            }};
    list->ReloadData();
    // The view spans -500 to 500, so -400 is the centre of cell 0.
    input.Tap(ScreenPoint({-400, 0}));
    EXPECT_EQ(clicks, 1);
    // The 100 units are 50 pixels, well past the distance at which a press turns into a drag.
    input.Drag(ScreenPoint({-300, 0}), ScreenPoint({-400, 0}), 5);
    EXPECT_EQ(clicks, 1) << "the list took the press over";
    EXPECT_GT(list->ScrollPosition(), 0);
}

}  // namespace
