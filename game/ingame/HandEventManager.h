#pragma once
// Turns the finger on the ingame scene into game actions. Lifting it after painting
// asks whether the selected nail is now covered with the right polish; a lift that lands
// on a nail taps it (only the nearest one where targets overlap); the press and lift of a stroke
// switch the drawing sound and the glow under the finger. Lifts over the screen's controls are left
// to the controls. The finger is the primary pointer; the strokes themselves are the painting
// package's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/ingame/EBrushType.h"

namespace Game {

class HandEventManager : public MessengerBehaviour {
public:
    // Set in the scene. The watcher watches the target marker colour on the selected
    // nail's polish counter: while its share lies in the range the nail is not covered.
    Engine::Ref<Engine::ColorRatioWatcher> fillWatcher;
    Engine::LayerMask raycastLayer = Engine::kEverythingLayerMask;
    // The ingame camera; the main camera when none is set.
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::GameObject> handDownBlick;

    bool LockInput() const { return lockInput; }
    EBrushType BrushType() const { return brushType; }

    void AddListener() override;
    void RemoveListener() override;
    void OnLockInput(bool value);
    void OnSelectBrush(EBrushType value);

protected:
    void Update() override;

private:
    void OnRelease(bool drawing);
    // The selected nail counts as covered: it moves on to its next step.
    void FillCheck();
    // The clickable under the lifted finger whose target's centre is nearest is tapped.
    void TapHitTest();

    bool lockInput = false;
    EBrushType brushType = EBrushType::Medium;
};

}  // namespace Game
