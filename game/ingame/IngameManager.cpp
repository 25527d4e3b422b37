/*
 * Drives one design session, from loading the level to the return home. Start prepares the nail
 * set and DelayConstruct broadcasts the level's look a frame later; from then on a selected nail
 * is zoomed in, taken through its steps by SetIngameState and FillNextState, and zoomed out again
 * when finished or paused. Other objects follow through Messenger broadcasts, so the order of
 * state changes and broadcasts matters. The zooms share one tween sequence, and the delays run as
 * coroutines. In level mode the last counted nail also starts the photographs and the completion
 * report.
 */
#include "game/ingame/IngameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "framework/popups/PopupHelper.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/data/TemplateFactorySO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/LevelMode.h"
#include "game/ingame/NativeUtils.h"
#include "game/ingame/seams/PaintCapUISeam.h"
#include "game/ingame/ui/GuidedDesign.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/FirebaseRemoteData.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The catalog item a gift names; none when the catalog lacks it.
const HomeItemSO* GiftItem(const LevelGiftInfor& gift) {
    // The type picks the catalog to search, so a gift's id has a meaning only together with its
    // type.
    switch (gift.ItemType()) {
        case EItemType::Paint:
            return DataFactorySO2::GetPaintByID(gift.ID());
        case EItemType::Sticker:
            return DataFactorySO2::GetStickerByID(gift.ID());
        case EItemType::Pattern:
            return DataFactorySO2::GetPatternByID(gift.ID());
    }
    return nullptr;
}

// Mask `id` of the list, or none (logged) when the list has no such entry.
Engine::SpritePtr MaskAt(const std::vector<Engine::SpritePtr>& masks, int id) {
    // The sign is checked before the cast, since a negative id turned into size_t would become a
    // huge index.
    if (id >= 0 && id < static_cast<int>(masks.size())) return masks[static_cast<std::size_t>(id)];
    Engine::Log::Warning("IngameManager: there is no nail mask {}", id);
    return nullptr;
}

}  // namespace

// ---- start-up ----

void IngameManager::Start() {
    if (IsLevelMode() && !CurrentLevelRecord()) {
        // Only a level of the list is ever played: without one the player goes home.
        Engine::Log::Error("IngameManager: the level list has no level {}; going home",
                           GameStatic::CurrentLevel());
        LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Home);
        return;
    }
    LoadLevel();
    // DelayConstruct broadcasts the mask, the skin and the background; waiting a frame lets
    // objects that start in this same frame add their listeners first.
    ScheduleCall(Engine::Time::DeltaTime(), &IngameManager::DelayConstruct);
    // This is wall-clock time, so time spent with the app in the background counts towards the
    // level's duration.
    startTime = std::chrono::system_clock::now();
    if (screenCapture) {
        pictureWritten = screenCapture->pictureWritten.Subscribe(
            [this](const Engine::WrittenPicture& picture) { OnPictureWritten(picture); });
    }
}

void IngameManager::OnDestroy() {
    // The subscription and the tween's completion callback both hold `this`, so both are ended
    // before the object goes.
    if (screenCapture) screenCapture->pictureWritten.Unsubscribe(pictureWritten);
    sequenceScaleAndMove.Kill();
    Singleton::OnDestroy();
}

void IngameManager::ScheduleCall(float seconds, void (IngameManager::*call)()) {
    StartCoroutine(IEInvoke(seconds, call));
}

// Game seconds counted from this frame's time, so a delay of one frame's duration
// calls on the next frame.
Engine::Routine IngameManager::IEInvoke(float seconds, void (IngameManager::*call)()) {
    co_await Engine::WaitForSeconds{seconds};
    (this->*call)();
}

TotalNail* IngameManager::CurrentWorkingNail() const {
    return GameStatic::DesignType() == EDesignType::ToeNail ? foot.Get() : hand.Get();
}

const LevelInforDataSO* IngameManager::CurrentLevelRecord() const {
    // HasLevel is asked before GetLevel, so callers get null for an absent list or level and must
    // test for it.
    if (!levelDataSO || !levelDataSO->HasLevel(GameStatic::CurrentLevel())) return nullptr;
    return &levelDataSO->GetLevel(GameStatic::CurrentLevel());
}

