// The screen redraws only what changed since the last frame; these scenes of the game are
// rendered that way frame by frame and compared bit for bit with a full redraw of the same
// frame: the level's opening, a nail zoomed in and painted, a strip scrolled and coasting,
// back out to the overview, and the controls sliding out of the way and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"

namespace {

using namespace Game;

constexpr int kWidth = 270, kHeight = 480;

class RedrawMatchesFullFrameTest : public Testing::GameWorld,
                                   public ::testing::WithParamInterface<int> {
protected:
    RedrawMatchesFullFrameTest()
        : Testing::GameWorld(kWidth, kHeight), full(kWidth, kHeight, "Full redraw") {
        auto& render = world().Service<Engine::RenderService>();
        render.SetThreadCount(GetParam());
        render.SetRenderEveryFrame(true);
        StartGame();
        OpenLevel(0, 0);
        render.frameRendered.Subscribe([this] { CompareEachFrame(); });
    }

    // Every screen frame, as it is rendered, is compared with a full redraw.
    void CompareEachFrame() {
        auto& render = world().Service<Engine::RenderService>();
        render.RenderScreenInto(full);
        const auto kept = render.Framebuffer().color().Pixels();
        const auto whole = full.color().Pixels();
        ASSERT_EQ(kept.size(), whole.size());
        if (std::memcmp(kept.data(), whole.data(), kept.size_bytes()) == 0) return;
        size_t at = 0;
        while (kept[at] == whole[at]) ++at;
        ADD_FAILURE() << stage << ", frame " << frame << ": pixel (" << at % kWidth << ", "
                      << at / kWidth << ") is " << std::hex << kept[at] << ", a full redraw gives "
                      << whole[at];
        ++mismatches;
    }

    void Frames(int n, const char* what) {
        stage = what;
        for (int i = 0; i < n && mismatches == 0; ++i) {
            StepFrames(1);
            ++frame;
        }
    }

    std::optional<Engine::Vector2> OnScreen(const Engine::Vector3& worldPoint) const {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return std::nullopt;
        const Engine::Vector3 at = camera->WorldToScreenPoint(worldPoint);
        return Engine::Vector2{at.x, at.y};
    }

    Engine::RenderTarget full;
    Testing::InputDriver input{world(), [this] {
                                   StepFrames(1);
                                   ++frame;
                               }};
    const char* stage = "";
    int frame = 0;
    int mismatches = 0;
};

TEST_P(RedrawMatchesFullFrameTest, LevelScenesFrameByFrame) {
    Frames(90, "the level opening");
    IngameManager* driver = IngameManager::Instance();
    ASSERT_NE(driver, nullptr);
    Nail* nail = driver->UsedSet()->NailAt(2);
    const std::optional<Engine::Vector2> overview = OnScreen(nail->transform().Position());
    ASSERT_TRUE(overview);
    input.Tap(*overview);
    Frames(60, "zooming in on a nail");
    ASSERT_EQ(driver->CurrentNail(), nail) << "the tap picked the nail";

    const std::optional<Engine::Vector2> centre = OnScreen(nail->transform().Position());
    ASSERT_TRUE(centre);
    input.Press(*centre);
    Frames(1, "painting");
    for (int i = 0; i < 40; ++i) {
        const float angle = 0.25f * static_cast<float>(i);
        input.Move(*centre + 0.08f * kWidth * Engine::Vector2(std::cos(angle), std::sin(angle)));
        Frames(1, "painting");
    }
    input.Release(*centre);
    Frames(10, "after painting");

    // The strips stand along the right side.
    const Engine::Vector2 strip{0.9f * kWidth, 0.35f * kHeight};
    input.Drag(strip, strip + Engine::Vector2{0, 0.3f * kHeight}, 6);
    Frames(60, "a strip coasting");

    // The back button at the top right asks whether to leave the level.
    input.Tap({0.89f * kWidth, 0.945f * kHeight});
    Frames(45, "zooming back out");
    // The eye button below it shows the design without the controls, and back.
    input.Tap({0.89f * kWidth, 0.845f * kHeight});
    Frames(45, "the controls sliding out");
    input.Tap({0.89f * kWidth, 0.845f * kHeight});
    Frames(45, "the controls sliding back");
    EXPECT_EQ(mismatches, 0);
    // Most frames changed something: the comparison saw real redraws, not a still screen.
    EXPECT_GT(world().Service<Engine::RenderService>().FramesChanged(), 200u);
}

INSTANTIATE_TEST_SUITE_P(Threads, RedrawMatchesFullFrameTest, ::testing::Values(1, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

}  // namespace
