/*
 * Composes a 32-beat synthesised loop and wraps it in an AudioClip. DefaultMusicTrack fills in the
 * clip's length, loop flag and room and hands it Compose as a callback, so no notes are written
 * until that is called. Compose walks the chord table bar by bar for pad, bass, mallet and shaker,
 * then lays the bell tune on top. Both parts count from the same beat length, which keeps them
 * together.
 */
#include "app/lib/DefaultMusic.h"

#include <array>

#include "engine/audio/synth/Instruments.h"

namespace Game::App {

namespace {

using namespace Engine::Synth;

constexpr float kBeat = 60.0f / 92.0f;  // a relaxed 92 beats per minute
constexpr int kBeatsPerBar = 4;
constexpr float kBar = kBeat * kBeatsPerBar;

// Eight bars in F major: Fmaj7 Dm7 Bbmaj7 C6 Fmaj7 Am7 Bbmaj7 Csus4.
struct Chord {
    // Pitches count in semitones: - 12 lowers a note by one octave, - 24 by two.
    float root;                  // bass note
    std::array<float, 4> tones;  // the pad's voicing
};
constexpr std::array<Chord, 8> kChords{{
    {Note::F3 - 12, {Note::F4, Note::A4, Note::C5, Note::E5}},
    {Note::D3 - 12, {Note::D4, Note::F4, Note::A4, Note::C5}},
    {Note::Bb3 - 24, {Note::D4, Note::F4, Note::A4, Note::Bb4}},
    {Note::C3 - 12, {Note::E4, Note::G4, Note::A4, Note::C5}},
    {Note::F3 - 12, {Note::F4, Note::A4, Note::C5, Note::E5}},
    {Note::A3 - 24, {Note::E4, Note::G4, Note::A4, Note::C5}},
    {Note::Bb3 - 24, {Note::D4, Note::F4, Note::A4, Note::Bb4}},
    {Note::C3 - 12, {Note::F4, Note::G4, Note::C5, Note::D5}},
}};

// The arpeggio walks the pad's voicing an octave up: up, then back down.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 2, 1};

// A sparse bell tune over the loop: (beat, note, beats it rings).
struct TuneNote {
    float beat, pitch, length;
};
constexpr std::array<TuneNote, 12> kTune{{
    {0, Note::A5, 2},
    {2, Note::C6, 2},
    {4, Note::D6, 3},
    {7, Note::C6, 1},
    {8, Note::Bb5, 2},
    {10, Note::A5, 2},
    {12, Note::G5, 4},
    {16, Note::A5, 2},
    {18, Note::C6, 2},
    {20, Note::E6, 4},
    {24, Note::D6, 2},
    {26, Note::C6, 6},
}};

void Compose(SynthBuffer& b) {
    for (size_t bar = 0; bar < kChords.size(); ++bar) {
        const Chord& chord = kChords[bar];
        const float start = kBar * static_cast<float>(bar);
        // Held 0.7 s past the bar line, so each chord overlaps the next one.
        for (float tone : chord.tones) Pad(b, {start, tone, kBar + 0.7f, 0.22f}, 0.6f, 0.9f);
        Bass(b, {start, chord.root, kBeat * 2.2f, 0.8f});
        // A fifth above the root, from beat 2.5 to 3.9: after the first note ends at 2.2 and
        // before the next bar.
        Bass(b, {start + kBeat * 2.5f, chord.root + 7, kBeat * 1.4f, 0.45f});
        for (size_t step = 0; step < kArpeggio.size(); ++step) {
            const float at = start + kBeat * 0.5f * static_cast<float>(step);
            const float pitch = chord.tones[static_cast<size_t>(kArpeggio[step])] + 12;
            Mallet(b,
                   {at, pitch, kBeat * 1.2f, step % 2 ? 0.22f : 0.3f, step % 2 ? 0.35f : -0.35f});
            // The last argument runs from 1 to 64, a different number for each hit.
            Shaker(b, at + kBeat * 0.25f, step % 2 ? 0.5f : 0.3f,
                   static_cast<std::uint32_t>(bar * 8 + step + 1));
        }
    }
    for (const TuneNote& n : kTune) {
        Bell(b, {n.beat * kBeat, n.pitch, n.length * kBeat + 0.4f, 0.45f, 0.1f});
    }
}

}  // namespace

Engine::AudioClip DefaultMusicTrack() {
    Engine::AudioClip track;
    track.name = "default_loop";
    // 8 bars of about 2.61 s make 20.9 s. The tune's last note starts at beat 26 for 6 beats, so
    // it too counts to beat 32.
    track.seconds = kBar * static_cast<float>(kChords.size());
    track.loops = true;
    track.compose = Compose;
    track.room = Room{0.28f, 0.82f, 0.4f};
    return track;
}

}  // namespace Game::App
