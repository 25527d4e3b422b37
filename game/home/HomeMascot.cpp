/*
 * Animates the mascot with two endless coroutines on one skeleton: IEIdle drives track 0 and
 * IEEyes track 1. Play starts both and stops the old pair first, so no two of a kind run together.
 * Apart from them, one shared sequence scales the container for the entrance, the show and the
 * change of skin, and each use kills the one before. mascotState tells a tap whether a wave is on,
 * in which case only the sound plays.
 */
#include "game/home/HomeMascot.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/home/MascotSkin.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

void HomeMascot::AddListener() {
    Messenger::AddListener<bool>(GameEvent::FirstHomeMove, {this, &HomeMascot::OnFirstHomeMove});
}

void HomeMascot::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::FirstHomeMove, {this, &HomeMascot::OnFirstHomeMove});
}

void HomeMascot::Start() {
    MessengerBehaviour::Start();
    Construct();
    if (!container) return;
    // The mascot starts out invisible. Until the tutorial is done it is FirstHomeMove with true
    // that brings it in, through ShowAndPlay.
    container->SetLocalScale({0, 0, 0});
    if (DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton)) {
        sequence.Kill();
        sequence =
            Engine::Sequence::Create().Append(Engine::DOScale(*container, 1.0f, kComeInSeconds));
        Play(true, true);
    }
}

void HomeMascot::OnDestroy() {
    sequence.Kill();
    MessengerBehaviour::OnDestroy();
}

void HomeMascot::Construct() {
    if (skeletonAnimation) WearMascot(*skeletonAnimation, DataMain::MascotID());
}

void HomeMascot::StopRoutines() {
    StopCoroutine(idleRoutine);
    StopCoroutine(eyesRoutine);
    idleRoutine = {};
    eyesRoutine = {};
}

void HomeMascot::Play(bool forceWave, bool forceLaugh) {
    StopRoutines();
    idleRoutine = StartCoroutine(IEIdle(forceWave));
    eyesRoutine = StartCoroutine(IEEyes(forceLaugh));
}

Engine::Routine HomeMascot::IEIdle(bool forceWave) {
    while (true) {
        const int draw = Engine::Random::Range(0, 2);
        // A forced first pass waves whatever is drawn; later passes wave on a draw of 0.
        if (forceWave || draw == 0) {
            mascotState = EMascotState::Wave;
            if (skeletonAnimation) {
                skeletonAnimation->SetAnimation(0, kWaving, true);
                // This laugh shares track 1 with IEEyes, whose next clip replaces it.
                skeletonAnimation->SetAnimation(1, kLaugh, false);
            }
            co_await Engine::WaitForSeconds{kWaveSeconds};
        }
        // Idle is set only on leaving a wave, so a body already idling is not restarted. The test
        // also catches a Wave state left behind by a routine stopped midway.
        if (mascotState == EMascotState::Wave) {
            mascotState = EMascotState::Idle;
            if (skeletonAnimation) skeletonAnimation->SetAnimation(0, kIdle, true);
        }
        forceWave = false;
        co_await Engine::WaitForSeconds{kRoutineSeconds};
    }
}

Engine::Routine HomeMascot::IEEyes(bool forceLaugh) {
    while (true) {
        const int draw = Engine::Random::Range(0, 2);
        if (skeletonAnimation)
            skeletonAnimation->SetAnimation(1, forceLaugh || draw == 1 ? kLaugh : kBlink, false);
        forceLaugh = false;
        co_await Engine::WaitForSeconds{kRoutineSeconds};
    }
}

void HomeMascot::OnClick() {
    LAudioManager::playSound(LAudioManager::tap_kitty);
    if (mascotState != EMascotState::Wave) Play(true, true);
}

// It needs no mascot, so sequences can call it without holding a Ref.
void HomeMascot::PlayCorrect() {
    LAudioManager::playSound(std::string(LAudioManager::correct) + "0");
}

void HomeMascot::OnFirstHomeMove(bool value) {
    if (value) ShowAndPlay();
}

void HomeMascot::ShowAndPlay() {
    // A new show cancels an earlier one that is still waiting, and with it that show's call of
    // clubDeasignHand.
    StopCoroutine(showRoutine);
    showRoutine = StartCoroutine(IEShowAndPlay());
}

Engine::Routine HomeMascot::IEShowAndPlay() {
    if (container) {
        container->SetLocalScale({0, 0, 0});
        sequence.Kill();
        sequence = Engine::Sequence::Create()
                       .Append(Engine::DOScale(*container, 1.0f, kShowSeconds))
                       .AppendCallback(&HomeMascot::PlayCorrect);
    }
    Play(true, true);
    co_await Engine::WaitForSeconds{kHandDelaySeconds};
    if (clubDeasignHand) clubDeasignHand();
}

void HomeMascot::ChangeSkin() {
    if (!container) return;
    LAudioManager::playSound(LAudioManager::move_01);
    // A second change may kill the first before its swap; the new sequence then shrinks from the
    // scale reached and puts on whichever mascot is stored by that time.
    sequence.Kill();
    Engine::Ref<HomeMascot> self(this);
    sequence = Engine::Sequence::Create()
                   .Append(Engine::DOScale(*container, 0.0f, kChangeSeconds))
                   .AppendCallback([self] {
                       if (!self) return;
                       // The swap happens at scale 0, out of sight. Construct reads MascotID only
                       // now, so the choice must be stored before the shrinking ends.
                       self->Construct();
                       self->Play(true, true);
                   })
                   .Append(Engine::DOScale(*container, 1.0f, kChangeSeconds))
                   .AppendCallback(&HomeMascot::PlayCorrect);
}

}  // namespace Game
