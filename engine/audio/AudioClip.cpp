#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

// The first and last few milliseconds of a one-shot ramp from and to silence, so a
// sound cut at its length never clicks.
void SoftenEdges(Synth::SynthBuffer& buffer) {
    const int ramp = std::min(buffer.Frames() / 4, Synth::SynthBuffer::FrameAt(0.004f));
    for (int i = 0; i < ramp; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(ramp);
        const int end = buffer.Frames() - 1 - i;
        buffer.Left(i) *= g;
        buffer.Right(i) *= g;
        buffer.Left(end) *= g;
        buffer.Right(end) *= g;
    }
}

}  // namespace

Pcm AudioClip::Render() const {
    Synth::SynthBuffer buffer(seconds, loops);
    if (compose) compose(buffer);
    if (room) Synth::AddRoom(buffer, *room);
    if (!loops) SoftenEdges(buffer);
    Normalise(buffer.Samples(), kPeak);
    return buffer.TakePcm();
}

}  // namespace Engine
