// The five item pickers: the offers they build around the level's target, their shuffle
// and the guided design's item in the second cell, the polish chosen for the player, when
// a strip loops and coasts, and how often the idle hint comes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/data/DataMain.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PaintScrollerManager.h"
#include "game/ingame/ui/StickerCellView.h"
#include "game/ingame/ui/StickerScrollerManager.h"
#include "tests/game/ingame/PickerStripsScene.h"

namespace {

using Game::EIngameState;
using Game::NailLevelInfor;
using Testing::PickerStripsScene;

// What an offer looks like, whatever the picker.
struct Offer {
    int count = 0;
    std::vector<int> rightIds;  // the ids of the records marked right
    std::vector<int> ids;       // in list order
};

// Reduces any picker's typed records to plain ids so that one table can compare all five. It also
// checks that each `realIndex` equals the record's place after the shuffle, since a pick is
// reported by that index. The check is an EXPECT, which lets a function with a return value go on
// after a failure.
template <class TData>
Offer OfferOf(const std::vector<TData>& records) {
    Offer offer;
    offer.count = static_cast<int>(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].realIndex, static_cast<int>(i));
        offer.ids.push_back(records[i].id);
        if (records[i].rightItem) offer.rightIds.push_back(records[i].id);
    }
    return offer;
}

// Both ends are included: Range(5, 19) gives 15 ids. It is empty when `from` is above `to`.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

class ItemPickersTest : public PickerStripsScene {
protected:
    // Runs before any test calls Build. With the nails unfinished, the guided item would be placed
    // in the second cell and the offers would no longer follow from the target and the shuffle
    // alone.
    ItemPickersTest() {
        for (int i = 0; i < 5; ++i) Game::DataMain::FinishNail(i);  // no guided design
    }
};

