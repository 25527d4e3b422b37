/*
 * Recompute works out the time left from the stored finish time, for Construct and Reload alike,
 * and starts the countdown or times out. While `counter` is up, Update takes off the frame time
 * until TimeOut; a paid skip gets there early through Unlock.
 */
#include "game/home/LevelTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DataMain.h"
#include "game/data/LevelWaitingTime.h"
#include "game/services/AdsManager.h"

namespace Game {

std::string LevelTimer::Display(float seconds) {
    // The last frame can take the count below 0, which is still shown as 00:00:00. For 3725.9 the
    // hours are 1, the minutes 125.9 / 60 = 2 and the seconds 5.
    const float t = std::max(seconds, 0.0f);
    const int hours = static_cast<int>(std::floor(t / 3600));
    const int minutes = static_cast<int>(std::floor((t - static_cast<float>(hours) * 3600) / 60));
    const int secs = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

void LevelTimer::Construct(int seconds, std::function<void()> onDone) {
    if (seconds < 0) {
        TimeOut();
        return;
    }
    onCounterDone = std::move(onDone);
    Recompute(seconds);
}

void LevelTimer::Reload(int seconds) {
    Recompute(seconds);
}

void LevelTimer::Recompute(int seconds) {
    const std::int64_t remaining =
        SecondsStillToWait(seconds, DataMain::LastFinishLevelTime(), UtcNow());
    totalSeconds = static_cast<float>(remaining);
    // With exactly 0 left the counter still starts, and the next Update times it out.
    if (remaining >= 0) {
        StartCounting();
    } else {
        TimeOut();
    }
}

void LevelTimer::StartCounting() {
    if (touchArea) touchArea->SetInteractable(true);
    if (container) container->SetActive(true);
    counter = true;
    if (txtTime) txtTime->SetText(Display(totalSeconds));
    // Ends an earlier pulse, so that Reload does not leave two running on one button.
    sequence.Kill();
    if (!skipButton) return;
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOScale(*skipButton, 1.2f, 0.5f).SetEase(Engine::Ease::OutBack))
        .Append(Engine::DOScale(*skipButton, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack))
        .AppendInterval(2)
        .SetLoops(-1);
}

void LevelTimer::Update() {
    if (!counter) return;
    totalSeconds -= Engine::Time::DeltaTime();
    if (txtTime) txtTime->SetText(Display(totalSeconds));
    if (totalSeconds <= 0) TimeOut();
}

void LevelTimer::TimeOut() {
    // Lowered first: totalSeconds stays at or below 0, and Update would otherwise time out again
    // on the next frame.
    counter = false;
    if (touchArea) touchArea->SetInteractable(false);
    if (container) container->SetActive(false);
    if (onCounterDone) onCounterDone();
    sequence.Kill();
    if (skipButton) skipButton->SetLocalScale({0, 0, 0});
}

void LevelTimer::OnClick() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The ad may pay after the timer is gone, so the callback tests a Ref instead of using this.
    Engine::Ref<LevelTimer> self(this);
    ads->ShowRewarded(
        [self] {
            if (self) self->Unlock();
        },
        std::string(kSkipPlacement), nullptr);
}

void LevelTimer::Unlock() {
    totalSeconds = -1;
    // Recompute reads the stored finish time, so it has to change too or a Reload would count the
    // skipped wait again.
    DataMain::SetLastFinishLevelTime(kEarliestDate);
    TimeOut();
}

void LevelTimer::OnDestroy() {
    sequence.Kill();
}

}  // namespace Game
