// The level scene as the game builds it, on a 9:16 screen, for a hand level and a foot
// level: the overview shows every nail well inside the view, each close-up brings its
// nail to the same spot left of the strips at a size a finger can paint, and the picture
// camera frames the whole set in the level's final frame; no control covers a nail of
// the overview or the nail zoomed in for its pattern, nor another control; with the
// banner ad up, nothing that takes a tap lies under it and the look buttons answer taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/HandBG.h"
#include "game/ingame/IngameBGManager.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/TotalNail.h"
#include "game/ingame/ui/ButtonBG.h"
#include "game/ingame/ui/ButtonNailType.h"
#include "game/ingame/ui/ButtonSkin.h"
#include "game/ingame/ui/ButtonStepGuide.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/ingame/ui/IngameHandBGManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "tests/support/GameWorld.h"
#include "tests/support/InputDriver.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Game;

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;

using Testing::BoxOf;
using Testing::ScreenBox;

// What a control shows on the screen: the box around its graphics that are drawn (on and
// not see-through), if any are.
std::optional<ScreenBox> ShownBoxOf(Engine::Transform& control) {
    std::optional<ScreenBox> shown;
    for (const Engine::Graphic* graphic :
         control.gameObject().GetComponentsInChildren<Engine::Graphic>()) {
        // A mask's picture marks where others show and draws nothing itself.
        if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0 || graphic->WritesMask())
            continue;
        const ScreenBox box = Testing::ClippedBoxOf(*graphic);
        if (!box.OnScreen(kPhoneWidth, kPhoneHeight) || box.Empty()) continue;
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
        if (!canvas->IsRootCanvas() || !canvas->IsActiveAndEnabled() ||
            canvas->gameObject().GetComponent<Engine::AdView>())
            continue;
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

class IngameSceneLayoutTest : public Testing::GameWorld,
                              public ::testing::WithParamInterface<Layout> {
protected:
    IngameSceneLayoutTest() : Testing::GameWorld(kPhoneWidth, kPhoneHeight) {
        StartGame();
        // A returning player: the guided design, its nails and hints are behind them.
        PassTutorial();
        GameStatic::SetDesignType(GetParam().designType);
        if (GetParam().Free()) {
            OpenFreeDesign(GetParam().designType);
        } else {
            OpenLevel(GetParam().level);
        }
        driver = IngameManager::Instance();
    }

    // Needs a driver and a used set, and an index from 0 to 4; nothing here checks them.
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
        const float pixelsPerUnit = kPhoneHeight / (2 * camera.OrthographicSize());
        const float halfWidth = layer.LossyScale().x * pixelsPerUnit / 2;
        const float halfHeight = layer.LossyScale().y * pixelsPerUnit / 2;
        return {at.x * kPhoneWidth - halfWidth, at.y * kPhoneHeight - halfHeight,
                at.x * kPhoneWidth + halfWidth, at.y * kPhoneHeight + halfHeight};
    }

    // Nothing shown covers the nail, and no control covers another.
    void ExpectUncovered(const Nail& nail) {
        const ScreenBox box = OnScreen(nail);
        const auto controls = ShownControls();
        // The inner loop starts after i, so each pair is compared once and no control with itself.
        // The checks do not stop the test, so one run names every clash.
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

    // Gives the first camera of that name, or null, which the caller has to check before using it.
    static Engine::Camera* CameraNamed(const std::string& name) {
        for (Engine::Camera* camera : Engine::FindObjectsOfType<Engine::Camera>(true))
            if (camera->gameObject().Name() == name) return camera;
        return nullptr;
    }

    IngameManager* driver = nullptr;
};

TEST_P(IngameSceneLayoutTest, TheOverviewShowsEveryNailWellInsideTheView) {
    ASSERT_NE(driver, nullptr);
    // Guards the level numbers in the parameter list: if a level changed from hand to foot, the
    // ranges below would be judging the wrong set.
    ASSERT_EQ(driver->UsedSet()->DesignType(), GetParam().designType);
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector3 at = InView(NailAt(i), *Engine::Camera::Main());
        // These limits apply to the middle of each nail, not to its edges: x from 27 to 513 pixels
        // and y from 288 to 768.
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
    // Puts the set straight where the final frame has it instead of playing the level through. A
    // foot stands higher than a hand, so these two heights must stay in step with the game's.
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

// The banner ad stays up from the home screen into the design scene and takes the taps
// that land on it: nothing that takes a tap may lie under it, in the overview with the
// look buttons up, in any step of a zoomed nail, or in a dialog opened over the scene.
void ExpectClearOfBanner(const ScreenBox& banner) {
    for (const Testing::Tappable& tappable :
         Testing::TappablesOnScreen(kPhoneWidth, kPhoneHeight, Engine::Camera::Main())) {
        EXPECT_FALSE(tappable.box.Overlaps(banner))
            << tappable << " lies under the banner at " << banner;
    }
}

Engine::Button* ButtonNamed(const std::string& name) {
    for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>())
        if (button->gameObject().Name() == name) return button;
    return nullptr;
}

constexpr const char* kLookButtons[] = {"ButtonNailType", "ButtonSkin", "ButtonBG",
                                        "ButtonHandColor"};

TEST_P(IngameSceneLayoutTest, NothingThatTakesATapLiesUnderTheBannerInAnyStep) {
    const ScreenBox banner = Testing::ShowBanner(world());
    StepFrames(2);
    {
        SCOPED_TRACE("the overview");
        for (const char* name : kLookButtons) {
            const Engine::Button* button = ButtonNamed(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(ShownBoxOf(button->transform()).has_value()) << name << " is not shown";
        }
        ExpectClearOfBanner(banner);
    }
    const std::vector<EIngameState> steps =
        GetParam().Free()
            ? std::vector{EIngameState::Drawing, EIngameState::Pattern, EIngameState::Sticker}
            : std::vector{EIngameState::Drawing, EIngameState::Pattern, EIngameState::Sticker,
                          EIngameState::Icon};
    for (int i : {0, 2, 4}) {
        SCOPED_TRACE("nail " + std::to_string(i));
        driver->SelectNail(i);
        StepSeconds(1.5f);
        for (EIngameState step : steps) {
            SCOPED_TRACE(std::string(NameOf(step)));
            driver->SetIngameState(step);
            StepSeconds(ButtonStepGuide::kShowSeconds + 0.5f);
            ExpectClearOfBanner(banner);
            ExpectUncovered(NailAt(i));
        }
        driver->SetIngameState(EIngameState::Pause);
        StepSeconds(1.5f);
    }
}

// The look buttons take taps with the banner up: each one's tap does what the button does.
TEST_P(IngameSceneLayoutTest, EachLookButtonAnswersATapWhileTheBannerIsUp) {
    const ScreenBox banner = Testing::ShowBanner(world());
    StepFrames(2);
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    const auto tap = [&](const char* name) {
        SCOPED_TRACE(name);
        const Engine::Button* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr);
        const ScreenBox box = BoxOf(static_cast<const Engine::RectTransform&>(button->transform()));
        EXPECT_FALSE(box.Overlaps(banner)) << name << " at " << box;
        input.Tap(box.Centre());
        StepFrames(2);
    };
    TotalNail& set = *driver->UsedSet();
    const bool foot = GetParam().designType == EDesignType::ToeNail;
    // The skin picture the hand (or foot) shows.
    const auto shownSkin = [&] {
        return static_cast<HandBG&>(*set.bgManager).mainRenderer->sprite();
    };
    const std::vector<HandBGInfor> skins =
        foot ? SpriteFactorySO::FootBG() : SpriteFactorySO::HandBG();
    // The hand-colour step counts on its own from the first skin: its second step passes
    // the skin button's one.
    ASSERT_GT(skins.size(), 2u);

    auto* nailType = Engine::FindObjectOfType<ButtonNailType>();
    tap("ButtonNailType");
    ASSERT_EQ(nailType->id, 1);
    const Engine::SpritePtr mask =
        (foot ? SpriteFactorySO::MaskToeNailTextures() : SpriteFactorySO::MaskNailTextures())[1];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NailAt(i).Mask(), mask) << "nail " << i;

    auto* skin = Engine::FindObjectOfType<ButtonSkin>();
    tap("ButtonSkin");
    ASSERT_EQ(skin->id, 1);
    EXPECT_EQ(shownSkin(), skins[1].Main()) << "the hand shows the next skin";

    auto* panel = Engine::FindObjectOfType<IngameHandBGManager>();
    tap("ButtonHandColor");
    tap("ButtonHandColor");
    ASSERT_EQ(panel->ID(), 2);
    EXPECT_EQ(shownSkin(), skins[2].Main()) << "the panel's own skin step";

    auto* background = Engine::FindObjectOfType<ButtonBG>();
    tap("ButtonBG");
    ASSERT_EQ(background->id, 1);
    for (IngameBGManager* backdrop : Engine::FindObjectsOfType<IngameBGManager>())
        EXPECT_EQ(backdrop->bg->sprite(), SpriteFactorySO::IngameBackground(1))
            << "the scene shows the next background";
}

