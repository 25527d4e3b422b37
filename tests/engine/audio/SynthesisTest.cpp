/*
 * Renders a short test piece to samples and checks the properties that playback relies on:
 * repeatable output, a common peak level, silent ends for one-shots and a smooth seam for loops.
 * Chord supplies the piece in both forms, and the sine oscillator is compared with the standard
 * library on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instruments.h"
#include "engine/audio/synth/Oscillators.h"

using namespace Engine;
using namespace Engine::Synth;

namespace {

AudioClip Chord(bool loops) {
    AudioClip clip;
    clip.name = "chord";
    clip.seconds = 1.0f;
    clip.loops = loops;
    clip.compose = [](SynthBuffer& b) {
        // The last note rings well past the end of the buffer.
        for (float at : {0.0f, 0.3f, 0.8f}) Bell(b, {at, Note::C6, 0.8f});
        Swoosh(b, {0.1f, 0.4f, 500, 3000, 1, -1, 1, 3});
    };
    clip.room = Room{};
    return clip;
}

float Peak(const Pcm& pcm) {
    float peak = 0;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The largest step between neighbouring frames, over both channels.
float LargestStep(const Pcm& pcm) {
    float largest = 0;
    // The two channels alternate in the sample list, so the same channel's previous value lies two
    // back and the first pair has none.
    for (size_t i = 2; i < pcm.samples.size(); ++i) {
        largest = std::max(largest, std::fabs(pcm.samples[i] - pcm.samples[i - 2]));
    }
    return largest;
}

TEST(Synthesis, SineIsCloseToTheLibrarys) {
    // The argument counts whole turns, not radians, so this covers three turns on each side of
    // zero, negative phases included.
    for (float c = -3.0f; c < 3.0f; c += 0.0013f) {
        ASSERT_NEAR(Sine(c), std::sin(6.2831853f * c), 1e-5f) << c;
    }
}

TEST(Synthesis, RendersTheSameSamplesEveryTimeAtTheCommonPeak) {
    const Pcm a = Chord(false).Render();
    const Pcm b = Chord(false).Render();
    EXPECT_EQ(a.samples, b.samples);
    // One second of sound is as many frames as the sample rate, although the last note would ring
    // longer.
    EXPECT_EQ(a.Frames(), static_cast<size_t>(Pcm::kSampleRate));
    EXPECT_NEAR(Peak(a), AudioClip::kPeak, 1e-6f);
}

TEST(Synthesis, OneShotsStartAndEndInSilence) {
    const Pcm pcm = Chord(false).Render();
    EXPECT_EQ(pcm.samples.front(), 0.0f);
    EXPECT_NEAR(pcm.samples.back(), 0.0f, 1e-6f);
}

TEST(Synthesis, LoopsWrapTheirTailSoTheSeamIsNoLouderThanAnyOtherStep) {
    const Pcm pcm = Chord(true).Render();
    const size_t n = pcm.samples.size();
    // The seam is the jump from the last frame back to the first, taken per channel: n - 2 to 0
    // and n - 1 to 1. LargestStep does not include it.
    const float seam = std::max(std::fabs(pcm.samples[0] - pcm.samples[n - 2]),
                                std::fabs(pcm.samples[1] - pcm.samples[n - 1]));
    EXPECT_LE(seam, LargestStep(pcm));
    // The note at 0.8 s rings over the seam, so the loop does not start in silence.
    EXPECT_GT(std::fabs(pcm.samples[0]) + std::fabs(pcm.samples[2000]), 1e-3f);
}

}  // namespace
