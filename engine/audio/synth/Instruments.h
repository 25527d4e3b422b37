#pragma once
// The instruments every sound of the game is made from. Each one adds a single event to
// a buffer; a sound design is a short list of these calls. All of them start and end at
// silence, so a sound never clicks.
#include <cstdint>

#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/SynthBuffer.h"

namespace Engine::Synth {

// One struck or held note.
struct Hit {
    float at = 0;            // seconds into the buffer
    float pitch = Note::C5;  // MIDI note number
    float seconds = 0.5f;    // how long it sounds
    float gain = 1;
    float pan = 0;  // -1 left .. 1 right
};

// A band of filtered noise moving between two centre frequencies.
struct Sweep {
    float at = 0;
    float seconds = 0.3f;
    float fromHz = 600;
    float toHz = 3000;
    float gain = 1;
    float panFrom = 0;
    float panTo = 0;
    std::uint32_t seed = 1;
};

// A glassy chime: the inharmonic partials of a free metal bar, highs dying first.
void Bell(SynthBuffer& buffer, const Hit& hit);
// A soft wooden mallet (two-operator FM whose brightness falls away quickly).
void Mallet(SynthBuffer& buffer, const Hit& hit);
// A round, nearly pure tone that swells in and out.
void Tone(SynthBuffer& buffer, const Hit& hit, float attack, float release);
// A tone that slides from hit.pitch to toPitch, with an optional vibrato (semitones).
void Glide(SynthBuffer& buffer, const Hit& hit, float toPitch, float vibrato);
// A droplet: a sine swept quickly from hit.pitch to toPitch; rising, it is a bubble.
void Pop(SynthBuffer& buffer, const Hit& hit, float toPitch);
// Air moving past: band-passed noise swelling and fading as its band moves.
void Swoosh(SynthBuffer& buffer, const Sweep& sweep);
// A scatter of tiny high chimes across the given span.
void Sparkle(SynthBuffer& buffer, float at, float seconds, int count, float gain,
             std::uint32_t seed);
// A dry tick, bright or dull.
void Click(SynthBuffer& buffer, float at, float gain, float brightnessHz, std::uint32_t seed);
// A soft bristle stroke that fills the whole buffer, at the given strokes per second
// (rounded so that a looping buffer holds whole strokes).
void Brush(SynthBuffer& buffer, float strokesPerSecond, float gain, std::uint32_t seed);
// A warm sustained voice of a chord (detuned triangles, softened).
void Pad(SynthBuffer& buffer, const Hit& hit, float attack, float release);
// A rounded plucked bass note.
void Bass(SynthBuffer& buffer, const Hit& hit);
// A faint shaker tick for the rhythm.
void Shaker(SynthBuffer& buffer, float at, float gain, std::uint32_t seed);

}  // namespace Engine::Synth
