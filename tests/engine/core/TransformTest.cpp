/*
 * Checks the transform hierarchy: world placement worked out through parents, changes of parent,
 * Euler angles and the order and lookup of children. Objects are built in code and read back
 * without stepping a frame, so results must be current right after a setter.
 */
#include <gmock/gmock.h>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TransformTest : public Testing::TestWorld {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldPlacementFollowsParentAndSurvivesReparenting) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved
    // by the parent's (10, 0, 0).
    ExpectNear(child->transform().Position(), {10, 2, 0});
    ExpectNear(child->transform().EulerAngles(), {0, 0, 90});
    ExpectNear(child->transform().LossyScale(), {2, 2, 1});

    parent->transform().SetLocalPosition({0, 5, 0});
    ExpectNear(child->transform().Position(), {0, 7, 0});  // a moved parent moves the child

    // With true the world placement is kept, so the parent's scale moves into the child's own;
    // with false below, the local values stay and the world placement changes.
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().Position(), {0, 7, 0});
    ExpectNear(child->transform().LocalScale(), {2, 2, 1});
    child->transform().SetParent(&parent->transform(), false);
    ExpectNear(child->transform().LocalPosition(), {0, 7, 0});
    EXPECT_FALSE(parent->transform().IsChildOf(child->transform()));
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().Parent(), nullptr) << "a cycle is refused";
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e :
         {Vector3{0, 0, 45}, Vector3{30, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
        auto* go = GameObject::Create("e");
        go->transform().SetLocalEulerAngles(e);
        ExpectNear(go->transform().LocalEulerAngles(), e, 1e-3f);
    }
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", &root->transform());
    auto* b = GameObject::Create("b", &root->transform());
    GameObject::Create("leaf", &b->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    // Moving "b" to the front pushes "a" from index 0 to 1; putting "a" back at 0 pushes "b" on in
    // turn.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    EXPECT_EQ(root->transform().Find("b/leaf")->gameObject().Name(), "leaf");
    EXPECT_EQ(root->transform().Find("b/none"), nullptr);
}

}  // namespace
