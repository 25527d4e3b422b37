#pragma once
// One sound as the audio system knows it: a name, a length and the recipe that
// synthesises it. The samples are made only when a backend that plays them asks
// (Render), so a silent run never pays for them. Every clip is rendered to the same
// peak level; how loud it plays is the business of its sound group.
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/Pcm.h"
#include "engine/audio/synth/Room.h"
#include "engine/audio/synth/SynthBuffer.h"

namespace Engine {

struct AudioClip {
    static constexpr float kPeak = 0.8f;

    std::string name;
    float seconds = 0.5f;
    // Made to repeat seamlessly: what rings past its end sounds at its start.
    bool loops = false;
    std::function<void(Synth::SynthBuffer&)> compose;
    // The room the sound is heard in, if any.
    std::optional<Synth::Room> room;

    // Deterministic: the same clip renders the same samples on every run.
    Pcm Render() const;
};

}  // namespace Engine
