/*
 * Checks that each transform setter changes its own part and leaves the others as they were. The
 * child sits under a moved and scaled parent, so its world and local values differ and a setter
 * that mixed them up would fail.
 */
#include "framework/helpers/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class TransformExtensionsTest : public Testing::TestWorld {
protected:
    TransformExtensionsTest() {
        parent.SetPosition({100, 0, 0});
        parent.SetLocalScale({2, 2, 2});
        child.SetParent(&parent, false);
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalEulerAngles({10, 20, 30});
        child.SetLocalScale({1, 2, 3});
    }

    Engine::Transform& parent = Engine::GameObject::Create("parent")->transform();
    Engine::Transform& child = Engine::GameObject::Create("child")->transform();
};

// Compares with a tolerance because angles and world positions are computed in floating point and
// need not come back exactly.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(TransformExtensionsTest, EachSetterChangesOnePartAndKeepsTheRest) {
    SetLocalRotationZ(child, 75);
    ExpectNear(child.LocalEulerAngles(), {10, 20, 75});

    SetScaleXY(child, 4, 5);
    ExpectNear(child.LocalScale(), {4, 5, 3});
    SetScale(child, 0.5f);
    ExpectNear(child.LocalScale(), {0.5f, 0.5f, 0.5f});
    SetScale(child, Engine::Vector3(1, 2, 3));
    ExpectNear(child.LocalScale(), {1, 2, 3});

    const Engine::Vector3 before = child.Position();
    // X is set in world space: the child starts at 100 + 2 * 1 = 102 and must end at -4, whatever
    // the parent's offset and scale.
    SetX(child, -4);
    ExpectNear(child.Position(), {-4, before.y, before.z});
    ExpectNear(child.LocalEulerAngles(), {10, 20, 75});
}

}  // namespace
