/*
 * Stages the photo sequences as coroutines that share the driver's set, flash, celebration effect
 * and capture package. Both public routines first run IEPhotographNails, then move the set into
 * its final frame, then request the picture. They differ in their ends: one closes the cover and
 * completes the level, the other runs a follow-up or brings the controls and banner back. A
 * missing part of the scene skips its own step, while the waits and the remaining steps still run.
 */
#include "game/ingame/CaptureRoutines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/ingame/CloseCover.h"
#include "game/ingame/IngameManager.h"
#include "game/services/AdsManager.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

namespace {

void HideBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

bool IsFoot() {
    return GameStatic::DesignType() == EDesignType::ToeNail;
}

}  // namespace

TotalNail* CaptureRoutines::Set() const {
    return driver ? driver->UsedSet() : nullptr;
}

void CaptureRoutines::Flash() const {
    if (driver && driver->flashImage) driver->flashImage->DoFlash();
}

void CaptureRoutines::ShowCelebration() const {
    if (driver && driver->vfxFullScreen) driver->vfxFullScreen->SetActive(true);
}

void CaptureRoutines::PutIntoFinalFrame() const {
    TotalNail* set = Set();
    if (!set) return;
    Engine::Transform& t = set->transform();
    t.SetLocalScale(Engine::Vector3(kFrameScale));
    t.SetPosition(IsFoot() ? kFootFramePosition : kHandFramePosition);
    t.SetLocalEulerAngles({0, 0, 0});
}

void CaptureRoutines::RequestPicture() const {
    if (driver && driver->screenCapture)
        driver->screenCapture->Capture();
    else
        Engine::Log::Error("CaptureRoutines: no capture package to take the picture");
}

// The changes are immediate: the flash covers each jump.
Engine::Routine CaptureRoutines::IEPhotographNails() {
    // A pose list shorter than the nail count is allowed; the nails beyond its end get a
    // default-constructed pose.
    const std::vector<NailTransformInfor>& poses =
        IsFoot() ? GameConfigSO::RorationCaptureOfFoot() : GameConfigSO::RorationCaptureOfHand();
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        const NailTransformInfor pose = i < static_cast<int>(poses.size())
                                            ? poses[static_cast<std::size_t>(i)]
                                            : NailTransformInfor();
        // The set is looked up again after each wait, because a pointer kept across a suspension
        // could outlive the object.
        if (TotalNail* set = Set()) set->transform().SetLocalScale(Engine::Vector3(pose.Scale()));
        Flash();
        LAudioManager::playSound(LAudioManager::camera);
        // This wait equals the flash's 0.2 second rise, so the position and rotation change when
        // the screen is fully white. With the 0.5 second hold on the pose, each nail takes 0.7
        // seconds.
        co_await Engine::WaitForSeconds{kFlashSeconds};
        if (TotalNail* set = Set()) {
            set->transform().SetPosition({pose.X(), pose.Y(), 0});
            set->transform().SetLocalEulerAngles({0, 0, pose.RotationZ()});
        }
        co_await Engine::WaitForSeconds{kPoseSeconds};
    }
}

Engine::Routine CaptureRoutines::IECaptureFrame() {
    Messenger::Broadcast(GameEvent::LevelComplete);
    Messenger::Broadcast(GameEvent::ShowUI, false);
    co_await Engine::WaitForSeconds{kHideControlsSeconds};
    co_await IEPhotographNails();
    Flash();
    co_await Engine::WaitForSeconds{kFlashSeconds};
    HideBanner();
    PutIntoFinalFrame();
    co_await Engine::WaitForSeconds{kFrameSettleSeconds};
    RequestPicture();
    LAudioManager::playSound(LAudioManager::finish_all);
    // Lets the frame that asked for the picture end before the celebration effect is switched on.
    co_await Engine::WaitForEndOfFrame{};
    ShowCelebration();
    co_await Engine::WaitForSeconds{kCelebrateSeconds};
    // The callback gets its own reference to the driver and tests it when called, so it needs
    // nothing from this component once the cover has closed.
    Engine::Ref<IngameManager> completing = driver;
    CloseCoverThen([completing] {
        if (completing) completing->OnLevelComplete();
    });
}

Engine::Routine CaptureRoutines::IEMoveAndCapture(std::function<void()> action) {
    HideBanner();
    // A tween still moving the set would overwrite the poses written below.
    if (TotalNail* set = Set()) Engine::KillTweensOf(&set->transform());
    Messenger::Broadcast(GameEvent::ShowUI, false);
    co_await IEPhotographNails();
    ShowCelebration();
    Flash();
    LAudioManager::playSound(LAudioManager::camera);
    co_await Engine::WaitForSeconds{kFlashSeconds};
    PutIntoFinalFrame();
    RequestPicture();
    co_await Engine::WaitForSeconds{kPictureSeconds};
    // With a follow-up the controls and the banner stay hidden, and it runs 0.2 + 1 = 1.2 seconds
    // after the picture was requested.
    if (action) {
        co_await Engine::WaitForSeconds{kFollowUpSeconds};
        action();
        co_return;
    }
    Messenger::Broadcast(GameEvent::ShowUI, true);
    ShowBanner();
}

}  // namespace Game