// The fixed offer: painting polishes Glossy 5..19, pattern colours Glossy 0..9, patterns,
// stickers and icons 0..9; the catalog holds 20 polishes and 12 patterns and stickers.
TEST_F(ItemPickersTest, OffersMarkTheTargetInPlaceAppendItOrGoWithout) {
    UseCatalog(20, 12, 12);
    Build();
    // The tests that expect the fixed offers make this call after Build. StripLengthTest leaves it
    // out and expects strips as long as the catalog.
    intent->RandomABC();
    struct Case {
        const char* what;
        NailLevelInfor target;
        // A function and not a value, because the list must be read after SelectNail has rebuilt
        // it for the row.
        std::function<Offer()> offer;
        int count;
        std::vector<int> rightIds;
    };
    const auto paint = [&] { return OfferOf(strips.paint->Data()); };
    const auto color = [&] { return OfferOf(strips.color->Data()); };
    const auto pattern = [&] { return OfferOf(strips.pattern->Data()); };
    const auto sticker = [&] { return OfferOf(strips.sticker->Data()); };
    const auto icon = [&] { return OfferOf(strips.icon->Data()); };
    // The arguments of Target are polish, pattern, pattern colour, sticker and icon; a colour
    // value is the id divided by 100. So 0.07 is polish 7, inside 5..19: 15 records, marked in
    // place. 0.02 is polish 2, outside the offer but in the catalog: appended as the 16th. 0.5
    // would be polish 50, which the catalog of 20 lacks: 15 records and none marked.
    const Case cases[] = {
        {"polish offered", Target(0.07f, 0, 0, 0, 0), paint, 15, {7}},
        {"polish appended", Target(0.02f, 0, 0, 0, 0), paint, 16, {2}},
        {"polish not in the catalog", Target(0.5f, 0, 0, 0, 0), paint, 15, {}},
        {"colour offered", Target(0, 0, 0.03f, 0, 0), color, 10, {3}},
        {"colour appended", Target(0, 0, 0.15f, 0, 0), color, 11, {15}},
        {"colour not in the catalog", Target(0, 0, 0.5f, 0, 0), color, 10, {}},
        {"pattern offered", Target(0, 4, 0, 0, 0), pattern, 10, {4}},
        {"pattern appended", Target(0, 11, 0, 0, 0), pattern, 11, {11}},
        {"pattern not in the catalog", Target(0, 40, 0, 0, 0), pattern, 10, {}},
        {"sticker offered", Target(0, 0, 0, 9, 0), sticker, 10, {9}},
        {"sticker appended", Target(0, 0, 0, 10, 0), sticker, 11, {10}},
        {"sticker not in the catalog", Target(0, 0, 0, 40, 0), sticker, 10, {}},
        {"icon offered", Target(0, 0, 0, 0, 1), icon, 10, {1}},
        {"icon appended", Target(0, 0, 0, 0, 11), icon, 11, {11}},
        {"icon not in the catalog", Target(0, 0, 0, 0, 40), icon, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one scene, so each selection also has to clear what the row before it
        // appended or marked.
        SelectNail(c.target);
        const Offer offer = c.offer();
        EXPECT_EQ(offer.count, c.count);
        // Comparing the whole list catches a second record marked right as well as a missing one.
        EXPECT_EQ(offer.rightIds, c.rightIds);
    }
    // Without a target polish the offer keeps the order it was given.
    SelectNail(Target(0.5f, 0, 0, 0, 0));
    EXPECT_EQ(paint().ids, Range(5, 19));
}

TEST_F(ItemPickersTest, APickerWithNothingToDoSitsTheNailOut) {
    UseCatalog(10, 10, 10);
    Build();
    // A nail with work for every picker comes first, so that there are filled lists to be left
    // over.
    SelectNail(Target(0.01f, 2, 0.03f, 3, 4));
    // A copy, because the next selection could change the list behind a reference.
    const std::vector<Game::PatternData> patterns = strips.pattern->Data();
    // The -1 leaves pattern, sticker and icon without work. The colour picker stops too although
    // 0.03 is a usable colour: it colours the pattern, and there is none.
    SelectNail(Target(0.01f, -1, 0.03f, -1, -1));
    EXPECT_FALSE(strips.color->Listener());
    EXPECT_FALSE(strips.pattern->Listener());
    EXPECT_FALSE(strips.sticker->Listener());
    EXPECT_FALSE(strips.icon->Listener());
    EXPECT_EQ(strips.pattern->Data().size(), patterns.size());  // the old list stays
    // Entering the step does not wake a picker that sits the nail out.
    ChangeStep(EIngameState::Pattern);
    EXPECT_EQ(strips.pattern->WorkingState(), Game::EWorkingState::None);
    EXPECT_EQ(strips.color->WorkingState(), Game::EWorkingState::None);

    // Only the pattern is given back, and the colour picker returns with it.
    SelectNail(Target(0.01f, 2, 0.03f, -1, -1));
    EXPECT_TRUE(strips.pattern->Listener());
    ChangeStep(EIngameState::Pattern);
    EXPECT_EQ(strips.pattern->WorkingState(), Game::EWorkingState::Working);
    EXPECT_EQ(strips.color->WorkingState(), Game::EWorkingState::Working);
}

// A Gradient and a Glitter of the same colour number look different: only the polish of
// the target's kind and colour is the target, and the player's tap on it is right.
TEST_F(ItemPickersTest, TheTargetPolishMatchesKindAndColour) {
    catalog["listPaint"] = {Testing::PaintRecord(0, "Glossy", 0.1),
                            Testing::PaintRecord(1, "Glossy", 0.2)};
    catalog["listPaintGradient"] = {Testing::PaintRecord(100, "Gradient", 0.3)};
    catalog["listPaintGlitter"] = {Testing::PaintRecord(200, "Glitter", 0.3)};
    // The records are written before Build so that the scene starts with this catalog.
    Write();
    Build();
    NailLevelInfor target = Target(0.3f, 0, 0, 0, 0);
    target.SetPaintType(Game::EPaintType::Gradient);
    SelectNail(target);
    ChangeStep(EIngameState::Drawing);
    // Waits out the slide and a little more. The taps below aim at the cells' screen centres,
    // which move while the strip comes in.
    StepSeconds(Game::PickerStrips::kSlideSeconds + 0.1f);
    // Polish 200 has the same colour 0.3 but is a Glitter, so it stays unmarked.
    EXPECT_EQ(OfferOf(strips.paint->Data()).rightIds, std::vector<int>{100});

    // Taps a polish through the real input instead of calling the picker. It can reach only cells
    // in view, and emptying the log just before the tap keeps the messages of the step change out
    // of the result.
    const auto tapPolish = [&](int id) {
        for (Engine::ListCellView* view : strips.paint->scroller->ActiveCellViews()) {
            auto* cell = dynamic_cast<Game::PaintCellView*>(view);
            if (cell && cell->Record() && cell->Record()->id == id) {
                log.lines.clear();
                input.Tap(Testing::ScreenCentre(cell->transform()));
                return;
            }
        }
        // Reached when no cell in view shows the id. Without the failure a tap that never happened
        // would look like a tap without messages.
        ADD_FAILURE() << "no polish " << id << " in view";
    };
    tapPolish(200);
    EXPECT_THAT(log.lines, ::testing::Contains("SelectUIItem(wrong)"));
    tapPolish(100);
    // The exact order matters here: the polish goes out first and the verdict on the item follows.
    // The colour is printed with six decimals.
    EXPECT_THAT(log.lines, ::testing::ElementsAre("SelectPaint(Gradient, 0.300000, right)",
                                                  "SelectUIItem(right)"));
}

// Every picker shuffles its list: the target does not keep one place.
TEST_F(ItemPickersTest, EveryOfferIsShuffled) {
    UseCatalog(20, 12, 12);
    Build();
    intent->RandomABC();
    // All five targets (7, 4, 3, 9 and 1) lie inside the fixed offers, so this tests the place of
    // a target that was there already, not of an appended one.
    const NailLevelInfor target = Target(0.07f, 4, 0.03f, 9, 1);
    struct Strip {
        const char* what;
        std::function<Offer()> offer;
    };
    const Strip list[] = {
        {"polish", [&] { return OfferOf(strips.paint->Data()); }},
        {"colour", [&] { return OfferOf(strips.color->Data()); }},
        {"pattern", [&] { return OfferOf(strips.pattern->Data()); }},
        {"sticker", [&] { return OfferOf(strips.sticker->Data()); }},
        {"icon", [&] { return OfferOf(strips.icon->Data()); }},
    };
    for (const Strip& strip : list) {
        SCOPED_TRACE(strip.what);
        // Gathers the distinct positions the target took over the rounds.
        std::set<std::size_t> places;
        for (int round = 0; round < 20; ++round) {
            SelectNail(target);
            const Offer offer = strip.offer();
            // Has to stop the test on failure, as the next statement reads `rightIds[0]`.
            ASSERT_EQ(offer.rightIds.size(), 1u);
            places.insert(static_cast<std::size_t>(
                std::find(offer.ids.begin(), offer.ids.end(), offer.rightIds[0]) -
                offer.ids.begin()));
        }
        // The bar is low on purpose. With ten places and 20 rounds a fair shuffle stays under four
        // distinct places only a few times in a thousand million, while a fixed target gives one.
        EXPECT_GE(places.size(), 4u);
    }
}

// The index is that of the first record not marked right, and 0 when there is none. So {right,
// wrong, wrong} gives 1 and a lone target gives 0. An empty list also gives 0, which is no valid
// index there, so callers must check the size before using it.
TEST(PaintPreselection, NeverTheTargetUnlessItIsTheOnlyPolish) {
    struct Case {
        std::vector<bool> right;
        int index;
    };
    const Case cases[] = {
        {{true, false, false}, 1},
        {{false, true, false}, 0},
        {{false, false}, 0},
        {{true}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Game::PaintData> records;
        for (bool right : c.right) records.push_back({.rightItem = right});
        EXPECT_EQ(Game::PaintScrollerManager::PreselectionIndex(records), c.index)
            << ::testing::PrintToString(c.right);
    }
}

TEST_F(ItemPickersTest, TheDrawingStepStartsWithThePreselectedPolishAndTheMediumBrush) {
    UseCatalog(6, 1, 1);
    Build();
    // The shuffle may or may not put the target first, which moves the preselection between 1 and
    // 0, so several rounds are played.
    for (int round = 0; round < 8; ++round) {
        SelectNail(Target(0.03f, 0, 0, 0, 0));
        // Cleared after the selection, so that the log holds just what entering the drawing step
        // sends.
        log.lines.clear();
        ChangeStep(EIngameState::Drawing);
        const auto& records = strips.paint->Data();
        const auto index =
            static_cast<std::size_t>(Game::PaintScrollerManager::PreselectionIndex(records));
        // Guards the indexing below, since an empty list also yields index 0.
        ASSERT_LT(index, records.size());
        EXPECT_TRUE(records[index].selected);
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const Game::PaintData& r) { return r.selected; }),
                  1);
        // The expected text is built from the chosen record because the shuffle decides which
        // polish it is. The polish must be announced before the brush.
        EXPECT_THAT(log.lines,
                    ::testing::ElementsAre("SelectPaint(Glossy, " +
                                               std::to_string(records[index].colorIndex) + ", " +
                                               (records[index].rightItem ? "right" : "wrong") + ")",
                                           "SelectBrush(2)"));
        // Leaves the step so that the next round enters it afresh and preselects again.
        ChangeStep(EIngameState::None);
    }
}

