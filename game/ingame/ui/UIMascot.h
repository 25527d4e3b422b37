#pragma once
// The mascot of the level scene: it cheers when the player picks the level's target
// item, frowns at any other pick, blinks while idle, and comes in and out with the
// five-nail overview. It reacts to picks in the level mode only.
#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/seams/UIMascotSeam.h"

namespace Game {

class UIMascot : public UIMascotSeam {
public:
    // The puppet's clips: track 0 the body, track 1 the eyes.
    static constexpr std::string_view kIdle = "fr_idle";
    static constexpr std::string_view kHappy = "fr_happy";
    static constexpr std::string_view kHappyEyes = "blinkeyes_laugh";
    static constexpr std::string_view kWrong = "fr_wrong";
    static constexpr std::string_view kWrongEyes = "closeeyes";
    static constexpr std::string_view kBlink = "blinkyeyes";
    static constexpr float kBlinkSeconds = 3;
    static constexpr float kRightSeconds = 3.5f;
    static constexpr float kWrongSeconds = 2.5f;
    static constexpr float kClearEyesMix = 0.1f;
    static constexpr float kHideSeconds = 0.1f;
    static constexpr float kMoveSeconds = 0.5f;
    // The right-pick sounds are correct_0 .. correct_2.
    static constexpr int kCorrectSoundCount = 3;

    // Set in the scene: what scales in and out, and the puppet.
    Engine::Ref<Engine::RectTransform> rectTrans;
    Engine::Ref<Engine::PuppetAnimation> skeletonGraphic;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectUIItem(bool right);
    void OnScaleNailDone(int id);

    void Right();
    void Wrong();
    // Looping idle with a blink every few seconds.
    void Idle();
    // Grows in from nothing; the callback is not used.
    void DoMoveIn(std::function<void()> callback) override;
    // Shrinks away; the callback is not used.
    void DoMoveOut(std::function<void()> callback) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine IEBlink();
    void StopBlink();
    // Back to idle after a reaction of `seconds`; replaces a pending return.
    void ReturnToIdleAfter(float seconds);
    void ReturnToIdle();
    void ApplySkin();

    Engine::Tween tween;
    Engine::Tween scaleTween;
    Engine::RoutineHandle blink;
    bool onStartDone = false;
};

}  // namespace Game
