/*
 * Adds a stereo reverberation on top of what a buffer already holds. Each frame is averaged to
 * mono and fed to two Sides, where four combs run in parallel and their sum passes through two
 * all-passes in series. Only sound mixed in before AddRoom is called gets an echo.
 */
#include "engine/audio/synth/Room.h"

#include <vector>

namespace Engine::Synth {

namespace {

// A delay line that feeds its output back through a low-pass, so every trip round loses more of
// the highs. With feedback 0.78, the lows are down to about 0.47 after three trips.
class Comb {
public:
    Comb(int length, float feedback, float damping)
        : line_(static_cast<size_t>(length), 0.0f), feedback_(feedback), damping_(damping) {}
    float Process(float x) {
        const float out = line_[at_];
        held_ = out * (1.0f - damping_) + held_ * damping_;
        line_[at_] = x + held_ * feedback_;
        if (++at_ == line_.size()) at_ = 0;
        return out;
    }

private:
    std::vector<float> line_;
    float feedback_, damping_;
    float held_ = 0;
    size_t at_ = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : line_(static_cast<size_t>(length), 0.0f) {}
    float Process(float x) {
        const float delayed = line_[at_];
        // A single input of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one line
        // length apart.
        line_[at_] = x + delayed * 0.5f;
        if (++at_ == line_.size()) at_ = 0;
        return delayed - x;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
};

// One side of the room; the right side uses slightly longer lines for width.
class Side {
public:
    Side(int spread, const Room& room) {
        for (int length : {1116, 1188, 1277, 1356})
            combs_.emplace_back(length + spread, room.decay, room.damping);
        for (int length : {556, 441}) allPasses_.emplace_back(length + spread);
    }
    float Process(float x) {
        float sum = 0;
        for (Comb& c : combs_) sum += c.Process(x);
        for (AllPass& a : allPasses_) sum = a.Process(sum);
        return sum * 0.25f;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

}  // namespace

void AddRoom(SynthBuffer& buffer, const Room& room) {
    const std::vector<float> dry = buffer.Samples();
    Side left(0, room);
    Side right(23, room);
    const int passes = buffer.Loops() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool keep = pass == passes - 1;
        for (int i = 0; i < buffer.Frames(); ++i) {
            const float in =
                (dry[static_cast<size_t>(i) * 2] + dry[static_cast<size_t>(i) * 2 + 1]) * 0.5f;
            // Both sides must also run in the pass that is not kept, since that is what fills
            // their delay lines.
            const float l = left.Process(in);
            const float r = right.Process(in);
            if (keep) buffer.AddStereo(i, l * room.wet, r * room.wet);
        }
    }
}

}  // namespace Engine::Synth
