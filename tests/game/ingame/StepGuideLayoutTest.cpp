// The step guide as the scene builder lays it out with the authored tuning and the baked
// hand and foot pictures: the step pose of every nail brings that nail, upright, to the
// middle of the guide's view (within 30 canvas units: the authored poses put the toes a
// little below and right of it).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/events/Messenger.h"
#include "game/data/GameStatic.h"
#include "game/scenes/ingame/StepGuideBuilder.h"
#include "tests/support/TestWorld.h"

using namespace Game;

namespace {

class StepGuideLayoutTest : public Testing::TestWorld,
                            public ::testing::WithParamInterface<EDesignType> {
protected:
    static Engine::Vector2 Centre(const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // The nail's length axis on screen, in degrees from straight up.
    static float Tilt(const Engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        const Engine::Vector3 up = corners[1] - corners[0];
        return std::atan2(-up.x, up.y) * 180 / 3.14159265f;
    }
};

TEST_P(StepGuideLayoutTest, EachStepPoseCentresItsNailUpright) {
    GameStatic::SetGameplayType(EGameplayType::Level);
    GameStatic::SetDesignType(GetParam());
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::GraphicRaycaster>();
    ButtonStepGuide* guide = BuildStepGuide(*canvas, nullptr);
    StepNailUI* overview =
        GetParam() == EDesignType::ToeNail ? guide->foot.Get() : guide->hand.Get();
    overview->gameObject().SetActive(true);
    guide->container->SetLocalScale({1, 1, 1});
    StepFrames(1);
    const auto& view = static_cast<const Engine::RectTransform&>(*overview->transform().Parent());
    const float canvasUnit = canvas->ScaleFactor();
    for (int i = 0; i < 5; ++i) {
        NailLevelInfor target;
        target.SetID(i);
        LFramework::Messenger::Broadcast(GameEvent::SelectNail, target);
        StepSeconds(StepNailUI::kPoseSeconds + 0.05f);
        const auto& nail = static_cast<const Engine::RectTransform&>(
            overview->stepNailItems[static_cast<std::size_t>(i)]->transform());
        const Engine::Vector2 offset = (Centre(nail) - Centre(view)) / canvasUnit;
        EXPECT_LT(std::hypot(offset.x, offset.y), 30)
            << "nail " << i << " is off the middle by (" << offset.x << ", " << offset.y << ")";
        EXPECT_NEAR(Tilt(nail), 0, 3) << "nail " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, StepGuideLayoutTest,
                         ::testing::Values(EDesignType::Nail, EDesignType::ToeNail));

}  // namespace
