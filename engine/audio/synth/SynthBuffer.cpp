/*
 * Sets up the sample storage and decides where added sound lands: which frame, and how much on
 * each side.
 */
#include "engine/audio/synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Synth {

SynthBuffer::SynthBuffer(float seconds, bool loops)
    : frames_(std::max(1, FrameAt(seconds))),
      loops_(loops),
      samples_(static_cast<std::size_t>(frames_) * 2, 0.0f) {}

int SynthBuffer::Wrap(int frame) const {
    if (loops_) {
        if (frame >= 0 && frame < frames_) return frame;
        // The remainder of a negative frame is negative, hence the added length: with 100 frames,
        // -30 becomes 70.
        return ((frame % frames_) + frames_) % frames_;
    }
    return frame >= 0 && frame < frames_ ? frame : -1;
}

SynthBuffer::Placement SynthBuffer::Place(float pan) {
    // Maps the pan to 0..90 degrees; the centre gives both sides about 0.707.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    return {std::cos(angle), std::sin(angle)};
}

void SynthBuffer::AddStereo(int frame, float left, float right) {
    const int at = Wrap(frame);
    if (at < 0) return;
    Left(at) += left;
    Right(at) += right;
}

}  // namespace Engine::Synth
