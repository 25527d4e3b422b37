/*
 * Checks an orthographic camera's mapping between screen pixels, viewport and world, and the
 * choice of the main camera. The mapping tests place a camera by hand, derive the expected points
 * from its size, aspect and rotation, and compare within a thousandth. Aspect comes from the
 * screen or target texture until one is set. The last test changes marks, depths and enabled
 * states and asks again after each step.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class CameraTest : public Testing::RenderFixture {};

void ExpectClose(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, MapsScreenPixelsToTheWorldItShows) {
    render().SetScreenSize(200, 400);
    auto* go = GameObject::Create("Main Camera");
    go->transform().SetPosition({3, 1, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(5);  // 10 units tall, aspect 0.5: 5 units wide
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    // Pixel (100, 200) is the middle of the 200 x 400 screen, so x and y are the camera's own. The
    // third number is the distance ahead: -10 + 10 = 0.
    ExpectClose(camera->ScreenToWorldPoint({100, 200, 10}), {3, 1, 0});
    ExpectClose(camera->ScreenToWorldPoint({0, 0, 10}), {0.5f, -4, 0});
    ExpectClose(camera->ScreenToWorldPoint({200, 400, 4}), {5.5f, 6, -6});
    ExpectClose(camera->WorldToScreenPoint({0.5f, 6, 2}), {0, 400, 12});
    const Vector3 world{1.25f, -2.5f, 7};
    ExpectClose(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    ExpectClose(camera->WorldToViewportPoint({3, 1, 0}), {0.5f, 0.5f, 10});

    const Ray ray = camera->ScreenPointToRay({0, 400, 0});
    ExpectClose(ray.origin, {0.5f, 6, -10});
    ExpectClose(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, FollowsRotationTargetSizeAndAFixedAspect) {
    auto* go = GameObject::Create("Camera");
    go->transform().SetLocalEulerAngles({0, 0, 90});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(1);
    camera->SetTargetTexture(std::make_shared<RenderTarget>(100, 100));
    // Turned a quarter left: the screen's right points along world +y.
    ExpectClose(camera->ScreenToWorldPoint({100, 50, 0}), {0, 1, 0});
    // The half width grows from 1 to 2 while the target stays 100 x 100, so the same edge pixel
    // now lies 2 units along the turned axis.
    camera->SetAspect(2);
    ExpectClose(camera->ScreenToWorldPoint({100, 50, 0}), {0, 2, 0});
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1);
}

TEST_F(CameraTest, MainIsTheEnabledMarkedCameraOfLowestDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* a = GameObject::Create("a")->AddComponent<Camera>();
    auto* b = GameObject::Create("b")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    a->SetMain(true);
    b->SetMain(true);
    b->SetDepth(-1);
    EXPECT_EQ(Camera::Main(), b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), a);
}

}  // namespace
