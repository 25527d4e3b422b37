/*
 * Synthesises notes and noise sample by sample and mixes them into a SynthBuffer. An instrument
 * turns its times into a start frame and a frame count, then loops over those frames, multiplying
 * an oscillator or filtered noise by an envelope and adding the result to what the buffer already
 * holds. Sparkle leaves this work to Bell, and Brush covers the whole buffer instead of a span.
 * Phases, decays, filters and noise generators live for one call, so calls share nothing but the
 * buffer.
 */
#include "engine/audio/synth/Instruments.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillators.h"

namespace Engine::Synth {

namespace {

int FrameCount(float seconds) {
    return SynthBuffer::FrameAt(seconds);
}
float TimeOf(int frame) {
    return static_cast<float>(frame) / kSampleRate;
}

// Brings any decaying sound smoothly to zero over the last part of its length.
float TailFade(float t, float length) {
    // Stays at 1 for the first 80% of the length, then follows a smoothstep down. With a length of
    // 1 s, t = 0.9 gives x = 0.5 and a factor of 0.5, and t = 1 gives 0.
    const float x = std::fmin(1.0f, (length - t) / (0.2f * length));
    return x <= 0 ? 0 : x * x * (3.0f - 2.0f * x);
}

// An exponential decay computed by one multiplication per sample.
class Decay {
public:
    // After the given number of seconds the level has fallen to 1/e, about 0.37. The time must be
    // above zero.
    explicit Decay(float seconds) : factor_(std::exp(-1.0f / (seconds * kSampleRate))) {}
    // Returns the level before lowering it, so the first call gives exactly 1. Time is counted in
    // calls, so call it once per frame.
    float Next() {
        const float now = level_;
        level_ *= factor_;
        return now;
    }

private:
    float factor_;
    float level_ = 1;
};

}  // namespace

void Bell(SynthBuffer& buffer, const Hit& hit) {
    struct Partial {
        float ratio, level;
    };
    static constexpr std::array<Partial, 5> kPartials{
        {{1.0f, 1.0f}, {2.0f, 0.22f}, {2.756f, 0.3f}, {5.404f, 0.1f}, {8.933f, 0.035f}}};
    const float base = Hz(hit.pitch);
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const int attack = FrameCount(0.002f);
    const auto place = SynthBuffer::Place(hit.pan);

    // Every partial carries its own phase, because most ratios are not whole numbers: a fractional
    // multiple of one shared phase would jump each time that phase wraps.
    struct Ringing {
        float hz, level;
        Phase phase;
        Decay decay;
    };
    std::vector<Ringing> partials;
    for (const Partial& p : kPartials) {
        const float hz = base * p.ratio;
        // E7 is near 2637 Hz, so its top partial would lie near 23.6 kHz and is left out; G7, near
        // 3136 Hz, loses its top two.
        if (hz > 15000.0f) continue;  // beyond hearing on most speakers, and near aliasing
        // The higher the ratio, the shorter the time constant: a 0.5 s hit gives the fundamental
        // 0.16 s but the partial at 8.933 only about 0.035 s.
        partials.push_back({hz, p.level, {}, Decay(hit.seconds * 0.32f / std::pow(p.ratio, 0.7f))});
    }
    for (int i = 0; i < n; ++i) {
        float v = 0;
        for (Ringing& r : partials) v += Sine(r.phase.Next(r.hz)) * r.level * r.decay.Next();
        // The decays begin at their full level, so the rise of the note has to come from this 2 ms
        // ramp.
        const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        // The partial levels add up to 1.655, so the factor 0.5 keeps a hit of gain 1 below 0.83.
        buffer.Add(start + i, v * rise * TailFade(TimeOf(i), hit.seconds) * hit.gain * 0.5f, place);
    }
}

void Mallet(SynthBuffer& buffer, const Hit& hit) {
    const float hz = Hz(hit.pitch);
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    Phase carrier, modulator, under;
    // The modulation dies with a time constant of 35 ms whatever the length of the note, so a long
    // note soon becomes a plain sine over its fading lower octave.
    Decay brightness(0.035f);
    Decay body(0.15f);
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        const float index = 0.25f * brightness.Next();  // in cycles of phase deviation
        const float c = carrier.Next(hz);
        // The modulator runs at four times the pitch, so its sidebands fall on whole multiples of
        // hz and the note keeps its pitch. The modulated phase can leave 0..1, which Sine allows
        // because it reduces its argument to one cycle.
        const float v = Sine(c + index * Sine(modulator.Next(hz * 4.0f))) * 0.8f +
                        Sine(under.Next(hz * 0.5f)) * 0.15f * body.Next();
        buffer.Add(start + i,
                   v * Strike(t, 0.0015f, hit.seconds * 0.22f) * TailFade(t, hit.seconds) *
                       hit.gain * 0.6f,
                   place);
    }
}