// Every picker's strip, for offers of the same length: does it loop, and how fast does it
// coast when it comes in (the colours coast the other way)?
class StripLengthTest : public PickerStripsScene, public ::testing::WithParamInterface<int> {};

// Looping and coasting have separate limits, more than nine records and at least eight, so a strip
// of eight or nine coasts to a stop at its end without looping.
TEST_P(StripLengthTest, LoopsAboveNineAndCoastsFromEight) {
    const int length = GetParam();
    UseCatalog(length, length, length);
    // While the guided pattern pick is open the colours are held still, and the colour row would
    // then read 0 in place of `-coast`.
    Game::DataMain::SetDoneTutorial(Game::ETutotialPosition::Pattern);
    Build();
    SelectNail(Target(0.0f, 0, 0.0f, 0, 0));
    const bool loops = length > 9;
    const float coast = length >= 8 ? Game::ItemScrollerBase::kCoastVelocity : 0;
    struct Strip {
        const char* what;
        Game::ItemScrollerBase* picker;
        EIngameState step;
        float velocity;
    };
    const Strip list[] = {
        {"polish", strips.paint, EIngameState::Drawing, coast},
        {"colour", strips.color, EIngameState::Pattern, -coast},
        {"pattern", strips.pattern, EIngameState::Pattern, coast},
        {"sticker", strips.sticker, EIngameState::Sticker, coast},
        {"icon", strips.icon, EIngameState::Icon, coast},
    };
    for (const Strip& strip : list) {
        SCOPED_TRACE(strip.what);
        // No frame is stepped between this and the checks, so the velocity read is the one the
        // strip was started with, before any slowing. The colour and pattern rows share a step
        // because both strips come in together.
        ChangeStep(strip.step);
        EXPECT_EQ(strip.picker->scroller->NumberOfCells(), length);
        EXPECT_EQ(strip.picker->scroller->Loop(), loops);
        EXPECT_FLOAT_EQ(strip.picker->scroller->LinearVelocity(), strip.velocity);
    }
}