const LevelInforDataSO* IngameManager::TargetRecord() const {
    return IsLevelMode() ? CurrentLevelRecord() : freeHandSO.get();
}

int IngameManager::AnalyticsLevel() const {
    // Free design has no level number, so its analytics events carry -1.
    return IsLevelMode() ? GameStatic::CurrentLevel() : -1;
}

void IngameManager::SetupByDesignType() {
    totalNail = CurrentWorkingNail();
    if (totalNail) totalNail->gameObject().SetActive(true);
}

void IngameManager::LoadLevel() {
    if (!IsLevelMode()) {
        SetupByDesignType();
        return;
    }
    const LevelInforDataSO* level = CurrentLevelRecord();
    if (!level) return;
    // The level's design type must be stored before SetupByDesignType, because CurrentWorkingNail
    // reads it to choose between hand and foot.
    GameStatic::SetDesignType(level->DesignType());
    SetupByDesignType();
    if (!totalNail) return;
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        Nail* nail = totalNail->NailAt(i);
        if (!nail) continue;
        const NailLevelInfor& target = level->NailLevelInfor(i);
        nail->SetLevelInfor(target);
        if (const Engine::MaterialPtr pattern = target.PatternMaterial();
            pattern && nail->PatternUI())
            nail->PatternUI()->Scale(*pattern);
        // An id of -1 means the nail has no sticker, or below no icon, in this level, so the
        // placement is left alone.
        if (target.StickerID() != -1 && nail->StickerUI())
            nail->StickerUI()->SetupTransform(target.StickerInfor());
        if (target.IconID() != -1 && nail->IconsUI())
            nail->IconsUI()->SetupTransform(target.IconInfor());
    }
    GameStatic::SetGiftSkin(level->GiftSkin());
}

void IngameManager::DelayConstruct() {
    AnalyticsEvents::PlayGameType(GameStatic::GameplayType());
    // Scheduled ahead of the mode branch, because free design returns early and its loading cover
    // has to lift too.
    ScheduleCall(kHideLoadingDelaySeconds, &IngameManager::HideLoading);
    const bool toeNail = GameStatic::DesignType() == EDesignType::ToeNail;
    if (!IsLevelMode()) {
        Messenger::Broadcast(GameEvent::ChangeMask,
                             toeNail
                                 ? MaskAt(SpriteFactorySO::MaskToeNailTextures(), kFreeToeNailMask)
                                 : MaskAt(SpriteFactorySO::MaskNailTextures(), kFreeNailMask));
        return;
    }
    const LevelInforDataSO* level = CurrentLevelRecord();
    if (!level) return;
    Messenger::Broadcast(GameEvent::LevelStart, level);
    Messenger::Broadcast(GameEvent::ChangeMask,
                         MaskAt(toeNail ? SpriteFactorySO::MaskToeNailTextures()
                                        : SpriteFactorySO::MaskNailTextures(),
                                level->MaskID()));
    if (totalNail) {
        for (int i = 0; i < TotalNail::kNailCount; ++i) {
            if (Nail* nail = totalNail->NailAt(i)) {
                // Each nail is given its record before ConstructLevel builds from it, and the
                // level's mask has been broadcast by then.
                nail->SetLevelInfor(level->NailLevelInfor(i));
                nail->ConstructLevel();
            }
        }
    }
    SetUnlockItem();
    Messenger::Broadcast(GameEvent::ChangeHandBG, level->SkinID());
    Messenger::Broadcast(GameEvent::ChangeBG, level->BGID());
    AnalyticsEvents::LevelStart(GameStatic::CurrentLevel());
}

// The tutorial waits until the cover has gone out, as it may select a nail at once; the start
// sound and the target effects do not wait for it.
void IngameManager::HideLoading() {
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoOut([this] { ShowIngameClickFingleTutorial(); });
    LAudioManager::playSound(LAudioManager::level_start);
    ShowTargetVFX();
}