// The free design's step tabs open their pickers as dialogs while the banner stays up.
TEST_P(IngameSceneLayoutTest, TheFreeDesignPickerDialogsStandAboveTheBanner) {
    if (!GetParam().Free()) GTEST_SKIP() << "the level mode's pickers are its strips";
    const ScreenBox banner = Testing::ShowBanner(world());
    Testing::InputDriver input{world(), [this] { StepFrames(1); }};
    driver->SelectNail(1);
    StepSeconds(1.5f);
    for (EIngameState step :
         {EIngameState::Drawing, EIngameState::Pattern, EIngameState::Sticker}) {
        SCOPED_TRACE(std::string(NameOf(step)));
        const FDButtonChangeStep* tab = nullptr;
        for (FDButtonChangeStep* candidate : Engine::FindObjectsOfType<FDButtonChangeStep>())
            if (candidate->ingameState == step) tab = candidate;
        ASSERT_NE(tab, nullptr);
        input.Tap(BoxOf(static_cast<const Engine::RectTransform&>(tab->transform())).Centre());
        StepSeconds(1);
        ASSERT_EQ(LFramework::PopupBehaviour::PopupCount(), 1) << "the tab opens its dialog";
        ExpectClearOfBanner(banner);
        const Engine::Button* close = ButtonNamed("Close");
        ASSERT_NE(close, nullptr);
        input.Tap(BoxOf(static_cast<const Engine::RectTransform&>(close->transform())).Centre());
        StepSeconds(1);
        ASSERT_EQ(LFramework::PopupBehaviour::PopupCount(), 0) << "the close button closes it";
    }
}

INSTANTIATE_TEST_SUITE_P(HandAndFoot, IngameSceneLayoutTest,
                         ::testing::Values(Layout{"Hand", 3, EDesignType::Nail},
                                           Layout{"Foot", 5, EDesignType::ToeNail},
                                           Layout{"FreeHand", -1, EDesignType::Nail},
                                           Layout{"FreeFoot", -1, EDesignType::ToeNail}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
