/*
 * Animates the cover by scaling the iris and the label in a single sequence that GoIn and GoOut
 * each rebuild. Both switch state in the sequence's completion, so a sequence killed midway leaves
 * the flag and the canvas as they were. GoIn must find the canvas, iris and scrolling background
 * set, since it uses them unchecked.
 */
#include "framework/scenes/SceneTransition.h"

#include "engine/tween/TransformTweens.h"
#include "framework/events/Messenger.h"

namespace LFramework {

namespace {
constexpr Engine::Vector3 kOpen{SceneTransition::kOpenScale, SceneTransition::kOpenScale, 0};
constexpr Engine::Vector3 kClosed{0, 0, 0};
// A label scaled above this counts as shown.
constexpr float kLabelShownScale = 0.1f;
}  // namespace

void SceneTransition::Awake() {
    Singleton<SceneTransition>::Awake();
    if (loadingTextG) loadingTextG->transform().SetLocalScale(kClosed);
    if (mask) mask->SetLocalScale(kOpen);
    if (canvas) canvas->SetEnabled(false);
}

void SceneTransition::OnDestroy() {
    // The completions capture this, so the sequence has to stop before the object goes.
    sequence.Kill();
    Singleton<SceneTransition>::OnDestroy();
}

bool SceneTransition::IsOverrideScreen() const {
    return isOverrideScreen && canvas && canvas->Enabled();
}

void SceneTransition::StartSequence() {
    sequence.Kill();
    sequence = Engine::Sequence::Create().SetTarget(this);
}

void SceneTransition::GoIn(std::function<void()> onDone, bool showLoading) {
    canvas->SetEnabled(true);
    autoMoveBG->PlayMove();
    StartSequence();
    sequence.Append(Engine::DOScale(*mask, kClosed, scaleTime).SetEase(Engine::Ease::OutSine));
    if (showLoading) {
        // With scaleTime at 0.25 the label starts at 0.2 seconds and takes 0.05, ending together
        // with the iris.
        sequence.Insert(scaleTime * 0.8f,
                        Engine::DOScale(loadingTextG->transform(), kLabelScale, scaleTime * 0.2f)
                            .SetEase(Engine::Ease::OutBack));
    }
    sequence.OnComplete([this, onDone = std::move(onDone)] {
        // The flag is set after onDone, so IsOverrideScreen is still false while onDone runs.
        if (onDone) onDone();
        isOverrideScreen = true;
    });
}

void SceneTransition::GoOut(std::function<void()> onDone) {
    // Cleared before the broadcast, so listeners already see the cover as no longer closed.
    isOverrideScreen = false;
    Messenger::Broadcast(Game::GameEvent::HideLoadingDone);
    StartSequence();
    sequence.Append(Engine::DOScale(*mask, kOpen, scaleTime).SetEase(Engine::Ease::InSine));
    Engine::Transform& label = loadingTextG->transform();
    // After a GoIn without showLoading the label normally rests at scale 0 and needs no shrinking.
    if (label.LocalScale().x > kLabelShownScale) {
        sequence.Insert(
            0, Engine::DOScale(label, 0.0f, scaleTime * 0.2f).SetEase(Engine::Ease::InBack));
    }
    sequence.OnComplete([this, onDone = std::move(onDone)] {
        autoMoveBG->StopMove();
        autoMoveBG->ResetOffset();
        if (onDone) onDone();
        // The canvas goes off last; onDone still runs with it enabled.
        canvas->SetEnabled(false);
    });
}

void SceneTransition::SetAnchor(ELoadingPositon position) {
    const float x = position == ELoadingPositon::Top ? kTopAnchorX : 0;
    // Only x changes, to 1364 for Top and 0 otherwise; y stays as it was placed.
    bg->SetAnchoredPosition({x, bg->AnchoredPosition().y});
}

void SceneTransition::SetActiveLoadingText(bool active) {
    loadingTextG->SetActive(active);
}

void SceneTransition::PlayBGMove() {
    autoMoveBG->PlayMove();
}

}  // namespace LFramework