// Sorts the level's gifts into free and bonus unlocks, leaving out those already in the
// collection. Of three gifts, one owned, one Free and one of another unlock type, each list
// receives one item. A gift the catalog lacks is logged and skipped, so the lists hold no null
// items.
void IngameManager::SetUnlockItem() {
    const LevelInforDataSO* level = CurrentLevelRecord();
    if (!level) return;
    GameStatic::ItemList unlock, bonus;
    for (const LevelGiftInfor& gift : level->GetAvalableGift()) {
        if (DataMain::GetCollectionItemData({gift.ItemType(), gift.ID()})) continue;
        const HomeItemSO* item = GiftItem(gift);
        if (!item) {
            Engine::Log::Warning("IngameManager: gift {} {} is not in the catalog",
                                 NameOf(gift.ItemType()), gift.ID());
            continue;
        }
        (gift.UnlockType() == EUnlockType::Free ? unlock : bonus).push_back(item);
    }
    // The member takes its copy before the list is moved away on the next line.
    itemListToUnlock = unlock;
    GameStatic::SetListUnlockItem(std::move(unlock));
    GameStatic::SetListBonusUnlockItem(std::move(bonus));
}

// ---- states ----

void IngameManager::SetIngameState(EIngameState value) {
    // The state is stored before the broadcast, so a listener that reads IngameState() sees the
    // new value. Nothing here filters a repeated state: SelectNail relies on the broadcast even
    // when the new nail is at the same step as the last one.
    ingameState = value;
    Messenger::Broadcast(GameEvent::ChangeStep, value);
    if (value != EIngameState::Drawing) {
        if (PaintCapUISeam* cap = PaintCapUISeam::Find()) cap->DisableAndScale0();
    }
}

void IngameManager::ChangeStateByButton(EIngameState eIngameState) {
    if (eIngameState != ingameState) SetIngameState(eIngameState);
}

// Steps by `dir` and stays between None and Finish. At Finish a `dir` of 1 clamps back to Finish,
// which equals the current state, so nothing is broadcast.
void IngameManager::ChangeStateByButton(int dir) {
    const auto next = static_cast<EIngameState>(std::clamp(static_cast<int>(ingameState) + dir,
                                                           static_cast<int>(EIngameState::None),
                                                           static_cast<int>(EIngameState::Finish)));
    if (next != ingameState) SetIngameState(next);
}

void IngameManager::FillNextState() {
    Nail* nail = totalNail ? totalNail->NailAt(currentNailID) : nullptr;
    if (!nail) {
        Engine::Log::Warning("IngameManager: FillNextState with no nail selected");
        return;
    }
    // Translates the nail's next step into a screen state. Paint and Pattern both lead to the
    // Pattern screen, and a step without a case, such as None, falls back to Drawing.
    switch (nail->GetNextState(nail->CurrentStepState())) {
        case ENailStepState::Paint:
        case ENailStepState::Pattern:
            SetIngameState(EIngameState::Pattern);
            break;
        case ENailStepState::Sticker:
            SetIngameState(EIngameState::Sticker);
            break;
        case ENailStepState::Icons:
            SetIngameState(EIngameState::Icon);
            break;
        case ENailStepState::Done:
            SetIngameState(EIngameState::Finish);
            break;
        default:
            SetIngameState(EIngameState::Drawing);
            break;
    }
}

// ---- poses ----

void IngameManager::MoveSetTo(float rotationZ, Engine::Vector3 position, float scale,
                              std::function<void()> onComplete) {
    // One sequence moves the set at a time; a zoom still running would otherwise pull the same
    // transform towards another pose. Without a set the method ends here and `onComplete` is not
    // called.
    sequenceScaleAndMove.Kill();
    if (!totalNail) return;
    Engine::Transform& set = totalNail->transform();
    const float duration = GameConfigSO::MoveToFingleTime();
    sequenceScaleAndMove = Engine::Sequence::Create();
    // Rotation, position and scale are joined, so they run side by side and end together after one
    // `duration`.
    sequenceScaleAndMove.Append(Engine::DOLocalRotate(set, {0, 0, rotationZ}, duration))
        .Join(Engine::DOMove(set, position, duration))
        .Join(Engine::DOScale(set, scale, duration))
        .OnComplete(std::move(onComplete));
}

