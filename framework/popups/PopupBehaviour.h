#pragma once
// A dialog: the root component of a popup template. A popup is made from its template
// on demand (PopupHelper), opens with the tweens of the PopupTransition components on
// its object played together, takes clicks only once fully open, closes by playing the
// same tweens backwards at the closing speed, and then destroys its object. Open popups
// form a stack; only the top one takes input and answers the back key.
//
// Everything runs on unscaled time, so popups also open and close while the game's
// time is stopped. A close asked for while the popup is still opening or already
// closing is dropped, not kept for later.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/Event.h"
#include "framework/lifecycle/CachedComponent.h"

namespace LFramework {

class PopupBehaviour : public CachedComponent {
public:
    // Set on the template.
    float _openDuration = 0.4f;   // nominal length of the opening, seconds
    float _closeDuration = 0.2f;  // length of the closing, seconds
    bool _allowClose = true;      // the player may close it (back key, dimmer, Close)
    // Run right after OnShow and OnClosed.
    Engine::Signal<> _eventOnShow;
    Engine::Signal<> _eventOnClosed;

    // Fully opened; the closing starts; the popup is destroyed.
    Event<PopupBehaviour> OnShow;
    Event<PopupBehaviour> OnClose;
    Event<PopupBehaviour> OnClosed;

    // The open popups, the top one last.
    static const std::vector<Engine::Ref<PopupBehaviour>>& PopupStack();
    static int PopupCount() { return static_cast<int>(PopupStack().size()); }

    // HandleClose and then the closing, when the player may close it.
    void Close();
    // HandleClose and then the closing, whatever AllowClose says.
    void ForceClose();
    // Whether the popup's controls answer clicks (the canvas group's interactable flag).
    // It hides Component::SetEnabled, the component's own switch.
    void SetEnabled(bool enabled);

    bool AllowClose() const { return _allowClose; }
    void SetAllowClose(bool allow) { _allowClose = allow; }
    float OpenDuration() const { return _openDuration; }
    Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void HandleShow() {}
    virtual void HandleClose() {}
    virtual void HandleClosed() {}

    // Plays the opening backwards and destroys the popup at its start; dropped while the
    // opening or closing still plays.
    void InternalClose();

private:
    static std::vector<Engine::Ref<PopupBehaviour>>& Stack();
    static const Engine::StaticState::Registration kResetStack;

    void PushOnStack();
    void LeaveStack();
    void BuildTransition();
    void ShowStep();
    void ClosedStep();

    bool _inputEnabled = false;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Sequence _transitionSequence;
};

}  // namespace LFramework