void Tone(SynthBuffer& buffer, const Hit& hit, float attack, float release) {
    const float hz = Hz(hit.pitch);
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    Phase phase;
    for (int i = 0; i < n; ++i) {
        const float p = phase.Next(hz);
        // One phase can serve all three harmonics because their multiples are whole: when p wraps
        // by 1, 2p and 3p move by 2 and 3 full cycles and the wave stays continuous.
        const float v = Sine(p) + 0.15f * Sine(2.0f * p) + 0.05f * Sine(3.0f * p);
        buffer.Add(start + i, v * Swell(TimeOf(i), hit.seconds, attack, release) * hit.gain * 0.5f,
                   place);
    }
}

void Glide(SynthBuffer& buffer, const Hit& hit, float toPitch, float vibrato) {
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    Phase phase, wobble;
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        const float x = t / hit.seconds;
        const float bend = x * x * (3.0f - 2.0f * x);
        // The slide runs over note numbers rather than hertz, so equal steps sound equally large:
        // from 72 to 84 the midpoint is 78, about 740 Hz. The vibrato swings 5.5 times a second
        // and grows in over the first 0.15 s, so the note starts on its own pitch.
        const float pitch = hit.pitch + (toPitch - hit.pitch) * bend +
                            vibrato * Sine(wobble.Next(5.5f)) * std::fmin(1.0f, t / 0.15f);
        const float p = phase.Next(Hz(pitch));
        const float v = Sine(p) + 0.25f * Sine(2.0f * p) + 0.08f * Sine(3.0f * p);
        buffer.Add(start + i, v * Swell(t, hit.seconds, 0.02f, 0.1f) * hit.gain * 0.45f, place);
    }
}

void Pop(SynthBuffer& buffer, const Hit& hit, float toPitch) {
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    const float sweep = hit.seconds * 0.6f;
    Phase phase;
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        // The pitch arrives after 60% of the length and then holds. The square root puts most of
        // the movement at the start: a quarter of the way through the sweep, half of the interval
        // is already covered.
        const float x = std::fmin(1.0f, t / sweep);
        const float p = phase.Next(Hz(hit.pitch + (toPitch - hit.pitch) * std::sqrt(x)));
        const float v = (Sine(p) + 0.1f * Sine(2.0f * p)) * Strike(t, 0.001f, hit.seconds * 0.28f) *
                        TailFade(t, hit.seconds);
        buffer.Add(start + i, v * hit.gain * 0.6f, place);
    }
}

void Swoosh(SynthBuffer& buffer, const Sweep& sweep) {
    const int start = SynthBuffer::FrameAt(sweep.at);
    const int n = FrameCount(sweep.seconds);
    Noise noise(sweep.seed);
    StateVariableFilter filter(sweep.fromHz, 1.4f);
    // The centre moves by equal ratios in equal times, so 600 to 3000 Hz passes about 1342 Hz
    // halfway. Both frequencies must be above zero for this.
    const float ratio = sweep.toHz / sweep.fromHz;
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        const float x = t / sweep.seconds;
        // Retuning every 32 samples is smooth to the ear and spares the pow.
        if (i % 32 == 0) filter.Set(sweep.fromHz * std::pow(ratio, x), 1.4f);
        const float v = filter.Process(noise.Next()).band * Hump(t, sweep.seconds, 0.55f);
        // The pan changes with each frame, so the placement is worked out per sample here instead
        // of once before the loop.
        buffer.Add(start + i, v * sweep.gain * 0.9f,
                   sweep.panFrom + (sweep.panTo - sweep.panFrom) * x);
    }
}

void Sparkle(SynthBuffer& buffer, float at, float seconds, int count, float gain,
             std::uint32_t seed) {
    static constexpr std::array<float, 7> kPitches{Note::E6, Note::G6, Note::A6, Note::C7,
                                                   Note::D7, Note::E7, Note::G7};
    // One generator supplies every random choice in a fixed order, five draws per ping. Adding,
    // removing or reordering a draw changes the sound that a given seed produces.
    Noise dice(seed);
    for (int k = 0; k < count; ++k) {
        Hit ping;
        // Pings begin within the first three quarters of the span, which leaves the late ones room
        // to ring.
        ping.at = at + dice.Unit() * seconds * 0.75f;
        // Unit can return exactly 1, so the factor stays just under 7: the largest index is then
        // 6, the last pitch.
        ping.pitch = kPitches[static_cast<size_t>(dice.Unit() * 6.999f)];
        ping.seconds = 0.12f + dice.Unit() * 0.2f;
        ping.gain = gain * (0.25f + 0.3f * dice.Unit());
        ping.pan = dice.Next() * 0.8f;
        Bell(buffer, ping);
    }
}

