/*
 * Checks the list helpers: indexed reads that wrap or clamp, mixing and picking that follow the
 * engine's seeded generator, a byte-driven shuffle, and resizing. Random results are judged by
 * what must hold for them, so the tests start from lists of distinct numbers and compare sorted
 * results. An exact order is expected only where a test supplies the random bytes itself.
 */
#include "framework/helpers/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/StaticState.h"

using namespace LFramework;

namespace {

std::vector<int> Iota(int count) {
    std::vector<int> list(static_cast<size_t>(count));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Takes its own copy because it sorts. Comparing the sorted values with 0 to count - 1 catches
// lost, repeated and foreign elements alike.
bool IsPermutationOfIota(std::vector<int> list, int count) {
    std::sort(list.begin(), list.end());
    return list == Iota(count);
}

class ListExtensionsTest : public ::testing::Test {
protected:
    ListExtensionsTest() { Engine::StaticState::ResetAll(); }
    ~ListExtensionsTest() override { Engine::StaticState::ResetAll(); }
};

TEST_F(ListExtensionsTest, IndexedReads) {
    const std::vector<int> list{10, 11, 12};
    struct Case {
        int index, loop, clamp;
    };
    // With three elements the loop read takes the index modulo 3 into 0..2: 7 becomes 1, -2
    // becomes 1 and -3 becomes 0. The clamped read stops at the nearer end, so 7 reads 12 and -2
    // reads 10.
    for (const Case& c : {Case{0, 10, 10}, Case{2, 12, 12}, Case{3, 10, 12}, Case{7, 11, 12},
                          Case{-2, 11, 10}, Case{-3, 10, 10}}) {
        EXPECT_EQ(GetLoop(list, c.index), c.loop) << c.index;
        EXPECT_EQ(GetClamp(list, c.index), c.clamp) << c.index;
        EXPECT_EQ(IsOutOfBounds(list, c.index), c.index < 0 || c.index > 2) << c.index;
    }
    EXPECT_EQ(First(list), 10);
    EXPECT_EQ(Last(list), 12);

    const std::vector<int> empty;
    EXPECT_THROW(GetLoop(empty, 0), std::out_of_range);
    EXPECT_THROW(GetClamp(empty, 0), std::out_of_range);
    EXPECT_THROW(GetRandom(empty), std::out_of_range);
    EXPECT_THROW(Last(empty), std::out_of_range);
}

TEST_F(ListExtensionsTest, MixingKeepsTheElementsAndMixAndSubCuts) {
    const std::vector<int> list = Iota(20);
    EXPECT_TRUE(IsPermutationOfIota(Mix(list), 20));
    EXPECT_TRUE(IsPermutationOfIota(MixAndSub(list, 50), 20))
        << "a size past the end keeps everything";
    EXPECT_TRUE(MixAndSub(list, 0).empty());

    const std::vector<int> cut = MixAndSub(list, 5);
    EXPECT_EQ(cut.size(), 5u);
    // The source values are distinct, so five different results mean that no element was taken
    // twice.
    EXPECT_EQ(std::set<int>(cut.begin(), cut.end()).size(), 5u);
    EXPECT_NE(Mix(list), list) << "twenty random swaps leave the order as it was only by a fluke";
    EXPECT_TRUE(Mix(std::vector<int>{}).empty());
}

TEST_F(ListExtensionsTest, MixingFollowsTheSeededGenerator) {
    const std::vector<int> list = Iota(30);
    Engine::Random::InitState(7);
    const std::vector<int> first = MixAndSub(list, 10);
    const int pick = GetRandom(list);
    // The calls must come in the same order after reseeding: the pick repeats because the cut
    // before it uses up the same draws.
    Engine::Random::InitState(7);
    EXPECT_EQ(MixAndSub(list, 10), first);
    EXPECT_EQ(GetRandom(list), pick);
}

TEST_F(ListExtensionsTest, ShuffleIsAPermutationThatReachesEveryOrder) {
    for (int count : {0, 1, 2, 17, 255}) {
        std::vector<int> list = Iota(count);
        Shuffle(list);
        EXPECT_TRUE(IsPermutationOfIota(list, count)) << count;
    }
    std::set<std::vector<int>> orders;
    // Three elements have 3! = 6 orders. The loop ends as soon as all six were seen; 600 tries
    // make missing one practically impossible for a fair shuffle.
    for (int i = 0; i < 600 && orders.size() < 6; ++i) {
        std::vector<int> three = Iota(3);
        Shuffle(three);
        orders.insert(three);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> tooLong = Iota(256);
    EXPECT_THROW(Shuffle(tooLong), std::invalid_argument);
}

TEST_F(ListExtensionsTest, ShuffleSwapsFromTheEndAndRedrawsBiasedBytes) {
    std::vector<char> list{'a', 'b', 'c'};
    const std::vector<std::uint8_t> bytes{255, 3, 254, 6};  // 255 >= 3 * 85, 254 >= 2 * 127
    size_t used = 0;
    // A fifth request would make at() throw, and the count below fails if fewer than four bytes
    // are drawn.
    detail::ShuffleWithBytes(list, [&] { return bytes.at(used++); });
    EXPECT_EQ(used, bytes.size());
    // n = 3: k = 3 % 3 = 0, swap 0 and 2 -> c b a; n = 2: k = 6 % 2 = 0, swap 0 and 1 -> b c a.
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));
}

TEST_F(ListExtensionsTest, MaintainSizeCutsOrPads) {
    std::vector<int> list{1, 2, 3};
    MaintainSize(list, 5);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0, 0}));
    MaintainSize(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

}  // namespace
