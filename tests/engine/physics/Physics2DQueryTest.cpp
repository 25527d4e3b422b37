/*
 * Places box colliders with MakeBox and checks which of them rays and point queries find, in what
 * order, and with what distance, point and uv. A table of single-box casts covers the geometry,
 * and the later tests cover parents, layers, switching off and ordering. Queries directly follow
 * the setup with no frame in between, so moves and switches must show at once; just the
 * destruction check steps a frame. MakeBox gives a unit square on the default layer unless told
 * otherwise.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

// Scale and size multiply, so a scale of 2 with a size of 1 gives a box 2 units wide. The offset
// is in the box's own space and is therefore scaled and turned with it. Enabling order breaks ties
// between boxes at equal depth, so the order of calls matters to some tests.
BoxCollider2D* MakeBox(const std::string& name, Vector3 position, float zDegrees = 0,
                       Vector2 scale = {1, 1}, Vector2 size = {1, 1}, Vector2 offset = {0, 0},
                       int layer = kDefaultLayer) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles({0, 0, zDegrees});
    go->transform().SetLocalScale({scale.x, scale.y, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// Keeps the order of the hits, so a comparison with a list of names checks sorting as well as
// membership.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject().Name());
    return names;
}

std::vector<std::string> Names(const std::vector<BoxCollider2D*>& colliders) {
    std::vector<std::string> names;
    for (const auto* c : colliders) names.push_back(c->gameObject().Name());
    return names;
}

using Physics2DQueryTest = Testing::TestWorld;

// One box and one cast against it. `hitDistance` and `uv` count only when `hits` is true. uv runs
// from 0 to 1 across the box in its own space, so it turns with the box: a 2 by 2 box turned by 45
// degrees shows its upper left corner, uv (0, 1), to a ray from the left. That corner is sqrt(2)
// from the centre, hence 5 - sqrt(2). A negative scale mirrors uv, so the left side then reads 1.
struct RayCase {
    const char* what;
    float zDegrees;
    Vector2 scale, size, offset;
    Vector2 origin, direction;
    float distance;
    bool hits;
    float hitDistance;
    Vector2 uv;
};

// One box at the origin, cast against along the x axis unless told otherwise.
const RayCase kRayCases[] = {
    {"plain box",
     0,
     {1, 1},
     {1, 1},
     {0, 0},
     {-5, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     4.5f,
     {0, 0.5f}},
    {"long direction is normalised",
     0,
     {1, 1},
     {1, 1},
     {0, 0},
     {-5, 0},
     {10, 0},
     Physics2D::kInfinity,
     true,
     4.5f,
     {0, 0.5f}},
    {"scaled wide",
     0,
     {2, 1},
     {1, 1},
     {0, 0},
     {-5, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     4,
     {0, 0.5f}},
    {"sized and offset",
     0,
     {1, 1},
     {2, 1},
     {3, 0},
     {0, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     2,
     {0, 0.5f}},
    {"turned 45: meets the corner",
     45,
     {1, 1},
     {2, 2},
     {0, 0},
     {-5, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     5 - std::sqrt(2.0f),
     {0, 1}},
    {"turned 45: passes above the corner",
     45,
     {1, 1},
     {2, 2},
     {0, 0},
     {-5, 1.5f},
     {1, 0},
     Physics2D::kInfinity,
     false,
     0,
     {}},
    {"unturned box is met at that height",
     0,
     {1, 1},
     {2, 2},
     {0, 0},
     {-5, 0.9f},
     {1, 0},
     Physics2D::kInfinity,
     true,
     4,
     {0, 0.95f}},
    {"turned 90 swaps the sides",
     90,
     {1, 1},
     {4, 1},
     {0, 0},
     {0, -5},
     {0, 1},
     Physics2D::kInfinity,
     true,
     3,
     {0, 0.5f}},
    {"from above, downwards",
     0,
     {1, 1},
     {1, 1},
     {0, 0},
     {0.25f, 3},
     {0, -1},
     Physics2D::kInfinity,
     true,
     2.5f,
     {0.75f, 1}},
    {"diagonal",
     0,
     {1, 1},
     {1, 1},
     {0, 0},
     {-1.5f, -1.5f},
     {1, 1},
     Physics2D::kInfinity,
     true,
     std::sqrt(2.0f),
     {0, 0}},
    {"too short", 0, {1, 1}, {1, 1}, {0, 0}, {-5, 0}, {1, 0}, 4.4f, false, 0, {}},
    {"just long enough", 0, {1, 1}, {1, 1}, {0, 0}, {-5, 0}, {1, 0}, 4.5f, true, 4.5f, {0, 0.5f}},
    {"pointing away",
     0,
     {1, 1},
     {1, 1},
     {0, 0},
     {-5, 0},
     {-1, 0},
     Physics2D::kInfinity,
     false,
     0,
     {}},
    {"starting inside",
     30,
     {1, 1},
     {2, 2},
     {0, 0},
     {0, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     0,
     {0.5f, 0.5f}},
    {"zero direction inside",
     0,
     {1, 1},
     {2, 2},
     {0, 0},
     {0.5f, -0.5f},
     {0, 0},
     Physics2D::kInfinity,
     true,
     0,
     {0.75f, 0.25f}},
    {"zero direction outside",
     0,
     {1, 1},
     {2, 2},
     {0, 0},
     {2, 0},
     {0, 0},
     Physics2D::kInfinity,
     false,
     0,
     {}},
    {"mirrored by a negative scale",
     0,
     {-1, 1},
     {1, 1},
     {0, 0},
     {-5, 0},
     {1, 0},
     Physics2D::kInfinity,
     true,
     4.5f,
     {1, 0.5f}},
    {"zero size", 0, {1, 1}, {0, 1}, {0, 0}, {-5, 0}, {1, 0}, Physics2D::kInfinity, false, 0, {}},
    {"zero scale", 0, {0, 1}, {1, 1}, {0, 0}, {-5, 0}, {1, 0}, Physics2D::kInfinity, false, 0, {}},
};

TEST_F(Physics2DQueryTest, RayAgainstOneBox) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.what);
        BoxCollider2D* box = MakeBox("box", {0, 0, 0}, c.zDegrees, c.scale, c.size, c.offset);
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        // Asserted rather than expected, so the fields of a missing hit are not examined.
        ASSERT_EQ(static_cast<bool>(hit), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, box);
            EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
            // Normalising a zero vector would divide by zero. Keeping it zero makes the expected
            // point the origin of the cast, which is right for a query at a point.
            const Vector2 unit =
                glm::length(c.direction) > 0 ? glm::normalize(c.direction) : Vector2(0, 0);
            const Vector2 expectedPoint = c.origin + unit * c.hitDistance;
            EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
            EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
            EXPECT_NEAR(hit.uv.x, c.uv.x, 1e-4f);
            EXPECT_NEAR(hit.uv.y, c.uv.y, 1e-4f);
        }
        // Inactive boxes are skipped straight away, so no frame is needed here. The boxes pile up
        // inactive until the test ends.
        box->gameObject().SetActive(false);  // out of the way of the next case
    }
}

TEST_F(Physics2DQueryTest, ParentsPlaceTheBox) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    BoxCollider2D* box = MakeBox("child", {0, 0, 0});
    // Passing false keeps the local rotation and scale, so the parent's turn and its factor of 2
    // apply to the box.
    box->transform().SetParent(&parent->transform(), false);
    // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds (10, 0). The
    // box then spans x 9 to 11 and y 1 to 3.
    box->transform().SetLocalPosition({1, 0, 0});  // world (10, 2), 2 x 2

    // Just inside the upper right corner, which a box left at its unscaled size would not reach.
    // The next point lies below the lower edge at y = 1.
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 2.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0.5f}), nullptr);
    const RaycastHit2D hit = Physics2D::Raycast({10, -5}, {0, 1});
    ASSERT_TRUE(hit);
    // From y = -5 up to the lower edge at y = 1.
    EXPECT_NEAR(hit.distance, 6, 1e-4f);
}

TEST_F(Physics2DQueryTest, RaycastAllSortsByDistanceAndHonoursTheLayerMask) {
    // Created farthest first, so the order of creation cannot pass for sorting by distance.
    MakeBox("far", {6, 0, 0}, 0, {1, 1}, {1, 1}, {0, 0}, 0);
    MakeBox("middle", {4, 0, 0}, 0, {1, 1}, {1, 1}, {0, 0}, 8);
    MakeBox("near", {2, 0, 0}, 0, {1, 1}, {1, 1}, {0, 0}, 0);
    MakeBox("aside", {4, 5, 0}, 0, {1, 1}, {1, 1}, {0, 0}, 0);

    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "middle", "far"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_FLOAT_EQ(all[0].distance, 1.5f);
    // The fraction is the distance divided by the length of the cast: 1.5 / 10 for the near edge
    // at 1.5, and 5.5 / 10 for the far box. An unlimited cast has no length to divide by and
    // reports 0.
    EXPECT_FLOAT_EQ(all[0].fraction, 0.15f);
    EXPECT_FLOAT_EQ(all[2].fraction, 0.55f);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0})[0].fraction, 0) << "unlimited cast";

    // The mask filters before the nearest hit is chosen, so a box on another layer does not block
    // the ray.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::kInfinity, LayerBit(8))),
              (std::vector<std::string>{"middle"}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::kInfinity,
                                          LayerBit(0) | LayerBit(5))),
              (std::vector<std::string>{"near", "far"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerBit(3)).collider,
              nullptr);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 5, LayerBit(8)).collider->gameObject().Name(),
              "middle");
}

TEST_F(Physics2DQueryTest, LayersOutsideTheMaskRangeAreNeverHit) {
    // Layer 40 has no bit in the mask, so even the default mask cannot match it. A negative layer
    // likewise gives an empty mask.
    MakeBox("odd", {0, 0, 0}, 0, {1, 1}, {1, 1}, {0, 0}, 40);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(LayerBit(-1), 0u);
}

TEST_F(Physics2DQueryTest, DisabledCollidersAndInactiveObjectsAreNeverHit) {
    auto* parent = GameObject::Create("parent");
    BoxCollider2D* box = MakeBox("box", {0, 0, 0});
    // The parent sits at the origin without turn or scale, so attaching the box leaves it where it
    // was.
    box->transform().SetParent(&parent->transform());

    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->gameObject().SetActive(true);
    // The box is active itself here, so this shows that an inactive parent is enough to hide it.
    // Switching the parent back on brings it back.
    parent->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).collider, nullptr);
    parent->SetActive(true);
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).collider, box);

    // Destroying the parent takes the child and its collider with it once the frame has been
    // stepped.
    Destroy(parent);
    StepFrames(1);
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}).empty());
}

TEST_F(Physics2DQueryTest, AZeroDirectionReturnsTheCollidersUnderThePoint) {
    // Created out of depth order, with z running from 2 down to -1. The results must be sorted by
    // z, lowest first, and the two boxes at z = 0 keep the order in which they were enabled.
    MakeBox("back", {0, 0, 2}, 0, {1, 1}, {4, 4});
    MakeBox("elsewhere", {10, 0, 0});
    MakeBox("front", {0, 0, -1}, 30, {1, 1}, {2, 2});
    MakeBox("middle A", {0.5f, 0, 0}, 0, {1, 1}, {2, 2});
    MakeBox("middle B", {0, 0.5f, 0}, 0, {1, 1}, {2, 2}, {0, 0}, 8);
    const std::vector<std::string> underOrigin{"front", "middle A", "middle B", "back"};

    const auto hits = Physics2D::RaycastAll({0, 0}, {0, 0});
    EXPECT_EQ(Names(hits), underOrigin) << "nearest the camera first, then as enabled";
    for (const auto& h : hits) {
        EXPECT_EQ(h.distance, 0);
        EXPECT_EQ(h.point, Vector2(0, 0));
    }
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), underOrigin);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject().Name(), "front");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, LayerBit(8))),
              (std::vector<std::string>{"middle B"}));
    // The back box reaches 2 units from the origin on each axis. The others end at 1.5 or less, so
    // it alone covers this point.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.8f, 1.8f})), (std::vector<std::string>{"back"}));
}

TEST_F(Physics2DQueryTest, ReenablingMovesAColliderBehindItsEquals) {
    BoxCollider2D* a = MakeBox("a", {0, 0, 0});
    MakeBox("b", {0, 0, 0});
    // Both boxes share one depth, so the enabling order alone decides. Switching `a` off and on
    // registers it anew behind `b`, although it was created first.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
