// The level scene as the game builds it, on a 9:16 screen, for a hand level and a foot
// level: the overview shows every nail well inside the view, each close-up brings its
// nail to the same spot left of the strips at a size a finger can paint, and the picture
// camera frames the whole set in the level's final frame; no control covers a nail of
// the overview or the nail zoomed in for its pattern, nor another control.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/ButtonStepGuide.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

constexpr int kWidth = 540, kHeight = 960;

// A rectangle of the screen, in pixels.
struct ScreenBox {
    float left, bottom, right, top;

    bool Overlaps(const ScreenBox& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool OnScreen() const { return right > 0 && left < kWidth && top > 0 && bottom < kHeight; }
    void Include(const ScreenBox& other) {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
};

std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "(" << box.left << ", " << box.bottom << ") .. (" << box.right << ", " << box.top
               << ")";
}

ScreenBox BoxOf(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// What a control shows on the screen: the box around its graphics that are drawn (on and
// not see-through), if any are.
std::optional<ScreenBox> ShownBoxOf(Engine::Transform& control) {
    std::optional<ScreenBox> shown;
    for (const Engine::Graphic* graphic :
         control.gameObject().GetComponentsInChildren<Engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0) continue;
        ScreenBox box = BoxOf(graphic->rectTransform());
        if (const auto clip = Engine::RectMask2D::ClipRectAt(graphic->gameObject())) {
            box = {std::max(box.left, clip->x), std::max(box.bottom, clip->y),
                   std::min(box.right, clip->XMax()), std::min(box.top, clip->YMax())};
        }
        if (!box.OnScreen() || box.right <= box.left || box.top <= box.bottom) continue;
        if (shown) {
            shown->Include(box);
        } else {
            shown = box;
        }
    }
    return shown;
}

// The controls of the level's canvases that show something now, by name. The navigation
// fills the screen and counts each of its buttons as a control of its own.
std::vector<std::pair<std::string, ScreenBox>> ShownControls() {
    std::vector<std::pair<std::string, ScreenBox>> shown;
    for (Engine::Canvas* canvas : Engine::FindObjectsOfType<Engine::Canvas>()) {
        if (!canvas->IsRootCanvas()) continue;
        for (Engine::Transform* control : canvas->transform().Children()) {
            if (control->gameObject().Name() == "Popups") continue;  // a dialog covers on purpose
            for (Engine::Transform* part : control->gameObject().Name() == "Navigation"
                                               ? control->Children()
                                               : std::vector<Engine::Transform*>{control}) {
                if (const auto box = ShownBoxOf(*part))
                    shown.emplace_back(part->gameObject().Name(), *box);
            }
        }
    }
    return shown;
}

struct Layout {
    const char* name;
    int level;  // -1: a free design
    EDesignType designType;

    bool Free() const { return level < 0; }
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
        const bool free = GetParam().Free();
        GameStatic::SetGameplayType(free ? EGameplayType::FreeDesign : EGameplayType::Level);
        GameStatic::SetDesignType(GetParam().designType);
        GameStatic::SetCurrentLevel(std::max(GetParam().level, 0));
        Scenes::RegisterGameTemplates();
        Scenes::RegisterGameScenes(world().scenes());
        world().scenes().LoadScene(static_cast<int>(free ? LFramework::ESceneName::Ingame2
                                                         : LFramework::ESceneName::Ingame));
        StepSeconds(1.5f);
        driver = IngameManager::Instance();
    }

    Nail& NailAt(int i) { return *driver->UsedSet()->NailAt(i); }

    // Where a nail's middle lies in the main camera's view, 0..1 across and up.
    Engine::Vector3 InView(const Nail& nail, const Engine::Camera& camera) {
        return camera.WorldToViewportPoint(nail.PaintAbleLayer()->transform().Position());
    }

    // The nail's polish layer on the screen.
    ScreenBox OnScreen(const Nail& nail) {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::Transform& layer = nail.PaintAbleLayer()->transform();
        const Engine::Vector3 at = InView(nail, camera);
        const float pixelsPerUnit = kHeight / (2 * camera.OrthographicSize());
        const float halfWidth = layer.LossyScale().x * pixelsPerUnit / 2;
        const float halfHeight = layer.LossyScale().y * pixelsPerUnit / 2;
        return {at.x * kWidth - halfWidth, at.y * kHeight - halfHeight, at.x * kWidth + halfWidth,
                at.y * kHeight + halfHeight};
    }

