// Loading scenes by number, the one cover kept across loads and its configuration, and
// the framework's scene buttons.
#include <gmock/gmock.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/lifecycle/AssetSource.h"
#include "framework/scenes/ButtonLoadScene.h"
#include "framework/scenes/ButtonReloadScene.h"
#include "framework/scenes/SceneTransitionConfig.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "tests/framework/scenes/SceneCoverWorld.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace LFramework;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

namespace {

// Registers five empty scenes and checks which one is active, and how many covers exist, after
// loads by number, calls to Reload and taps on the scene buttons. A load takes effect in a later
// frame, so the tests step one before they look. Reload loads nothing: it takes the cover that is
// there or makes one from the configuration, at once.
class SceneTransitionHelperTest : public Testing::SceneCoverWorld {
protected:
    SceneTransitionHelperTest() {
        for (int number = 0; number < 5; ++number) {
            world().scenes().Register(number, "Scene" + std::to_string(number),
                                      [](Engine::Scene&) {});
        }
    }
    int ActiveScene() { return world().scenes().GetActiveScene()->BuildIndex(); }
    // Counting the objects that exist would expose a second cover, which
    // SceneTransition::Instance() alone would hide.
    static int CoverCount() {
        return static_cast<int>(Engine::FindObjectsOfType<SceneTransition>().size());
    }
    // A button at the canvas centre with the framework button T.
    template <class T>
    T* MakeButton() {
        Engine::RectTransform* rect = MakeRect("button", MakeCanvas()->transform(), {200, 100});
        rect->gameObject().AddComponent<Engine::Image>();
        rect->gameObject().AddComponent<Engine::Button>();
        return rect->gameObject().AddComponent<T>();
    }
};

TEST_F(SceneTransitionHelperTest, LoadsTheSceneOfThatNumberReplacingTheLoadedOnes) {
    SceneTransitionHelper::Load(ESceneName::Home);
    StepFrames(1);
    // Home stands for scene 2 and Loading, used in the next test, for scene 1.
    EXPECT_EQ(ActiveScene(), 2);
    EXPECT_EQ(world().scenes().SceneCount(), 1);
    SceneTransitionHelper::Load(4);
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), 4);
}

TEST_F(SceneTransitionHelperTest, OneCoverIsMadeFromTheConfigurationAndSurvivesSceneLoads) {
    SceneTransitionHelper::Load(ESceneName::Loading);
    StepFrames(1);
    SceneTransitionHelper::Reload();
    // No frame passes between the two calls, so the second must already find the cover made by the
    // first.
    SceneTransitionHelper::Reload();
    EXPECT_EQ(CoverCount(), 1);
    EXPECT_EQ(ActiveScene(), 1) << "Reload loads nothing";
    Engine::Ref<SceneTransition> cover = SceneTransition::Instance();
    ASSERT_TRUE(cover);
    // The kept scene is not replaced by a load, which is why the Ref below still holds after the
    // change to Home.
    EXPECT_EQ(cover->gameObject().GetScene(), world().scenes().KeptScene());

    SceneTransitionHelper::Load(ESceneName::Home);
    StepFrames(1);
    EXPECT_TRUE(cover);
    SceneTransitionHelper::Reload();
    EXPECT_EQ(CoverCount(), 1);
}

TEST_F(SceneTransitionHelperTest, ACoverAlreadyThereIsTakenInsteadOfMakingOne) {
    SceneTransition* placed = MakeCover();
    SceneTransitionHelper::Reload();
    EXPECT_EQ(CoverCount(), 1);
    EXPECT_EQ(SceneTransition::Instance(), placed);
}

TEST_F(SceneTransitionHelperTest, TheConfigurationReadsItsDurationsAndNamesItsTemplate) {
    const SceneTransitionConfig* config = SceneTransitionConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_objSceneTransition.name, kSceneTransitionTemplate);
    EXPECT_FLOAT_EQ(config->_fadeInDuration, 0.2f);
    EXPECT_FLOAT_EQ(config->_loadDuration, 0.1f);
    EXPECT_FLOAT_EQ(config->_fadeOutDuration, 0.2f);
}

TEST_F(SceneTransitionHelperTest, ABadConfigurationIsReportedAndMakesNoCover) {
    Testing::TempFolder content;
    content.Put("SingletonAssets/LFramework.SceneTransitionConfig.json",
                R"({"_objSceneTransition": "NoSuchCover", "_loadDuration": "slow"})");
    // The folder is switched before the first Reload, as that call reads the configuration. The
    // file has two mistakes: a template name that is not registered and a word where a duration
    // belongs.
    AssetSource::SetFolder(content.Path());
    Testing::LogCapture log;
    SceneTransitionHelper::Reload();
    EXPECT_EQ(CoverCount(), 0);
    // The order is fixed: the two field errors come first, then the missing cover that follows
    // from them. The size is asserted because the lines below index up to 2.
    ASSERT_THAT(log.Errors(), SizeIs(3));
    EXPECT_THAT(log.Errors()[0],
                HasSubstr("_objSceneTransition: no template is named 'NoSuchCover'"));
    EXPECT_THAT(log.Errors()[1], HasSubstr("_loadDuration"));
    EXPECT_THAT(log.Errors()[2], HasSubstr("no scene cover"));
}

TEST_F(SceneTransitionHelperTest, TheSceneButtonsLoadTheirSceneAndMakeSureOfTheCover) {
    // The index is set after the component was added, so the button has to read it when it is
    // tapped.
    MakeButton<ButtonLoadScene>()->_sceneIndex = 3;
    input.Tap(ScreenPoint({0, 0}));
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), 3);

    // The load took the first button away with its scene, so the new one can use the same spot at
    // the centre.
    MakeButton<ButtonReloadScene>();
    input.Tap(ScreenPoint({0, 0}));
    EXPECT_EQ(CoverCount(), 1);
    EXPECT_EQ(ActiveScene(), 3);
}

}  // namespace