void IngameManager::MoveSetToOverview(std::function<void()> onComplete) {
    MoveSetTo(0, IsLevelMode() ? kLevelOverviewPosition : kFreeOverviewPosition, kOverviewScale,
              std::move(onComplete));
}

// Undoes the hiding done at the end of SelectNail's zoom-in, and has to run before a zoom-out, or
// the overview would show a single nail.
void IngameManager::ShowAllNails() {
    if (!totalNail) return;
    for (const Engine::Ref<Nail>& nail : totalNail->NailList()) {
        if (nail) nail->gameObject().SetActive(true);
    }
}

// ---- selection ----

void IngameManager::SelectNail(int itemIndex) {
    DataMain::SetSelectNail(itemIndex);
    currentNailID = itemIndex;
    // Taps stay locked from here until the zoom-out that follows finishing or pausing has ended,
    // so a second nail cannot be tapped during the work.
    Messenger::Broadcast(GameEvent::LockInput, true);
    const LevelInforDataSO* target = TargetRecord();
    currentNail = totalNail ? totalNail->NailAt(itemIndex) : nullptr;
    if (!currentNail) {
        Engine::Log::Warning("IngameManager: there is no nail {} to select", itemIndex);
        return;
    }

    const std::vector<NailTransformInfor>& poses = GameStatic::DesignType() == EDesignType::ToeNail
                                                       ? GameConfigSO::RotationOfFoot()
                                                       : GameConfigSO::RotationOfHand();
    // The pose list may be shorter than the set; a nail beyond its end is zoomed to a default pose
    // instead of reading past the list.
    const NailTransformInfor pose = itemIndex < static_cast<int>(poses.size())
                                        ? poses[static_cast<std::size_t>(itemIndex)]
                                        : NailTransformInfor();
    MoveSetTo(pose.RotationZ(), {pose.X(), pose.Y(), 0}, pose.Scale(), [this, itemIndex] {
        ZoomInDone = true;
        // A nail finished or left before the zoom ended is on its way back to the
        // overview, which shows every nail and no brushes.
        if (!currentNail || currentNail->WorkingState() != EWorkingState::Working) return;
        if (brushManager) brushManager->SetState(true);
        // The other nails are hidden once the zoom has ended, so they stay in view while the set
        // is still moving.
        for (const Engine::Ref<Nail>& nail : totalNail->NailList()) {
            if (nail) nail->gameObject().SetActive(nail->ID() == itemIndex);
        }
    });

    // Only one nail is ever worked on: the picks and steps that follow are its alone.
    for (const Engine::Ref<Nail>& nail : totalNail->NailList()) {
        if (nail && nail != currentNail) nail->StandDown();
    }
    // The others have stood down by now, so no two nails are in the Working state together. The
    // zoom's callback above tests this state before it brings out the brushes.
    currentNail->SetWorkingState(EWorkingState::Working);
    if (target && itemIndex < static_cast<int>(target->NailLevelInfors().size()))
        Messenger::Broadcast(GameEvent::SelectNail, target->NailLevelInfor(itemIndex));
    // The nail's own step sets the screen, so a nail that was paused resumes where it was left.
    // Listeners have received the nail's target just before, if its record has one.
    SetIngameState(currentNail->GetCurentStep());
    for (const Engine::Ref<Nail>& nail : totalNail->NailList()) {
        if (nail) nail->ForceStopVFXTarget();
    }
    AnalyticsEvents::SelectNail(AnalyticsLevel(), itemIndex);
}

void IngameManager::ShowTargetVFX() {
    if (!totalNail) return;
    for (const Engine::Ref<Nail>& nail : totalNail->NailList()) {
        if (nail) nail->PlayVFXTarget();
    }
}