    // Nothing shown covers the nail, and no control covers another.
    void ExpectUncovered(const Nail& nail) {
        const ScreenBox box = OnScreen(nail);
        const auto controls = ShownControls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_FALSE(controls[i].second.Overlaps(box))
                << controls[i].first << " at " << controls[i].second << " covers the nail at "
                << box;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(controls[i].second.Overlaps(controls[j].second))
                    << controls[i].first << " at " << controls[i].second << " and "
                    << controls[j].first << " at " << controls[j].second;
            }
        }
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

TEST_P(IngameSceneLayoutTest, NoControlCoversTheSetInTheOverview) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("nail " + std::to_string(i));
        ExpectUncovered(NailAt(i));
    }
}

TEST_P(IngameSceneLayoutTest, BothPatternStripsStandClearOfTheZoomedNail) {
    if (GetParam().Free()) GTEST_SKIP() << "the free design has no strips";
    int patterned = 0;
    for (int i = 0; i < 5; ++i) {
        if (NailAt(i).LevelInfor().PatternID() == -1) continue;
        ++patterned;
        SCOPED_TRACE("nail " + std::to_string(i));
        driver->SelectNail(i);
        StepSeconds(1);
        driver->SetIngameState(EIngameState::Pattern);
        StepSeconds(ButtonStepGuide::kShowSeconds + 1);  // the guide has shrunk back
        const auto controls = ShownControls();
        for (const char* strip : {"PatternStrip", "ColorStrip"}) {
            EXPECT_TRUE(std::any_of(controls.begin(), controls.end(),
                                    [&](const auto& control) { return control.first == strip; }))
                << strip << " is not shown";
        }
        ExpectUncovered(NailAt(i));
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(1);
    }
    EXPECT_GT(patterned, 0) << "the level has no nail with a pattern";
}

TEST_P(IngameSceneLayoutTest, EachCloseUpBringsItsNailLeftOfTheStripsAtAPaintableSize) {
    if (GetParam().Free()) GTEST_SKIP() << "the free design has no strips";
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

// A tap on the step guide enlarges it for a while: even then it leaves the nail being
// worked on uncovered.
TEST_P(IngameSceneLayoutTest, TheEnlargedStepGuideLeavesTheZoomedNailUncovered) {
    if (GetParam().Free()) GTEST_SKIP() << "the free design has no step guide";
    auto* guide = Engine::FindObjectOfType<ButtonStepGuide>();
    ASSERT_NE(guide, nullptr);
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("nail " + std::to_string(i));
        driver->SelectNail(i);
        StepSeconds(1);
        const auto corners = guide->container->GetWorldCorners();
        input.Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        StepSeconds(0.5f);
        ASSERT_FLOAT_EQ(guide->container->LocalScale().x, 1) << "enlarged";
        ExpectUncovered(NailAt(i));
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(ButtonStepGuide::kShowSeconds);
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

// In the free design the tabs, the arrows, the brush buttons and the pattern slider share
// the bottom edge: in every step of a zoomed nail none covers the nail or another control.
TEST_P(IngameSceneLayoutTest, NoFreeDesignControlCoversTheZoomedNailOrAnotherInAnyStep) {
    if (!GetParam().Free()) GTEST_SKIP() << "the level mode's steps are checked above";
    for (int i : {0, 4}) {
        SCOPED_TRACE("nail " + std::to_string(i));
        driver->SelectNail(i);
        StepSeconds(1.5f);
        for (EIngameState step :
             {EIngameState::Drawing, EIngameState::Pattern, EIngameState::Sticker}) {
            SCOPED_TRACE(std::string(NameOf(step)));
            driver->SetIngameState(step);
            StepSeconds(1);
            ExpectUncovered(NailAt(i));
        }
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(HandAndFoot, IngameSceneLayoutTest,
                         ::testing::Values(Layout{"Hand", 3, EDesignType::Nail},
                                           Layout{"Foot", 5, EDesignType::ToeNail},
                                           Layout{"FreeHand", -1, EDesignType::Nail},
                                           Layout{"FreeFoot", -1, EDesignType::ToeNail}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
