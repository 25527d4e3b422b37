/*
 * Hands `then` to the cover's GoIn; without a cover it runs before this returns, so it must not be
 * empty.
 */
#include "game/ingame/CloseCover.h"

#include "framework/scenes/SceneTransition.h"

namespace Game {

void CloseCoverThen(std::function<void()> then, bool showLoading) {
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoIn(std::move(then), showLoading);
    else
        then();
}

}  // namespace Game
