#pragma once
// The next level's waiting-time counter: counts down the level's waiting time since the
// last finished level, shows it as hours:minutes:seconds, and times out once, at 0 or
// when the player skips the wait by a rewarded ad ("button_level").
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

class LevelTimer : public Engine::Component {
public:
    static constexpr std::string_view kSkipPlacement = "button_level";

    // Set in the scene.
    Engine::Ref<Engine::Text> txtTime;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Button> touchArea;
    Engine::Ref<Engine::Transform> skipButton;

    // Negative seconds: timed out at once, with no callback kept.
    void Construct(int seconds, std::function<void()> onCounterDone);
    // The skip button: a rewarded ad, and the wait ends when it pays.
    void OnClick();
    void Unlock();
    void Reload(int seconds);

    bool LockByTime() const { return totalSeconds > 0; }
    bool Counting() const { return counter; }
    float TotalSeconds() const { return totalSeconds; }

    // "01:00:05" for 3605.5 seconds; the fraction of a second is dropped.
    static std::string Display(float seconds);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Recompute(int seconds);
    void StartCounting();
    void TimeOut();

    bool counter = false;
    float totalSeconds = 0;
    std::function<void()> onCounterDone;
    Engine::Sequence sequence;
};

}  // namespace Game
