// The kind of device from the screen's pixels and density, and what the camera does
// with it: a phone keeps its view and says nothing; a tablet widens the view and tells
// the map by how much at the end of the frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "framework/events/Messenger.h"
#include "game/home/CameraResolution.h"
#include "game/home/DeviceTypeChecker.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

struct Screen {
    int width, height;
    float inches;
    ENUM_Device_Type kind;
};

// The density that gives the screen that diagonal.
float DpiFor(const Screen& s) {
    return std::sqrt(static_cast<float>(s.width * s.width + s.height * s.height)) / s.inches;
}

TEST(DeviceTypeChecker, TellsATabletFromAPhone) {
    for (const Screen& s : std::vector<Screen>{
             {2560, 1600, 10, ENUM_Device_Type::Tablet},
             {2400, 1080, 7, ENUM_Device_Type::Phone},     // the long side is twice the short
             {1080, 1920, 6.4f, ENUM_Device_Type::Phone},  // too small
             {1536, 2048, 9.7f, ENUM_Device_Type::Tablet},
         }) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << s.inches);
        EXPECT_NEAR(DeviceTypeChecker::DiagonalInches(s.width, s.height, DpiFor(s)), s.inches,
                    1e-3);
        EXPECT_EQ(DeviceTypeChecker::DeviceTypeOf(s.width, s.height, DpiFor(s)), s.kind);
    }
}

class CameraResolutionTest : public Testing::TestWorld {
protected:
    void OnScaleCameraDone(float factor) { factors.push_back(factor); }

    Engine::Camera& Start(const Screen& screen) {
        world().Service<Engine::InputSystem>().SetScreen(screen.width, screen.height,
                                                         DpiFor(screen));
        auto* go = Engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.4f);
        camera->SetAspect(static_cast<float>(screen.width) / static_cast<float>(screen.height));
        LFramework::Messenger::AddListener<float>(GameEvent::ScaleCameraDone,
                                                  {this, &CameraResolutionTest::OnScaleCameraDone});
        go->AddComponent<CameraResolution>()->m_Camera = camera;
        StepFrames(2);
        return *camera;
    }

    std::vector<float> factors;
};

TEST_F(CameraResolutionTest, APhoneKeepsItsViewAndSendsNothing) {
    const Engine::Camera& camera = Start({1080, 1920, 6.4f, ENUM_Device_Type::Phone});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.4f);
    EXPECT_TRUE(factors.empty());
}

TEST_F(CameraResolutionTest, ATabletWidensTheViewAndTellsTheFactor) {
    const Engine::Camera& camera = Start({1600, 2560, 10, ENUM_Device_Type::Tablet});
    const float factor = (16.0f / 9.0f) / (1600.0f / 2560.0f);
    EXPECT_NEAR(camera.OrthographicSize(), 5.4f * factor, 1e-4f);
    ASSERT_EQ(factors.size(), 1u);
    EXPECT_NEAR(factors[0], factor, 1e-4f);
}

}  // namespace