// Runs when the cover has lifted and after each completed zoom-out that no photographing holds
// back. With no nail finished it selects nail 0 itself; with {0} finished it points the tutorial
// at nail 1; with {0, 1} it does nothing.
void IngameManager::ShowIngameClickFingleTutorial() {
    const std::vector<int>& finished = DataMain::FinishTotalNail();
    if (!Contains(finished, 0)) {
        DataMain::SetDoneTutorial(ETutotialPosition::IngameClickFingle0);
        SelectNail(0);
        return;
    }
    if (Contains(finished, 1)) return;
    AnalyticsEvents::StartTutorial(ETutotialPosition::IngameClickFingle1);
    const Nail* second = totalNail ? totalNail->NailAt(1) : nullptr;
    // Without a second nail or its shape layer the tutorial is placed at the world origin.
    const Engine::Vector3 at = second && second->ShapeLayer()
                                   ? second->ShapeLayer()->transform().Position()
                                   : Engine::Vector3(0);
    Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::IngameClickFingle1, at, true);
}

// ---- finishing and pausing ----

void IngameManager::FishishNail(int id) {
    AnalyticsEvents::FinishNail(AnalyticsLevel(), id);
    StartCoroutine(DelayFishishNail(id));
}

// Hides the brushes, brings back the other nails, lets the finished one be seen, and then zooms
// out. The zoom is not awaited: everything after MoveSetToOverview runs while the set is still
// moving.
Engine::Routine IngameManager::DelayFishishNail(int id) {
    if (brushManager) brushManager->SetState(false);
    co_await Engine::WaitForSeconds{kHideBrushesSeconds};
    ShowAllNails();
    co_await Engine::WaitForSeconds{kShowFinishedNailSeconds};
    // The callback runs at the end of the move, by which time CaptureFrame further down may have
    // set levelCapture. It must therefore read the flag then, not when the move is started.
    MoveSetToOverview([this, id] {
        // The fifth nail's zoom-out ends while the level is photographed: the controls
        // stay away, and the scene leaves when the pictures are done.
        if (levelCapture) return;
        ShowIngameClickFingleTutorial();
        Messenger::Broadcast(GameEvent::LockInput, false);
        Messenger::Broadcast(GameEvent::ScaleNailDone, id);
        ShowTargetVFX();
    });
    // MoveSetTo has just killed any zoom-in still under way, whose completion would otherwise set
    // this flag.
    ZoomInDone = true;
    Messenger::Broadcast(GameEvent::FishishNail, id);
    ShowRatePrompt();
    if (!IsLevelMode()) co_return;
    // Counts finished nails in level mode. The first four leave here and the fifth goes on to
    // complete the level; as the test is for equality, a later finish would not complete it again.
    if (++totalFinishNail != kLevelNailCount) co_return;
    LAudioManager::playSound(LAudioManager::finish_level);
    CaptureFrame();
    GameStatic::SetIsCompleteLevel(true);
    const double elapsed =
        std::chrono::duration<double>(std::chrono::system_clock::now() - startTime).count();
    AnalyticsEvents::LevelComplete(GameStatic::CurrentLevel(), TimePlayed(elapsed));
    ShowInterstitial();
}

// The rating question comes once per installation, at the first nail finished after the
// guided design: a dialog under the guide's mask would be dark, and the guide is the
// player's first minutes.
void IngameManager::ShowRatePrompt() {
    // ShowRate doubles as the mark that the question has been dealt with. It is set below even
    // when the remote switch suppresses the dialog or the template is absent, so the question is
    // not raised again.
    if (DataMain::ShowRate() || IsGuidedDesignRunning()) return;
    if (!FirebaseRemoteData::Current().show_rate_off_country) {
        if (const Engine::Template* popup = TemplateFactorySO::PopupRate())
            LFramework::PopupHelper::Create(*popup);
        else
            Engine::Log::Warning("IngameManager: no PopupRate template to ask for a rating");
    }
    DataMain::SetshowRate(true);
}

void IngameManager::PauseDeasign() {
    StartCoroutine(IEPauseDeasign());
}

