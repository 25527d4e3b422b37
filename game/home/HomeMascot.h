#pragma once
// The mascot standing on the home map. It comes in once the player has met the design
// buttons and then lives on two routines: one that now and then waves (always at first)
// and one that blinks or laughs every few seconds. A tap plays its sound and, unless it
// is waving already, makes it wave and laugh. On the first walk over the map it pops
// in, cheers and points the player at the design button; when the player chooses the
// other mascot it shrinks away and comes back in the new skin.
#include <functional>
#include <string_view>

#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/home/IHandState.h"

namespace Game {

enum class EMascotState {
    Idle = 0,
    Wave = 1,
};

class HomeMascot : public MessengerBehaviour, public IHandState {
public:
    // The puppet's clips: track 0 the body, track 1 the eyes.
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kWaving = "idle_waving";
    static constexpr std::string_view kLaugh = "blinkeyes_laugh";
    static constexpr std::string_view kBlink = "blinkyeyes";
    static constexpr float kWaveSeconds = 2;
    static constexpr float kRoutineSeconds = 5;
    static constexpr float kComeInSeconds = 0.2f;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHandDelaySeconds = 1;
    static constexpr float kChangeSeconds = 0.1f;

    // Set in the scene: the puppet, what scales in and out, and what points the player
    // at the design button on the first walk over the map (the tutorial's hand; none
    // while the scene has no such hand).
    Engine::Ref<Engine::PuppetAnimation> skeletonAnimation;
    Engine::Ref<Engine::Transform> container;
    std::function<void()> clubDeasignHand;

    EMascotState MascotState() const { return mascotState; }

    // Wears the stored mascot's skin, from rest.
    void Construct();
    // Starts the idle and eyes routines afresh; the first round waves (forceWave) and
    // laughs (forceLaugh) whatever the draws say.
    void Play(bool forceWave, bool forceLaugh);
    // The stored mascot has changed: out, new skin, in.
    void ChangeSkin();
    void ShowAndPlay();

    void OnHandDown() override {}
    void OnHandUp() override {}
    void OnClick() override;

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFirstHomeMove(bool value);
    Engine::Routine IEIdle(bool forceWave);
    Engine::Routine IEEyes(bool forceLaugh);
    Engine::Routine IEShowAndPlay();
    void StopRoutines();
    static void PlayCorrect();

    EMascotState mascotState = EMascotState::Idle;
    Engine::Sequence sequence;
    Engine::RoutineHandle idleRoutine;
    Engine::RoutineHandle eyesRoutine;
    Engine::RoutineHandle showRoutine;
};

}  // namespace Game