// The values sit on both sides of each limit: 7 does neither, 8 and 9 only coast, 10 coasts and
// loops.
INSTANTIATE_TEST_SUITE_P(Lengths, StripLengthTest, ::testing::Values(7, 8, 9, 10));

// The fixture finishes the nails but does not mark the pattern tutorial as done, and that mark is
// what holds the colours. Ten records would otherwise be enough to coast, so the zero velocity
// comes from the hold.
TEST_F(ItemPickersTest, TheColoursStayStillUntilTheGuidedPatternPickIsDone) {
    UseCatalog(10, 10, 10);
    Build();
    SelectNail(Target(0.0f, 0, 0.0f, 0, 0));
    ChangeStep(EIngameState::Pattern);
    // The colour strip cannot be dragged either, while the pattern strip stays free for the pick
    // the player is being taught.
    EXPECT_FALSE(strips.color->scrollRect->Vertical());
    EXPECT_FLOAT_EQ(strips.color->scroller->LinearVelocity(), 0);
    EXPECT_TRUE(strips.pattern->scrollRect->Vertical());
}

// How many times the hint hand pops up while the player idles `seconds` on a strip.
class IdleHintTest : public ItemPickersTest {
protected:
    // Counts the moments the hand goes from hidden to visible, so a hint counts once however many
    // frames it lasts. The picker must have its `handMoveUI` set.
    int HintsWhileIdle(Game::ItemScrollerBase& picker, EIngameState step, float seconds) {
        ChangeStep(step);
        Engine::Transform& hand = *picker.handMoveUI->moveTrans;
        int shows = 0;
        bool shown = false;
        const int frames = static_cast<int>(seconds / kDt);
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            // An active hand shrunk to scale 0 cannot be seen and counts as hidden; the active
            // flag alone could merge two hints into one.
            const bool now = hand.gameObject().ActiveInHierarchy() && hand.LocalScale().x > 0;
            if (now && !shown) ++shows;
            shown = now;
        }
        // Leaves the step so that the next picker's count begins from rest.
        ChangeStep(EIngameState::None);
        return shows;
    }
};

