#pragma once
// The focus mask of the guided first design: a dark cover over the whole screen with a
// round spotlight that closes on what a hint points at, and a pointing hand there once it
// has closed. It answers GameEvent::Tutorial: a hint of a nail or a step tab and a hint of
// a picker item or the capture button show it, any hide broadcast takes it away, other
// positions (the demonstrations, the analytics-only ones) leave it alone. The next-step
// hint points with it too (ShowHandAt).
//
// The cover only darkens: it takes no touches, so whatever the player taps reaches the
// game as it would without the mask. A hint that points at something the player cannot
// see (a strip scrolled away) never leaves them stuck.
//
// Hint positions are points of the interface (screen pixels), except the nail hints,
// which name world points that `cam` shows.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

class MaskUI : public MessengerBehaviour {
public:
    // The spotlight's scale that leaves the whole screen open.
    static constexpr float kOpenScale = 55;
    // Closed on a hint's target, and on the next-step button.
    static constexpr float kHintScale = 3.5f;
    static constexpr float kNextStepScale = 4.5f;
    static constexpr float kCloseSeconds = 0.1f;

    // Set in the scene.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Transform> scaleTrans;  // the spotlight
    Engine::Ref<Engine::GameObject> cover;      // dark outside the spotlight
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<Engine::GameObject> bg;  // the veil of the opening, gone once a spotlight closed
    // From the target to the hand's fingertip, in canvas units: the hand leaves the target
    // in sight.
    Engine::Vector2 handOffset{0, 0};

    void AddListener() override;
    void RemoveListener() override;
    void OnTutorial(ETutotialPosition position, Engine::Vector3 worldPos, bool show);

    // Closes the spotlight on an interface point and shows the hand there.
    void ShowHandAt(Engine::Vector3 position);
    void HideCanvas();

    bool IsShown() const { return canvas && canvas->Enabled(); }
    // The hand is up: the spotlight has closed on its target.
    bool IsPointing() const;
    // Where the spotlight is, in screen pixels.
    Engine::Vector2 SpotlightScreenPosition() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The canvas on with the spotlight wide open; `hideHand` puts the hand away first.
    void Open(bool hideHand);
    void CloseOn(Engine::Vector3 screenPoint, float scale);
    // The spotlight and the cover around it, put away while the spotlight is wide open:
    // the whole screen lies inside it then, so they show nothing, yet drawing them would
    // cost every redrawn pixel.
    void ShowFocus(bool shown);

    Engine::Sequence sequence;
};

}  // namespace Game
