/*
 * Takes a popup from opening to destruction through one tween sequence. Awake puts it on the
 * shared stack and builds the sequence, whose completion leads to ShowStep. A close runs that
 * sequence back to its start, where ClosedStep destroys the object; OnDestroy then leaves the
 * stack and raises OnClosed. _inputEnabled follows the stack order, while the canvas group's
 * interactable flag tells whether the controls answer.
 */
#include "framework/popups/PopupBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/popups/PopupTransition.h"

namespace LFramework {

const Engine::StaticState::Registration PopupBehaviour::kResetStack{[] { Stack().clear(); }};

std::vector<Engine::Ref<PopupBehaviour>>& PopupBehaviour::Stack() {
    static std::vector<Engine::Ref<PopupBehaviour>> stack;
    return stack;
}

const std::vector<Engine::Ref<PopupBehaviour>>& PopupBehaviour::PopupStack() {
    return Stack();
}

void PopupBehaviour::Awake() {
    PushOnStack();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    _canvasGroup->SetInteractable(false);
    BuildTransition();
}

void PopupBehaviour::PushOnStack() {
    _inputEnabled = true;
    std::vector<Engine::Ref<PopupBehaviour>>& stack = Stack();
    // The popup below loses input before the new one goes on top; LeaveStack hands it back.
    if (!stack.empty() && stack.back()) stack.back()->_inputEnabled = false;
    stack.emplace_back(this);
}

void PopupBehaviour::BuildTransition() {
    // Auto-kill is off because closing needs the completed sequence again.
    _transitionSequence = Engine::Sequence::Create()
                              .SetAutoKill(false)
                              .SetUpdate(true)
                              .SetTarget(this)
                              .OnComplete([this] { ShowStep(); })
                              .OnRewind([this] { ClosedStep(); });
    for (PopupTransition* transition : gameObject().GetComponents<PopupTransition>()) {
        const Engine::Tween tween = transition->ConstructTransition(*this);
        // Inserting at 0 starts the tweens together instead of one after another.
        if (tween.IsActive()) _transitionSequence.Insert(0, tween);
    }
}

void PopupBehaviour::ShowStep() {
    _canvasGroup->SetInteractable(true);
    HandleShow();
    OnShow.Raise();
    _eventOnShow.Raise();
}

void PopupBehaviour::Update() {
    if (_inputEnabled && _canvasGroup->Interactable() &&
        Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && _allowClose) {
        HandleClose();
        InternalClose();
    }
}

void PopupBehaviour::Close() {
    if (!_allowClose) return;
    HandleClose();
    InternalClose();
}

// HandleClose runs before InternalClose can drop the request, so an override may run more than
// once.
void PopupBehaviour::ForceClose() {
    HandleClose();
    InternalClose();
}

void PopupBehaviour::SetEnabled(bool enabled) {
    _canvasGroup->SetInteractable(enabled);
}

void PopupBehaviour::InternalClose() {
    // Closed already, its object going at the end of this frame.
    if (gameObject().IsDestroyPending()) return;
    // Covers both the opening and a closing under way, so a repeated request does not raise
    // OnClose again.
    if (_transitionSequence.IsPlaying()) return;
    _canvasGroup->SetInteractable(false);
    OnClose.Raise();
    // The closing replays the opening backwards, sped up to last _closeDuration; a zero
    // duration either way closes at once.
    const float speed = _closeDuration > 0 ? _openDuration / _closeDuration : 0;
    // The default 0.4 s opening and 0.2 s closing give a speed of 2.
    if (speed > 0 && std::isfinite(speed)) {
        _transitionSequence.SetTimeScale(speed);
        _transitionSequence.PlayBackwards();
    } else {
        // Jumps to the start, where OnRewind leads to ClosedStep as it does after a played
        // closing.
        _transitionSequence.Rewind();
    }
}

void PopupBehaviour::ClosedStep() {
    HandleClosed();
    Engine::Destroy(&gameObject());
}

void PopupBehaviour::OnDestroy() {
    _inputEnabled = false;
    LeaveStack();
    _transitionSequence.Kill();
    OnClosed.Raise();
    _eventOnClosed.Raise();
}

// A popup leaves the stack by its own entry, so one destroyed while another is above it
// (a scene load, a forced close) leaves the popup above it on top and taking input.
void PopupBehaviour::LeaveStack() {
    std::vector<Engine::Ref<PopupBehaviour>>& stack = Stack();
    const auto own = std::find(stack.rbegin(), stack.rend(), Engine::Ref<PopupBehaviour>(this));
    if (own == stack.rend()) return;
    // Worked out before the erase, which invalidates own.
    const bool wasTop = own == stack.rbegin();
    // A reverse iterator's base() points one element further on, hence std::next: for B in [A, B,
    // C] this erases B, not C.
    stack.erase(std::next(own).base());
    if (wasTop && !stack.empty() && stack.back()) stack.back()->_inputEnabled = true;
}

}  // namespace LFramework
