/*
 * Plays the turn and then the drag in one sequence that swaps two containers. PlayTutorial rewinds
 * and builds it, Rewind resets the stage after each run, and HideBoth clears it at the end or on
 * Stop. OnTutorial reacts to RotateFingle alone.
 */
#include "game/tutorial/RotateTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/Messenger.h"

namespace Game {

using LFramework::Messenger;

void RotateTutorial::AddListener() {
    Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &RotateTutorial::OnTutorial});
}

void RotateTutorial::RemoveListener() {
    Messenger::RemoveListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &RotateTutorial::OnTutorial});
}

void RotateTutorial::Start() {
    // If PlayTutorial came before Start, hiding here would blank the running demonstration.
    if (!sequence.IsActive()) HideBoth();
    MessengerBehaviour::Start();
}

void RotateTutorial::OnDestroy() {
    sequence.Kill();
    MessengerBehaviour::OnDestroy();
}

void RotateTutorial::OnTutorial(ETutotialPosition position, Engine::Vector3, bool show) {
    if (position != ETutotialPosition::RotateFingle) return;
    if (show) {
        PlayTutorial();
    } else {
        Stop();
    }
}

void RotateTutorial::Rewind() {
    if (containerRotate) containerRotate->gameObject().SetActive(true);
    if (containerMove) {
        // The drag hand starts at scale 0, so it can pop up from nothing once the callback
        // activates it.
        containerMove->SetLocalScale({0, 0, 0});
        containerMove->SetLocalPosition({localRootPositon.x, localRootPositon.y, 0});
        containerMove->gameObject().SetActive(false);
    }
    if (rotateAnimation) rotateAnimation->SetAnimation(0, kClip, false);
}

void RotateTutorial::HideBoth() {
    if (containerRotate) containerRotate->gameObject().SetActive(false);
    if (containerMove) containerMove->gameObject().SetActive(false);
}

void RotateTutorial::PlayTutorial() {
    sequence.Kill();
    // Both containers are needed: the steps below dereference containerMove while the sequence is
    // being built.
    if (!containerRotate || !containerMove) return;
    containerRotate->SetLocalScale({kShownScale, kShownScale, 1});
    // The step callback comes only at the end of a run, so the first run has to be set up here.
    Rewind();
    sequence = Engine::Sequence::Create();
    sequence.AppendInterval(kTurnSeconds)
        .AppendCallback([this] {
            if (containerRotate) containerRotate->gameObject().SetActive(false);
            if (containerMove) containerMove->gameObject().SetActive(true);
        })
        .Append(Engine::DOScale(*containerMove, kShownScale, kPopSeconds))
        .AppendInterval(kPauseSeconds)
        .Append(Engine::DOLocalMoveY(*containerMove, kDragToY, kDragSeconds))
        .AppendInterval(kPauseSeconds)
        .Append(Engine::DOScale(*containerMove, 0, kPopSeconds))
        .AppendInterval(kRestSeconds);
    // A run lasts 3 s: 1.2 turning, 0.05 pop, 0.1 pause, 0.5 drag, 0.1 pause, 0.05 shrink and 1
    // rest; two runs make 6 s.
    sequence.SetLoops(kRuns);
    sequence.OnStepComplete([this] { Rewind(); });
    // Rewind leaves the turning fingers active, so the end of the last run has to hide them.
    sequence.OnComplete([this] { HideBoth(); });
    sequence.SetTarget(&gameObject());
}

void RotateTutorial::Stop() {
    // Killed first, so no later step can activate a container that HideBoth has just hidden.
    sequence.Kill();
    HideBoth();
}

}  // namespace Game
