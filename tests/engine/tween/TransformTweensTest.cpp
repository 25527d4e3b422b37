/*
 * Checks the tweens that move, turn and scale a Transform or lead it along a path, by stepping the
 * world and reading the transform back. Linear easing makes half the time half the way, so poses
 * in between can be worked out by hand. Where the end counts, the step is a little longer than the
 * tween. Path geometry is also checked on TweenPath alone, without a tween.
 */
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class TransformTweensTest : public Testing::TestWorld {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    // The product is the turn that leads from a to b, and its angle is the distance between them.
    // Normalizing undoes rounding, since the angle formula holds for unit quaternions.
    static float TurnBetween(Quaternion a, Quaternion b) {
        return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
    }
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndSingleAxes) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 5, 0});
    // The target is in world space: with the parent at x 10 the child ends at local (2, 1, 0),
    // where the next moves start.
    DOMove(child, {12, 1, 0}, 1).SetEase(Ease::Linear);
    StepSeconds(1.1f);
    EXPECT_NEAR(glm::distance(child.Position(), Vector3(12, 1, 0)), 0, 1e-4);

    DOLocalMoveX(child, 4, 1).SetEase(Ease::Linear);
    DOLocalMoveY(child, 7, 1).SetEase(Ease::Linear);  // each axis keeps the other's progress
    StepSeconds(1.1f);
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vector3(4, 7, 0)), 0, 1e-4);
    // Only the world height changes. World x stays at the parent's 10 plus the local 4.
    DOMoveY(child, 0, 0.5f);
    StepSeconds(0.6f);
    EXPECT_NEAR(child.Position().y, 0, 1e-4);
    EXPECT_NEAR(child.Position().x, 14, 1e-4);
}

TEST_F(TransformTweensTest, RotatesTheShortestWayUnlessAskedOtherwise) {
    Transform& t = Make("dial");
    // From 350 to 10 is 20 degrees through 0, so halfway is 0. Blending the plain numbers would
    // pass 180.
    t.SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(TurnBetween(t.LocalRotation(), QuaternionFromEuler({0, 0, 0})), 0, 0.1f)
        << "350 to 10 passes 0, not 180";
    StepSeconds(0.6f);

    Transform& spinner = Make("spinner");
    // The shortest way to 270 is 90 degrees backwards and would stand at 315 halfway. This mode
    // turns the full 270 and stands at 135.
    DOLocalRotate(spinner, {0, 0, 270}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 135, 0.1f);
}

TEST_F(TransformTweensTest, IncrementalHalfTurnsSpinWithoutEnd) {
    Transform& t = Make("loader");
    // A half turn is equally long both ways, so the sign must decide. Half a loop gives -90, read
    // as 270; one and a half give -270, read as 90.
    DOLocalRotate(t, {0, 0, -180}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    StepSeconds(0.5f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 270, 0.1f)
        << "-180 turns clockwise, it is not folded to +180";
    StepSeconds(1);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90, 0.1f);
}

TEST_F(TransformTweensTest, QuaternionRotationSlerpsIn3D) {
    Transform& t = Make("gem");
    // The axis lies between x and y, so the turn is not about a single Euler axis. Being 45
    // degrees from both ends of a 90 degree turn puts the pose in the middle of the direct arc.
    const Quaternion end = glm::angleAxis(glm::radians(90.0f), glm::normalize(Vector3(1, 1, 0)));
    DORotateQuaternion(t, end, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(TurnBetween(t.Rotation(), Quaternion(1, 0, 0, 0)), 45, 0.2f);
    EXPECT_NEAR(TurnBetween(t.Rotation(), end), 45, 0.2f);
}

TEST_F(TransformTweensTest, ScalesUniformlyOrPerAxis) {
    Transform& t = Make("icon");
    t.SetLocalScale({0, 0, 1});
    DOScale(t, 1.0f, 0.5f);
    // The end values are compared exactly: a finished tween sets its end, not a blend that comes
    // close to it.
    StepSeconds(0.6f);
    EXPECT_EQ(t.LocalScale(), Vector3(1));
    DOScale(t, Vector3(2, 3, 1), 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 3, 1));
}

TEST_F(TransformTweensTest, PathsPassThroughTheirPointsAtEvenSpeed) {
    Transform& t = Make("flyer");
    DOPath(t, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(t.Position(), Vector3(1, 1, 0)), 0, 0.02f)
        << "a symmetric curve is at its middle point halfway";
    StepSeconds(0.6f);
    EXPECT_EQ(t.Position(), Vector3(2, 0, 0));

    // Two legs of length 1. PointAt takes a fraction of the length, so 0.25 is half a unit along
    // the first leg and 0.75 is halfway up the second.
    const TweenPath corner({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(corner.Length(), 2);
    EXPECT_NEAR(glm::distance(corner.PointAt(0.25f), Vector3(0.5f, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(corner.PointAt(0.75f), Vector3(1, 0.5f, 0)), 0, 1e-5);

    const TweenPath curve({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, PathType::CatmullRom, 10);
    // Where the inner points lie along the length is not known beforehand, so the curve is sampled
    // at 1001 places and the nearest distance kept.
    for (const Vector3& p : {Vector3(1, 2, 0), Vector3(3, 2, 0)}) {
        float nearest = 1e9f;
        for (int i = 0; i <= 1000; ++i)
            nearest = std::min(nearest, glm::distance(curve.PointAt(i / 1000.0f), p));
        EXPECT_LT(nearest, 0.01f) << "the curve goes through every point";
    }
}

}  // namespace