TEST_F(IdleHintTest, ThePolishAndColourHintsRepeatTheOthersPlayOnce) {
    UseCatalog(5, 5, 5);
    Build();
    SelectNail(Target(0.5f, 0, 0.5f, 0, 0));  // no target polish or colour on offer
    // Sticker and icon 40 are not in the catalog of five either. Unlike -1 they keep their pickers
    // at work, merely without a target on offer.
    SelectNail(Target(0.5f, 0, 0.5f, 40, 40));
    struct Case {
        const char* what;
        Game::ItemScrollerBase* picker;
        EIngameState step;
        int hints;
    };
    // In 28 s: the polish hint every 5 s after the hand is gone (about 6.3 s apart), the
    // colour hint every 10 s, the others once.
    const Case cases[] = {
        {"polish", strips.paint, EIngameState::Drawing, 4},
        {"colour", strips.color, EIngameState::Pattern, 2},
        {"pattern", strips.pattern, EIngameState::Pattern, 1},
        {"sticker", strips.sticker, EIngameState::Sticker, 1},
        {"icon", strips.icon, EIngameState::Icon, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HintsWhileIdle(*c.picker, c.step, 28), c.hints);
    }
}

TEST_F(IdleHintTest, ATouchBringsTheOnceOnlyHintBackAndARightPickEndsIt) {
    UseCatalog(5, 5, 5);
    Build();
    SelectNail(Target(0.5f, 0, 0.5f, 2, 40));
    ChangeStep(EIngameState::Sticker);
    // Longer than the idle wait, so the first hint is up.
    StepSeconds(6);
    EXPECT_TRUE(strips.sticker->ShowingTutorial());
    // The corner holds no cell. A touch anywhere takes the hint away and starts the wait again,
    // even for a hint that otherwise plays once.
    input.Tap({5, 5});
    EXPECT_FALSE(strips.sticker->ShowingTutorial());
    StepSeconds(5.5f);
    EXPECT_TRUE(strips.sticker->ShowingTutorial());

    const auto& records = strips.sticker->Data();
    const auto right = std::find_if(records.begin(), records.end(),
                                    [](const Game::StickerData& r) { return r.rightItem; });
    ASSERT_NE(right, records.end());
    // Picks are made by `realIndex`, the record's place in the shuffled list, not by its id.
    strips.sticker->OnItemClick(right->realIndex);
    EXPECT_TRUE(strips.sticker->RightItem());
    EXPECT_FALSE(strips.sticker->ShowingTutorial());
    // More than twice the idle wait, so a hint that was only postponed by the pick would show up.
    StepSeconds(12);
    EXPECT_FALSE(strips.sticker->ShowingTutorial());
}

TEST_F(ItemPickersTest, TheTargetCellGlowsAndPulsesUntilItIsPicked) {
    UseCatalog(5, 5, 5);
    Build();
    SelectNail(Target(0, 0, 0, 2, 0));
    ChangeStep(EIngameState::Sticker);
    // Finds the first cell in view that shows the target, or one that does not. A cell may have no
    // record, which is why that is tested first.
    const auto cellOf = [&](bool right) -> Game::StickerCellView* {
        for (Engine::ListCellView* view : strips.sticker->scroller->ActiveCellViews()) {
            auto* cell = dynamic_cast<Game::StickerCellView*>(view);
            if (cell && cell->Record() && cell->Record()->rightItem == right) return cell;
        }
        return nullptr;
    };
    Game::StickerCellView* target = cellOf(true);
    Game::StickerCellView* other = cellOf(false);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(other, nullptr);
    // Gives the pulse time to lift the scale clearly above 1.
    StepSeconds(0.25f);
    EXPECT_TRUE(target->glows[0]->ActiveSelf());
    EXPECT_TRUE(target->IsPulsing());
    EXPECT_GT(target->body->LocalScale().x, 1);
    EXPECT_FALSE(other->glows[0]->ActiveSelf());
    EXPECT_FALSE(other->IsPulsing());

    strips.sticker->OnItemClick(target->Record()->realIndex);
    // No frame passes after the pick: glow and pulse must end within the click itself, and the
    // scale must return to 1 instead of staying where the pulse left it.
    EXPECT_FALSE(target->glows[0]->ActiveSelf());
    EXPECT_FALSE(target->IsPulsing());
    EXPECT_FLOAT_EQ(target->body->LocalScale().x, 1);
}

