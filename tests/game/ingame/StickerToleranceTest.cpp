// When a placed decal counts as close enough to its target, and when a decal counts as
// dropped clear of the nail.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ingame/StickerPlacement.h"
#include "game/ingame/StickerUIItem.h"
#include "tests/game/data/SmallContent.h"

namespace {

using Game::StickerObjectInfor;

// Runs tables of decal placements through IsCloseToTarget and tables of positions and scales
// through IsOutsize, comparing each answer with the one in its row. The closeness check is tried
// under two sets of tolerances: the ones this fixture puts in config before Write(), and the
// defaults, which the second fixture leaves alone. Rows are traced, so a failure says which
// placement broke.
class StickerToleranceTest : public Testing::SmallContent {
protected:
    StickerToleranceTest() {
        // Tolerances that floats hold exactly, so that "at the limit" is exact.
        config["differenceScale"] = 0.25;
        config["differencePosition"] = 0.125;
        config["differenceRotatiton"] = 15;
        Write();
    }
};

TEST_F(StickerToleranceTest, AcceptedUpToEachLimitAndRefusedPastIt) {
    // Target: rotation 0 (or as given), position (0.25, 0.5), scale 0.5.
    struct Case {
        const char* what;
        // In signed degrees, while current may hold 0 to 360. A current 350 counts as -10, so a
        // target of 5 is 15 away and accepted, and 6 is 16 away and refused.
        float targetRotation;
        StickerObjectInfor current;
        bool accepted;
    };
    using V = Engine::Vector2;
    // The row with both axes at the limit lies about 0.177 from the target in a straight line, so
    // a check by distance instead of by axis would refuse it.
    const Case cases[] = {
        {"exactly on target", 0, {0, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"x scale at +limit", 0, {0, V{0.25f, 0.5f}, V{0.75f, 0.75f}}, true},
        {"x scale at -limit", 0, {0, V{0.25f, 0.5f}, V{0.25f, 0.25f}}, true},
        {"x scale past limit", 0, {0, V{0.25f, 0.5f}, V{0.875f, 0.5f}}, false},
        {"only x scale counts", 0, {0, V{0.25f, 0.5f}, V{0.5f, 3}}, true},
        {"x at limit", 0, {0, V{0.375f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"x past limit", 0, {0, V{0.5f, 0.5f}, V{0.5f, 0.5f}}, false},
        {"y at limit", 0, {0, V{0.25f, 0.375f}, V{0.5f, 0.5f}}, true},
        {"y past limit", 0, {0, V{0.25f, 0.25f}, V{0.5f, 0.5f}}, false},
        {"each axis alone: both at limit", 0, {0, V{0.375f, 0.625f}, V{0.5f, 0.5f}}, true},
        {"rotation at limit", 0, {15, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"rotation past limit", 0, {15.5f, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, false},
        {"345 read as -15: at limit", 0, {345, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"344 read as -16: past limit", 0, {344, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, false},
        {"350 read as -10 against -10", -10, {350, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"350 read as -10 against 5", 5, {350, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, true},
        {"350 read as -10 against 6", 6, {350, V{0.25f, 0.5f}, V{0.5f, 0.5f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StickerObjectInfor target{c.targetRotation, Engine::Vector2{0.25f, 0.5f},
                                        Engine::Vector2{0.5f, 0.5f}};
        EXPECT_EQ(Game::IsCloseToTarget(target, c.current), c.accepted);
    }
}

// The game's own tolerances (0.1 in scale and on each axis, 15 degrees), which floats do
// not hold exactly: a decal just at a limit still counts.
class DefaultToleranceTest : public Testing::SmallContent {};

// As a float, 1.1 minus 1 comes out slightly above 0.1, so a bare comparison would refuse the
// first row. The slack that admits it must stay small: 1.11 and 15.1 degrees are still refused.
TEST_F(DefaultToleranceTest, AtTheDefaultLimitsADecalCounts) {
    struct Case {
        const char* what;
        StickerObjectInfor current;
        bool accepted;
    };
    using V = Engine::Vector2;
    // Target: rotation 0, position (0.25, -0.7), scale 1.
    const Case cases[] = {
        {"x scale 1.1", {0, V{0.25f, -0.7f}, V{1.1f, 1.1f}}, true},
        {"x scale 0.9", {0, V{0.25f, -0.7f}, V{0.9f, 0.9f}}, true},
        {"x scale 1.11", {0, V{0.25f, -0.7f}, V{1.11f, 1.11f}}, false},
        {"x 0.1 to the right", {0, V{0.35f, -0.7f}, V{1, 1}}, true},
        {"x 0.1 to the left", {0, V{0.15f, -0.7f}, V{1, 1}}, true},
        {"x 0.11 to the right", {0, V{0.36f, -0.7f}, V{1, 1}}, false},
        {"y 0.1 up", {0, V{0.25f, -0.6f}, V{1, 1}}, true},
        {"y 0.1 down", {0, V{0.25f, -0.8f}, V{1, 1}}, true},
        {"y 0.11 down", {0, V{0.25f, -0.81f}, V{1, 1}}, false},
        {"turned 15", {15, V{0.25f, -0.7f}, V{1, 1}}, true},
        {"turned 345, read as -15", {345, V{0.25f, -0.7f}, V{1, 1}}, true},
        {"turned 15.1", {15.1f, V{0.25f, -0.7f}, V{1, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StickerObjectInfor target{0, V{0.25f, -0.7f}, V{1, 1}};
        EXPECT_EQ(Game::IsCloseToTarget(target, c.current), c.accepted);
    }
}

// At scale 1 the half sizes add up to a reach of 1 in x and 1.5 in y. Touching at exactly that
// distance is still inside, and passing it on one axis is enough: (0.9, 1.6) is outside although x
// overlaps.
TEST_F(StickerToleranceTest, OutsideOnlyOnceTheBoxesNoLongerOverlap) {
    auto* item = Engine::GameObject::Create("Decal")->AddComponent<Game::StickerUIItem>();
    item->realHalfSize = {0.5f, 0.5f};
    item->realHalfMaskSize = {0.5f, 1};
    struct Case {
        Engine::Vector3 position;
        // Changes the reach: at x 1.4 the decal is still inside at scale 2 but outside at scale
        // 0.5.
        float scale;
        bool outside;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, false},      {{1, 0, 0}, 1, false},       {{-1.01f, 0, 0}, 1, true},
        {{0, 1.5f, 0}, 1, false},   {{0, -1.51f, 0}, 1, true},   {{1.4f, 0, 0}, 2, false},
        {{1.4f, 0, 0}, 0.5f, true}, {{0.9f, 1.4f, 0}, 1, false}, {{0.9f, 1.6f, 0}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "at (" << c.position.x << ", " << c.position.y << ") scale " << c.scale);
        // One item serves all rows, so position and scale are both set before each check;
        // otherwise a row would inherit the previous one's.
        item->transform().SetLocalPosition(c.position);
        item->transform().SetLocalScale({c.scale, c.scale, 1});
        EXPECT_EQ(item->IsOutsize(), c.outside);
    }
}

}  // namespace
