#pragma once
// The canvas a synthesised sound is mixed on: stereo floats of a fixed length. A looping
// buffer wraps what is added past its end around to its start, so a note that rings
// over the loop point carries on seamlessly when the loop restarts; a one-shot buffer
// drops it.
#include <cstddef>
#include <vector>

#include "engine/audio/Pcm.h"

namespace Engine::Synth {

inline constexpr float kSampleRate = static_cast<float>(Pcm::kSampleRate);

class SynthBuffer {
public:
    SynthBuffer(float seconds, bool loops);

    int Frames() const { return frames_; }
    float Seconds() const { return static_cast<float>(frames_) / kSampleRate; }
    bool Loops() const { return loops_; }
    static int FrameAt(float seconds) { return static_cast<int>(seconds * kSampleRate + 0.5f); }

    // Where a mono sound sits: pan -1 left, 0 centre, 1 right, at equal power.
    struct Placement {
        float left, right;
    };
    static Placement Place(float pan);

    void Add(int frame, float value, Placement at) {
        AddStereo(frame, value * at.left, value * at.right);
    }
    void Add(int frame, float value, float pan) { Add(frame, value, Place(pan)); }
    void AddStereo(int frame, float left, float right);

    float& Left(int frame) { return samples_[static_cast<std::size_t>(frame) * 2]; }
    float& Right(int frame) { return samples_[static_cast<std::size_t>(frame) * 2 + 1]; }

    std::vector<float>& Samples() { return samples_; }
    Pcm TakePcm() { return Pcm{std::move(samples_)}; }

private:
    // The buffer frame for frame, or -1 when it falls outside a one-shot buffer.
    int Wrap(int frame) const;

    int frames_;
    bool loops_;
    std::vector<float> samples_;
};

}  // namespace Engine::Synth
