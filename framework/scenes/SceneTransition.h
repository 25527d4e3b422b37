#pragma once
// The full-screen cover that hides a scene switch: an iris that shrinks to nothing over
// a scrolling background (GoIn), and grows open again (GoOut). The leaving scene covers
// the screen and loads the next one once covered; the arriving scene waits until
// IsOverrideScreen, prepares itself and uncovers. The cover's object survives scene
// loads.
//
// A new GoIn or GoOut stops the animation under way (its completion never runs) and
// moves on from the current sizes, so turning back midway is smooth.
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/lifecycle/Singleton.h"
#include "framework/scenes/AutoMoveBG.h"
#include "framework/scenes/ELoadingPositon.h"

namespace LFramework {

class SceneTransition : public Singleton<SceneTransition> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.SceneTransition";
    // The iris scale that leaves the whole screen open.
    static constexpr float kOpenScale = 33;
    // The label's scale while shown.
    static constexpr float kLabelScale = 0.75f;
    // The background's anchored x for ELoadingPositon::Top.
    static constexpr float kTopAnchorX = 1364;

    // Set on the object.
    Engine::Ref<Engine::Canvas> canvas;   // on only while closing, closed or opening
    Engine::Ref<Engine::Transform> mask;  // the iris
    Engine::Ref<Engine::GameObject> loadingTextG;
    Engine::Ref<Engine::RectTransform> bg;
    Engine::Ref<AutoMoveBG> autoMoveBG;
    float scaleTime = 0.25f;  // seconds per iris movement

    // The cover has closed (and the closing's onDone has run).
    bool IsOverrideScreen() const;

    // Closes the cover, then calls onDone (may be empty); with showLoading the label
    // pops up at the end.
    void GoIn(std::function<void()> onDone, bool showLoading);
    // Tells HideLoadingDone at once, opens the cover, then calls onDone.
    void GoOut(std::function<void()> onDone);

    void SetAnchor(ELoadingPositon position);
    void SetActiveLoadingText(bool active);
    void PlayBGMove();

protected:
    // Open, label hidden, canvas off.
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void StartSequence();

    Engine::Sequence sequence;
    bool isOverrideScreen = false;
};

}  // namespace LFramework