// The cells in view whose marks disagree with their record: a cell glows and pulses exactly
// while it shows the target and the target is not the chosen one; any other cell rests at
// scale 1.
template <class TPicker>
std::vector<std::string> WrongMarks(const TPicker& picker) {
    // Describes each faulty cell in a line of text, so that a failed check prints which cell is
    // wrong and how. An empty result means the marks in view agree with the records.
    std::vector<std::string> wrong;
    for (Engine::ListCellView* view : picker.scroller->ActiveCellViews()) {
        // The strip may hold picker cells only, as the cast's result is used directly.
        auto* cell = dynamic_cast<Game::PickerCellView*>(view);
        // The record is looked up by the index the cell shows now, so a reused cell that kept the
        // marks of its former record is caught.
        const auto& record = picker.Data().at(static_cast<std::size_t>(view->DataIndex()));
        const bool marked = record.rightItem && !record.selected;
        const bool glows = cell->glows[0]->ActiveSelf();
        const float scale = cell->body->LocalScale().x;
        // The scale is judged on unmarked cells alone; a pulsing one may pass through any value of
        // its swing, 1 included.
        if (glows != marked || cell->IsPulsing() != marked || (!marked && scale != 1)) {
            wrong.push_back("data index " + std::to_string(view->DataIndex()) +
                            (marked ? " (target)" : "") + (glows ? " glows" : "") +
                            (cell->IsPulsing() ? " pulses" : "") + " at scale " +
                            std::to_string(scale));
        }
    }
    return wrong;
}

// Strips long enough that their cells are reused.
class RecycledMarksTest : public ItemPickersTest {
protected:
    // Flings the strip `flings` times (backwards when negative), checking the cells in view
    // every few frames while it coasts, and gathers the cells marked wrongly on the way.
    template <class TPicker>
    std::vector<std::string> ScrollAndCheck(TPicker& picker, int flings) {
        // Findings add up over the whole ride, so one cell that stays wrong is listed at every
        // check.
        std::vector<std::string> wrong;
        for (int i = 0; i < std::abs(flings); ++i) {
            // Set again for every fling because coasting uses the speed up. The sign gives the
            // direction and the absolute count the number of flings; zero flings would check
            // nothing.
            picker.scroller->SetLinearVelocity(flings > 0 ? 3000.0f : -3000.0f);
            for (int check = 0; check < 10; ++check) {
                // Ten checks three frames apart make 30 frames a fling, so five flings watch the
                // strip for 150 frames.
                StepFrames(3);
                for (const std::string& line : WrongMarks(picker)) wrong.push_back(line);
            }
        }
        return wrong;
    }

    // Whether the cell showing the target in view has a visible pulse.
    template <class TPicker>
    bool TargetPulsesVisibly(TPicker& picker) {
        // The starting values lie the wrong way round on purpose. If the target never comes into
        // view the difference is 0 - 2 = -2, and the answer is false.
        float smallest = 2;
        float largest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            StepFrames(1);
            for (Engine::ListCellView* view : picker.scroller->ActiveCellViews()) {
                const auto& record = picker.Data().at(static_cast<std::size_t>(view->DataIndex()));
                if (!record.rightItem) continue;
                const float scale = dynamic_cast<Game::PickerCellView*>(view)->body->LocalScale().x;
                smallest = std::min(smallest, scale);
                largest = std::max(largest, scale);
            }
        }
        // Measures the swing and not the flag: a cell that claims to pulse while its scale stands
        // still does not pass.
        return largest - smallest > 0.05f;
    }
};