void Click(SynthBuffer& buffer, float at, float gain, float brightnessHz, std::uint32_t seed) {
    const int start = SynthBuffer::FrameAt(at);
    const float length = 0.012f;
    const int n = FrameCount(length);
    Noise noise(seed);
    // The filter limits its centre to a sixth of the sample rate, so a brightness above that makes
    // the tick no brighter.
    StateVariableFilter filter(brightnessHz, 2.0f);
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        const float v =
            filter.Process(noise.Next()).band * Strike(t, 0.0005f, 0.0018f) * TailFade(t, length);
        buffer.Add(start + i, v * gain * 1.5f, 0);
    }
}

void Brush(SynthBuffer& buffer, float strokesPerSecond, float gain, std::uint32_t seed) {
    // A 1.5 s buffer at 3.3 strokes per second would hold 4.95 strokes; this makes it 5, and the
    // rate becomes 3.33. There is at least one stroke, however slow the request.
    const float strokes = std::fmax(1.0f, std::round(strokesPerSecond * buffer.Seconds()));
    const float rate = strokes / buffer.Seconds();
    Noise noise(seed);
    StateVariableFilter bristles(2600.0f, 0.9f);
    OnePoleLowPass soften(5000.0f);
    Phase stroke, sway;
    for (int i = 0; i < buffer.Frames(); ++i) {
        // The squared sine peaks twice per cycle, so half the stroke rate gives one swell per
        // stroke. An odd number of strokes ends on a half cycle, which still joins up because
        // squaring removes the sign.
        const float s = Sine(stroke.Next(rate * 0.5f));
        const float level = 0.35f + 0.65f * s * s;
        const float v = soften.Process(bristles.Process(noise.Next()).band);
        // One slow sway from side to side over the buffer, so a loop repeats seamlessly.
        buffer.Add(i, v * level * gain * 0.8f, 0.15f * Sine(sway.Next(1.0f / buffer.Seconds())));
    }
}

void Pad(SynthBuffer& buffer, const Hit& hit, float attack, float release) {
    const float hz = Hz(hit.pitch);
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    Phase low, high;
    OnePoleLowPass soften(1600.0f);
    for (int i = 0; i < n; ++i) {
        // The two voices drift against each other and beat at 0.8% of the pitch: at 440 Hz they
        // sound at 438.24 and 441.76 Hz, about 3.5 beats a second.
        const float v = soften.Process(
            (Triangle(low.Next(hz * 0.996f)) + Triangle(high.Next(hz * 1.004f))) * 0.5f);
        buffer.Add(start + i, v * Swell(TimeOf(i), hit.seconds, attack, release) * hit.gain * 0.4f,
                   place);
    }
}

void Bass(SynthBuffer& buffer, const Hit& hit) {
    const float hz = Hz(hit.pitch);
    const int start = SynthBuffer::FrameAt(hit.at);
    const int n = FrameCount(hit.seconds);
    const auto place = SynthBuffer::Place(hit.pan);
    Phase phase;
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        const float p = phase.Next(hz);
        const float v = Sine(p) + 0.25f * Sine(2.0f * p);
        // The slow decay still leaves about 11% of the level at the end of the note, so TailFade
        // is what prevents an audible cut.
        buffer.Add(
            start + i,
            v * Strike(t, 0.008f, hit.seconds * 0.45f) * TailFade(t, hit.seconds) * hit.gain * 0.5f,
            place);
    }
}

void Shaker(SynthBuffer& buffer, float at, float gain, std::uint32_t seed) {
    const int start = SynthBuffer::FrameAt(at);
    const float length = 0.07f;
    const int n = FrameCount(length);
    Noise noise(seed);
    StateVariableFilter filter(6500.0f, 0.7f);
    for (int i = 0; i < n; ++i) {
        const float t = TimeOf(i);
        // The high output keeps the hiss above the centre frequency and drops the body of the
        // noise, unlike the band output used for Click and Swoosh.
        const float v =
            filter.Process(noise.Next()).high * Strike(t, 0.004f, 0.018f) * TailFade(t, length);
        buffer.Add(start + i, v * gain * 0.3f, 0.3f);
    }
}

}  // namespace Engine::Synth
