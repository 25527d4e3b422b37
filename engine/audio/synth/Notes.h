#pragma once
// Pitches as MIDI note numbers (60 = middle C, 69 = A 440 Hz); fractions bend the pitch.
#include <cmath>

namespace Engine::Synth {

inline float Hz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

// Note numbers the sound designs read by name.
namespace Note {
inline constexpr float C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, Bb3 = 58, B3 = 59;
inline constexpr float C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, B4 = 71;
inline constexpr float C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, Bb5 = 82, B5 = 83;
inline constexpr float C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95;
inline constexpr float C7 = 96, D7 = 98, E7 = 100, G7 = 103;
}  // namespace Note

}  // namespace Engine::Synth
