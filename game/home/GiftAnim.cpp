/*
 * Runs the gift box's two shows. The opening is a coroutine paced by fixed waits, so it runs to
 * its end even without a skeleton; the drop ends when the animation reports its clip complete.
 * dropDone holds the drop's subscription, 0 meaning none, and is released on completion, on a new
 * drop and on destruction.
 */
#include "game/home/GiftAnim.h"

#include <string>

#include "framework/audio/LAudioManager.h"
#include "game/data/GameStatic.h"

namespace Game {

using LFramework::LAudioManager;

void GiftAnim::Awake() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetSkin(GameStatic::GiftSkin());
    skeletonAnimation->gameObject().SetActive(true);
}

void GiftAnim::OnDestroy() {
    StopListening();
}

void GiftAnim::StopListening() {
    if (dropDone && skeletonAnimation) skeletonAnimation->complete.Unsubscribe(dropDone);
    dropDone = 0;
}

void GiftAnim::ShakeAndOpen(std::function<void()> onPlayDone) {
    // A restart abandons the earlier run, whose onPlayDone is then never called.
    StopAllCoroutines();
    StartCoroutine(IEhakeAndOpen(std::move(onPlayDone)));
}

Engine::Routine GiftAnim::IEhakeAndOpen(std::function<void()> onPlayDone) {
    if (star) star->SetActive(false);
    // Added up, the waits put the first sound at 1.5 s, the opening clip at 2.5, the second sound
    // at 4, the stars at 4.5 and the callback at 5.
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, kShake, true);
    co_await Engine::WaitForSeconds{kShakeSeconds};
    LAudioManager::playSound(LAudioManager::gift_shake);
    co_await Engine::WaitForSeconds{kPopSeconds};
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, kOpen, false);
    co_await Engine::WaitForSeconds{kOpenSeconds};
    LAudioManager::playSound(LAudioManager::gift_shake);
    co_await Engine::WaitForSeconds{kSecondPopSeconds};
    LAudioManager::playSound(kCreateSound);
    if (star) star->SetActive(true);
    co_await Engine::WaitForSeconds{kStarSeconds};
    if (onPlayDone) onPlayDone();
}

void GiftAnim::PlayAnim(std::function<void()> onPlayDone) {
    // Without a skeleton there is no drop, and onPlayDone is not called.
    if (!skeletonAnimation) return;
    StopListening();
    dropDone = skeletonAnimation->complete.Subscribe(
        [this, done = std::move(onPlayDone)](int track, const std::string& clip) {
            if (track != 0 || clip != kDrop) return;
            // Unsubscribing ends this listener: keep what it calls first.
            const std::function<void()> call = done;
            StopListening();
            if (call) call();
        });
    skeletonAnimation->SetAnimation(0, kDrop, false);
}

}  // namespace Game
