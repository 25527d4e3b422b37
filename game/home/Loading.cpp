/*
 * One coroutine drives the whole start, mostly on fixed waits; the dialogs and the home scene's
 * load are waited out however long they take. The order matters: the questions come before the ad
 * facade is initialised, and CalculateData runs before the home scene loads, so that scene finds
 * its level and ownership prepared. Leave then hands over, with or without a transition cover.
 */
#include "game/home/Loading.h"

#include "engine/core/Haptics.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "framework/data/LDataSettings.h"
#include "framework/popups/PopupHelper.h"
#include "framework/scenes/ESceneName.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/ETutotialPosition.h"
#include "game/data/GameStatic.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/popups/FirstStartChoices.h"
#include "game/popups/PopupAgeTemplate.h"
#include "game/popups/PopupGPDRCCPATemplate.h"
#include "game/services/AdsManager.h"

namespace Game {

namespace {

using LFramework::ESceneName;

// The guided first design only ever covers nails 0 and 1.
constexpr int kFirstGuidedNailLeftOut = 2;

template <class Item>
void Own(const Item& item) {
    DataMain::AddCollectionItemData(HomeItemDataSaver(item.ItemType(), item.ID()));
}

void OwnEverything() {
    const DataFactorySO2* catalog = DataFactorySO2::Instance();
    if (!catalog) return;
    for (const PaintHomeItemSO& paint : catalog->ListPaint()) Own(paint);
    for (const PaintHomeItemSO& paint : catalog->ListPaintGlitter()) Own(paint);
    for (const PaintHomeItemSO& paint : catalog->ListPaintGradient()) Own(paint);
    for (const StickerHomeItemSO& sticker : catalog->ListSticker()) Own(sticker);
    for (const PatternHomeItemSO& pattern : catalog->ListPattern()) Own(pattern);
}

Engine::SceneManager& Scenes() {
    return Engine::World::Current().scenes();
}

void Unload(ESceneName scene) {
    // A scene that is not loaded gives null, and there is nothing to unload.
    if (Engine::Scene* loaded = Scenes().GetSceneByBuildIndex(static_cast<int>(scene)))
        Scenes().UnloadSceneAsync(loaded);
}

}  // namespace

void Loading::Start() {
    StartCoroutine(IEStartNextFrame());
}

void Loading::OnDestroy() {
    spin.Kill();
}

Engine::Routine Loading::IEStartNextFrame() {
    co_await Engine::NextFrame{};
    RunLoading();
}

void Loading::RunLoading() {
    StartCoroutine(IERunLoading());
}

void Loading::CalculateData() {
    // Marks nails 2, 3 and 4 as finished.
    for (int nail = kFirstGuidedNailLeftOut; nail < 5; ++nail) DataMain::FinishNail(nail);
    DataMain::SetDoneTutorial(ETutotialPosition::Icon);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    Engine::Haptics::SetEnabled(LFramework::LDataSettings::VibrationEnabled());
    if (unlockAll) OwnEverything();
    if (passTutorial) PassTutorial();
}

Engine::Routine Loading::IERunLoading() {
    if (rotationTrans) {
        // Incremental adds each half turn to the last instead of jumping back, so the linear loop
        // is a steady spin, one full turn in two seconds. It has no end of its own, hence the Kill
        // in OnDestroy.
        spin =
            Engine::DOLocalRotate(*rotationTrans, {0, 0, 180}, 1, Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Incremental);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        Engine::DOFade(*canvasGroup, 1, 0.5f);
    }
    if (anim) {
        anim->SetAnimation(0, "appear_2", false);
        // The cloud has its own track, so it keeps looping when track 0 changes to the idle clip.
        anim->SetAnimation(1, "cloud", true);
    }
    co_await Engine::WaitForSeconds{2.3f};
    if (anim) anim->SetAnimation(0, "idle", true);
    co_await IEAskFirstStartQuestions();
    co_await Engine::WaitForSeconds{0.5f};
    if (loadingBar) Engine::DOFillAmount(*loadingBar, 0.2f, 0.2f);
    co_await Engine::WaitForSeconds{0.3f};
    co_await Engine::WaitForSeconds{0.5f};

    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    CalculateData();
    if (loadingBar) Engine::DOFillAmount(*loadingBar, 0.7f, 2);
    co_await Engine::WaitForSeconds{2};

    // The load runs alongside the three-second bar. A load of 1 second still waits the full 3; one
    // of 5 seconds holds the bar full for about 2 more.
    const std::shared_ptr<Engine::AsyncOperation> home = Scenes().LoadSceneAsync(
        static_cast<int>(ESceneName::Home), Engine::LoadSceneMode::Additive);
    if (loadingBar) Engine::DOFillAmount(*loadingBar, 1, 3);
    co_await Engine::WaitForSeconds{3};
    while (!home->IsDone()) co_await Engine::WaitForEndOfFrame{};

    co_await Engine::WaitForSeconds{1.5f};
    // No callback is given, so the routine does not wait for the ad to close and goes on to Leave
    // on its own timing.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAOA(nullptr, false);
    co_await Engine::WaitForSeconds{0.2f};
    co_await Engine::WaitForSeconds{0.5f};
    Leave();
}

Engine::Routine Loading::IEAskFirstStartQuestions() {
    if (!FirstStartChoices::ConsentAsked()) co_await IEAsk(kPopupGPDRCCPATemplateName);
    if (!FirstStartChoices::AgeAsked()) {
        co_await IEAsk(kPopupAgeTemplateName);
        // Saved after the dialog has closed, so quitting with the question open brings it back at
        // the next start.
        FirstStartChoices::SaveAgeAsked();
    }
}

Engine::Routine Loading::IEAsk(std::string_view templateName) {
    const Engine::Template* popup = Engine::TemplateLibrary::Find(templateName);
    // Without the template the start goes on as if the dialog had been closed.
    if (!popup) co_return;
    // The Ref becomes empty when the dialog is destroyed, and that is what ends the wait.
    const Engine::Ref<LFramework::PopupBehaviour> dialog(LFramework::PopupHelper::Create(*popup));
    while (dialog) co_await Engine::NextFrame{};
}

void Loading::Leave() {
    // Captures nothing, because unloading the loading scene takes this component with it.
    const auto unload = [] {
        Unload(ESceneName::Loading);
        Unload(ESceneName::Idle);
    };
    LFramework::SceneTransitionHelper::Reload();
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoIn(unload, false);
    else
        unload();
}

}  // namespace Game