// 9 records coast without looping, 12 loop.
class RecycledStickerMarksTest : public RecycledMarksTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(RecycledStickerMarksTest, OnlyTheCellsShowingTheTargetGlowAndPulse) {
    const int length = GetParam();
    UseCatalog(20, length, length);
    Build();
    // The sticker target is the last record of its list (the others are offered after it).
    SelectNail(Target(0, 0, 0, length - 1, 0));
    ChangeStep(EIngameState::Sticker);
    Game::StickerScrollerManager& picker = *strips.sticker;
    // Makes sure that both ways of reusing cells are really covered, the looping strip and the one
    // with ends.
    ASSERT_EQ(picker.scroller->Loop(), length > 9);
    EXPECT_THAT(ScrollAndCheck(picker, 5), ::testing::IsEmpty());
    // Goes back further than it went forward, so the cells are also reused on the far side of the
    // start.
    EXPECT_THAT(ScrollAndCheck(picker, -8), ::testing::IsEmpty());

    // The target picked: its cells lose their marks wherever they scroll.
    const auto& records = picker.Data();
    const auto right = std::find_if(records.begin(), records.end(),
                                    [](const Game::StickerData& r) { return r.rightItem; });
    ASSERT_NE(right, records.end());
    picker.OnItemClick(right->realIndex);
    // Checked before any scrolling, so the cells in view must have dropped their marks at the
    // click.
    EXPECT_THAT(WrongMarks(picker), ::testing::IsEmpty());
    EXPECT_THAT(ScrollAndCheck(picker, 5), ::testing::IsEmpty());
    // Another pick brings them back.
    picker.OnItemClick((right->realIndex + 1) % length);
    // The neighbour was picked, wrapping at the end: with 9 records, index 8 is followed by index
    // 0. The target is no longer the chosen record, so its marks are due again.
    EXPECT_THAT(ScrollAndCheck(picker, -5), ::testing::IsEmpty());

    // A new nail with another target, shown on the same cells.
    ChangeStep(EIngameState::None);
    SelectNail(Target(0, 0, 0, 0, 0));
    ChangeStep(EIngameState::Sticker);
    // Read without stepping a frame, so marks left over from the former nail's target would show
    // here.
    EXPECT_THAT(WrongMarks(picker), ::testing::IsEmpty());
    EXPECT_THAT(ScrollAndCheck(picker, 5), ::testing::IsEmpty());
    EXPECT_THAT(ScrollAndCheck(picker, -5), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, RecycledStickerMarksTest, ::testing::Values(9, 12));

// The 15 offered polishes loop; the target is among them.
TEST_F(RecycledMarksTest, TheTargetPolishGlowsAndPulsesAfterThePreselectionAndPicks) {
    UseCatalog(20, 5, 5);
    Build();
    intent->RandomABC();
    // Colour 0.05 is polish 5, the lowest id of the fixed offer, so it is marked in place and
    // nothing is appended.
    SelectNail(Target(0.05f, 0, 0, 0, 0));
    ChangeStep(EIngameState::Drawing);
    Game::PaintScrollerManager& picker = *strips.paint;
    EXPECT_THAT(ScrollAndCheck(picker, 6), ::testing::IsEmpty());
    EXPECT_THAT(ScrollAndCheck(picker, -10), ::testing::IsEmpty());
    // Bring the target into view and pick another polish twice: the pulse still shows.
    const auto& records = picker.Data();
    const auto right = std::find_if(records.begin(), records.end(),
                                    [](const Game::PaintData& r) { return r.rightItem; });
    ASSERT_NE(right, records.end());
    picker.scroller->JumpToDataIndex(right->realIndex);
    // Wraps round, so the last record's neighbour is the first and the index is always in range.
    const int other = (right->realIndex + 1) % picker.scroller->NumberOfCells();
    StepSeconds(0.35f);
    picker.OnItemClick(other, {});
    StepSeconds(0.2f);
    // The same polish is picked again while the target stays in view. Neither the first pick nor
    // the repeat may stop the target's pulse.
    picker.OnItemClick(other, {});
    EXPECT_TRUE(TargetPulsesVisibly(picker));
    EXPECT_THAT(ScrollAndCheck(picker, 6), ::testing::IsEmpty());
    // After the flings another cell may be showing the target, and the pulse has to run there too.
    picker.scroller->JumpToDataIndex(right->realIndex);
    EXPECT_TRUE(TargetPulsesVisibly(picker));
}

TEST_F(ItemPickersTest, AStripOnItsWayOutTakesNoPicks) {
    UseCatalog(5, 5, 5);
    Build();
    SelectNail(Target(0, 0, 0, 2, 0));
    ChangeStep(EIngameState::Sticker);
    strips.sticker->OnItemClick(0);
    // Only the beginning is compared: the shuffle decides whether record 0 is the target and so
    // whether the verdict is right or wrong.
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::StartsWith("SelectUIItem(")));
    // No time passes after the change, so the sticker strip is still leaving when the next pick
    // arrives. That pick must send nothing, or the icon step would receive a sticker.
    ChangeStep(EIngameState::Icon);
    log.lines.clear();
    strips.sticker->OnItemClick(1);
    EXPECT_TRUE(log.lines.empty());
}