// Follows the same path as finishing a nail, but without the pause to look at it and without
// counting it. The id -1 in both broadcasts tells listeners that no nail was finished.
Engine::Routine IngameManager::IEPauseDeasign() {
    if (brushManager) brushManager->SetState(false);
    co_await Engine::WaitForSeconds{kHideBrushesSeconds};
    ShowAllNails();
    MoveSetToOverview([this] {
        if (levelCapture) return;
        Messenger::Broadcast(GameEvent::LockInput, false);
        Messenger::Broadcast(GameEvent::ScaleNailDone, -1);
        ShowTargetVFX();
    });
    ZoomInDone = true;
    Messenger::Broadcast(GameEvent::FishishNail, -1);
}

// Whole seconds for the analytics event: 92.5 becomes 92 and 93.5 becomes 94.
int IngameManager::TimePlayed(double elapsedSeconds) {
    // rint rounds to the nearest, ties to even, in the default rounding mode.
    return static_cast<int>(std::rint(static_cast<float>(elapsedSeconds)));
}

// ---- completion ----

void IngameManager::CaptureFrame() {
    // On this path levelCapture stays false, so the zoom-out's callback still unlocks input and
    // returns the controls.
    if (!captureRoutines) {
        Engine::Log::Warning("IngameManager: no capture routines to photograph the level");
        return;
    }
    // Raised before the routine starts, so a zoom-out that ends during the photographs leaves the
    // controls away.
    levelCapture = true;
    StartCoroutine(captureRoutines->IECaptureFrame());
}

void IngameManager::MoveAndCapture(std::function<void()> action) {
    // Clears a share request left from before, so the pictures taken now do not open the share
    // dialog on its account.
    shareSwitch = false;
    if (captureRoutines)
        StartCoroutine(captureRoutines->IEMoveAndCapture(std::move(action)));
    else
        Engine::Log::Warning("IngameManager: no capture routines to photograph the design");
}

// Ends the design without counting nails: the sound, the photographs and the completed mark are
// those of the fifth nail, but no play time is reported and no advertisement is requested.
void IngameManager::ForceFinish() {
    LAudioManager::playSound(LAudioManager::finish_level);
    CaptureFrame();
    GameStatic::SetIsCompleteLevel(true);
}

void IngameManager::CallFinish() {
    StartCoroutine(IECallFinish());
}

Engine::Routine IngameManager::IECallFinish() {
    const TotalNail* set = CurrentWorkingNail();
    if (!set) co_return;
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        if (Nail* nail = set->NailAt(i)) nail->CallFinish();
        // The wait also runs for an empty slot, so nail 3 is called three spacings after nail 0
        // whether or not the nails between them exist.
        co_await Engine::WaitForSeconds{kCallFinishSpacingSeconds};
    }
}

void IngameManager::ShowInterstitial() {
    // Advertisements are held back until the rating question is settled. DelayFishishNail calls
    // ShowRatePrompt first, so outside the guided design the mark is already set when the level's
    // last nail gets here.
    if (!DataMain::ShowRate()) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
}

void IngameManager::OnLevelComplete() {
    ScheduleCall(kLoadHomeDelaySeconds, &IngameManager::DelayOnLevelComplete);
    // Progress is saved at once rather than after the delay, so leaving during the wait does not
    // lose it. A saved level of 7 becomes 8, and GameStatic then takes the same 8 from DataMain.
    DataMain::SetCurrentLevel(DataMain::CurrentLevel() + 1);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    // The next level is not held back by a waiting time.
    DataMain::SetLastFinishLevelTime(kEarliestDate);
}

void IngameManager::DelayOnLevelComplete() {
    LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Home);
}

void IngameManager::OnPictureWritten(const Engine::WrittenPicture& screenshot) {
    // Each written picture joins the screenshot list, whether or not it is to be shared.
    DataMain::AddToScreenshotList(screenshot.path);
    if (!shareSwitch) return;
    // The request is used up before sharing, so one request shares one picture even when several
    // are written.
    shareSwitch = false;
    NativeUtils::SharePicture(screenshot.path);
}

}  // namespace Game
