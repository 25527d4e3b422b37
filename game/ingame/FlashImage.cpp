/*
 * Plays the flash as one stored sequence of 0.2 + 0.1 + 0.2 = 0.5 seconds, or nothing without an
 * image.
 */
#include "game/ingame/FlashImage.h"

#include "engine/ui/UITweens.h"

namespace Game {

void FlashImage::DoFlash() {
    sequence.Kill();
    if (!bg) return;
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOColor(*bg, {1, 1, 1, 1}, kRiseSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Engine::DOColor(*bg, {1, 1, 1, 0}, kFallSeconds));
}

}  // namespace Game