// A first-time player finds the guided design's item in the second cell of each strip,
// whatever the shuffle did, until the nail that teaches it is finished.
class GuidedOfferTest : public PickerStripsScene {
protected:
    // Builds on PickerStripsScene and not on ItemPickersTest, whose constructor finishes the nails
    // and would end the guided design before it began.
    GuidedOfferTest() {
        UseCatalog(20, 12, 12);
        nlohmann::json records = nlohmann::json::array();
        // Four nails share one design, so the expected item is the same whichever nail teaches it,
        // and only the nail's id decides which strip is guided.
        for (int id = 0; id < 4; ++id) {
            records.push_back({{"id", id},
                               {"tutotialPosition", "Nail" + std::to_string(id)},
                               {"tutorialSteps", nlohmann::json::array()},
                               {"paintType", "Glossy"},
                               {"paintValue", 0.06},
                               {"patternID", 6},
                               {"patternColor", 0.05},
                               {"stickerID", 8},
                               {"stickerInfor", Testing::Placement()},
                               {"iconID", 7},
                               {"iconInfor", Testing::Placement()}});
        }
        Put("SingletonAssets/Game.TutorialInforSO.json",
            nlohmann::json{{"tutorialInfors", records}});
    }
};

TEST_F(GuidedOfferTest, TheGuidedItemStandsInTheSecondCell) {
    Build();
    intent->RandomABC();
    struct Strip {
        const char* what;
        int nail;  // the nail the guided design teaches it on
        std::function<int()> second;
    };
    const Strip list[] = {
        {"polish", 0,
         [&] {
             const Game::PaintData& record = strips.paint->Data().at(1);
             // The id is reported only for a Glossy record; -1 equals no guided id, so a polish of
             // another kind fails the comparison.
             return record.paintType == Game::EPaintType::Glossy ? record.id : -1;
         }},
        {"colour", 1, [&] { return strips.color->Data().at(1).id; }},
        {"pattern", 1, [&] { return strips.pattern->Data().at(1).id; }},
        {"sticker", 2, [&] { return strips.sticker->Data().at(1).id; }},
        {"icon", 3, [&] { return strips.icon->Data().at(1).id; }},
    };
    const int guided[] = {6, 5, 6, 8, 7};  // polish 6 is colour 0.06, colour 5 is 0.05
    for (std::size_t i = 0; i < std::size(list); ++i) {
        SCOPED_TRACE(list[i].what);
        // The level's own targets (7, 4, 3, 9 and 1) differ from the guided ids of the same
        // strips, so a target that lands in the second cell cannot pass for the guided item.
        NailLevelInfor target = Target(0.07f, 4, 0.03f, 9, 1);
        target.SetID(list[i].nail);
        // One match could be the shuffle's luck, so the guided item has to be there in every
        // round.
        for (int round = 0; round < 6; ++round) {
            SelectNail(target);
            EXPECT_EQ(list[i].second(), guided[i]);
        }
    }
    for (int nail = 0; nail < 5; ++nail) Game::DataMain::FinishNail(nail);
    int polishSecond = 0;
    for (int round = 0; round < 6; ++round) {
        SelectNail(Target(0.07f, 4, 0.03f, 9, 1));
        // Adds 1 for each round with polish 6 in the second cell.
        polishSecond += strips.paint->Data().at(1).id == 6;
    }
    // Polish 6 is still on offer and may land there by chance. Among 15 polishes a fair shuffle
    // does so in all six rounds about once in 11 million runs, so fewer than six is a dependable
    // bound.
    EXPECT_LT(polishSecond, 6) << "after the guided design the shuffle alone decides";
}

}  // namespace
