#pragma once
// A small room around a finished mix (a few feedback combs into all-pass diffusers per
// side, in the manner of the classic Schroeder reverberator). On a looping buffer the
// room runs over the loop twice and keeps the second pass, so the reverb tail of the
// loop's end is already ringing when the loop starts again.
#include "engine/audio/synth/SynthBuffer.h"

namespace Engine::Synth {

struct Room {
    float wet = 0.2f;       // level of the reverberation added to the dry sound
    float decay = 0.78f;    // comb feedback: how long the room rings (below 1)
    float damping = 0.35f;  // how quickly highs die in the tail (0..1)
};

void AddRoom(SynthBuffer& buffer, const Room& room);

}  // namespace Engine::Synth
