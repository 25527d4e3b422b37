// The level scene as the game builds it, on a 9:16 screen, for a hand level and a foot
// level: the overview shows every nail well inside the view, each close-up brings its
// nail to the same spot left of the strips at a size a finger can paint, and the picture
// camera frames the whole set in the level's final frame.
#include <gtest/gtest.h>

#include <string>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

constexpr int kWidth = 540, kHeight = 960;

struct Layout {
    const char* name;
    int level;
    EDesignType designType;
};

class IngameSceneLayoutTest : public Testing::TestWorld,
                              public ::testing::WithParamInterface<Layout> {
protected:
    IngameSceneLayoutTest() {
        world().Service<Engine::RenderService>().SetScreenSize(kWidth, kHeight);
        world().Service<Engine::InputSystem>().SetScreen(kWidth, kHeight, 160);
        LFramework::RuntimeInitializeOnLoad();
        world().Service<Engine::AudioSystem>().Install(App::GameSoundBank());
        for (int nail = 0; nail < 5; ++nail) DataMain::FinishNail(nail);
        GameStatic::SetGameplayType(EGameplayType::Level);
        GameStatic::SetCurrentLevel(GetParam().level);
        Scenes::RegisterGameTemplates();
        Scenes::RegisterGameScenes(world().scenes());
        world().scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Ingame));
        StepSeconds(1.5f);
        driver = IngameManager::Instance();
    }

    Nail& NailAt(int i) { return *driver->UsedSet()->NailAt(i); }

    // Where a nail's middle lies in the main camera's view, 0..1 across and up.
    Engine::Vector3 InView(const Nail& nail, const Engine::Camera& camera) {
        return camera.WorldToViewportPoint(nail.PaintAbleLayer()->transform().Position());
    }

    static Engine::Camera* CameraNamed(const std::string& name) {
        for (Engine::Camera* camera : Engine::FindObjectsOfType<Engine::Camera>(true))
            if (camera->gameObject().Name() == name) return camera;
        return nullptr;
    }

    IngameManager* driver = nullptr;
};

TEST_P(IngameSceneLayoutTest, TheOverviewShowsEveryNailWellInsideTheView) {
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->UsedSet()->DesignType(), GetParam().designType);
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector3 at = InView(NailAt(i), *Engine::Camera::Main());
        EXPECT_GT(at.x, 0.05f) << "nail " << i;
        EXPECT_LT(at.x, 0.95f) << "nail " << i;
        EXPECT_GT(at.y, 0.3f) << "nail " << i;
        EXPECT_LT(at.y, 0.8f) << "nail " << i;
    }
}

TEST_P(IngameSceneLayoutTest, EachCloseUpBringsItsNailLeftOfTheStripsAtAPaintableSize) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("nail " + std::to_string(i));
        driver->SelectNail(i);
        StepSeconds(1);
        Nail& nail = NailAt(i);
        const Engine::Vector3 at = InView(nail, *Engine::Camera::Main());
        EXPECT_GT(at.x, 0.15f);
        EXPECT_LT(at.x, 0.42f) << "the strips stand on the right";
        EXPECT_GT(at.y, 0.35f);
        EXPECT_LT(at.y, 0.65f);
        const float across =
            nail.PaintAbleLayer()->transform().LossyScale().x /
            (2 * Engine::Camera::Main()->OrthographicSize() * Engine::Camera::Main()->Aspect());
        EXPECT_GT(across, 0.25f) << "a third of the screen wide, or nearly";
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(1);
    }
}

TEST_P(IngameSceneLayoutTest, ThePictureCameraFramesTheWholeSetInTheFinalFrame) {
    const Engine::Camera* picture = CameraNamed("PictureCamera");
    ASSERT_NE(picture, nullptr);
    Engine::Transform& set = driver->UsedSet()->transform();
    const bool foot = GetParam().designType == EDesignType::ToeNail;
    set.SetPosition({0, foot ? 2.45f : 2.0f, 0});
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector3 at = InView(NailAt(i), *picture);
        EXPECT_GT(at.x, 0.1f) << "nail " << i;
        EXPECT_LT(at.x, 0.9f) << "nail " << i;
        EXPECT_GT(at.y, 0.3f) << "nail " << i;
        EXPECT_LT(at.y, 0.9f) << "nail " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(HandAndFoot, IngameSceneLayoutTest,
                         ::testing::Values(Layout{"Hand", 0, EDesignType::Nail},
                                           Layout{"Foot", 5, EDesignType::ToeNail}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
