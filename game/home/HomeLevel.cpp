/*
 * Shows the player's current level on the home map and launches it. One frame after Start the
 * panel is filled in, either as all done or from the level's data. The timer then decides which of
 * two pulses plays, and its callback swaps them when the wait ends. PlayLevelMode tests the level
 * and the timer again at the tap instead of relying on what is displayed.
 */
#include "game/home/HomeLevel.h"

#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/CloseCover.h"
#include "game/popups/PopupInternet.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void HomeLevel::Start() {
    StartCoroutine(IEConstructNextFrame());
    if (autoRotate) {
        // Each loop adds another -180 degrees in 5 s, so a full turn takes 10 s; linear easing
        // keeps the speed even where loops join.
        rotateTween =
            Engine::DOLocalRotate(*autoRotate, {0, 0, -180}, 5, Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Incremental);
    }
    if (autoFade) {
        fadeTween = Engine::DOFade(*autoFade, 1, 1).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void HomeLevel::OnDestroy() {
    rotateTween.Kill();
    fadeTween.Kill();
}

Engine::Routine HomeLevel::IEConstructNextFrame() {
    co_await Engine::NextFrame{};
    ConstructSelf();
}

bool HomeLevel::HasLevel() const {
    // The stored level counts from 0: with 20 levels, 0 to 19 are valid and 20 means none is left.
    // A missing list or a null entry is treated the same way.
    const int level = DataMain::CurrentLevel();
    return allLevel && level >= 0 && level < static_cast<int>(allLevel->LevelList().size()) &&
           allLevel->LevelList()[static_cast<std::size_t>(level)];
}

void HomeLevel::ConstructSelf() {
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    if (!HasLevel()) {
        if (container) container->SetActive(false);
        if (full) full->SetActive(true);
        if (btnSelf) btnSelf->SetEnabled(false);
        if (levelTimer) levelTimer->Construct(-1, nullptr);
        if (txtLevel) txtLevel->SetText("Every level is done!");
        return;
    }
    const LevelInforDataSO& level =
        *allLevel->LevelList()[static_cast<std::size_t>(DataMain::CurrentLevel())];
    if (txtLevel) txtLevel->SetText("Level " + std::to_string(DataMain::CurrentLevel() + 1));
    const bool foot = level.DesignType() == EDesignType::ToeNail;
    if (nailUI) nailUI->gameObject().SetActive(!foot);
    if (toeNailUI) toeNailUI->gameObject().SetActive(foot);
    if (UINail* preview = foot ? toeNailUI.Get() : nailUI.Get()) preview->Construct(level);
    if (skeletonGift) {
        // The skin goes on before the box is activated, so it first appears in this level's look.
        skeletonGift->SetSkin(level.GiftSkin());
        skeletonGift->gameObject().SetActive(true);
        if (giftDrop) giftDrop->PlayAnim(nullptr);
    }
    Engine::Ref<HomeLevel> self(this);
    if (levelTimer) {
        levelTimer->Construct(level.TotalSecondToUnlock(), [self] {
            if (self) self->OnCounterDone();
        });
    }
    // Asked only after Construct has given the timer this level's wait. Without a timer the level
    // counts as playable.
    const bool waiting = levelTimer && levelTimer->LockByTime();
    if (AutoScale* pulse = waiting ? autoScaleFree.Get() : autoScaleLevel.Get()) pulse->PlayAnim();
}

void HomeLevel::OnCounterDone() {
    if (autoScaleLevel) autoScaleLevel->PlayAnim();
    if (autoScaleFree) autoScaleFree->Stop();
}

void HomeLevel::PlayLevelMode() {
    if (leaving || !HasLevel() || (levelTimer && levelTimer->LockByTime())) return;
    // This test comes before leaving is set, so the player can tap again after the dialog.
    if (!PopupInternet::HaveInternet()) {
        PopupInternet::Open(nullptr);
        return;
    }
    leaving = true;
    GameStatic::SetGameplayType(EGameplayType::Level);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    // The lambda captures nothing, so it does not depend on the panel still being there when it is
    // called.
    const auto load = [] {
        LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Ingame);
    };
    LFramework::SceneTransitionHelper::Reload();
    CloseCoverThen(load);
    // GButton and HomeMascot read this flag in their Start, so its effect there shows the next
    // time they start.
    if (!DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton))
        DataMain::SetDoneTutorial(ETutotialPosition::HomeDeasignButton);
    if (DataMain::FinishTotalNail().size() > 4) AnalyticsEvents::PlayGame("Level Mode");
}

}  // namespace Game
