/*
 * Renders the game's sound bank to samples and measures them, so no sound device is needed. Each
 * played name must lead to a group whose clips are short, finite and audible, and clips of
 * different groups must not sound alike. For that, Mono folds the channels together, Fingerprint
 * turns the result into band magnitudes and Likeness compares two of those. The remaining tests
 * check the looping brush stroke and the music's seam. One bank, built once, serves the whole
 * suite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/lib/GameSounds.h"

using Engine::Pcm;

namespace {

// Every sound name the game plays: the audio facade's table (with the numbered
// families spelled out) and the names its scenes pass as plain strings.
const std::vector<std::string> kPlayedNames = {"button_select",
                                               "button",
                                               "camera",
                                               "correct_0",
                                               "correct_1",
                                               "correct_2",
                                               "finish_all",
                                               "finish_one",
                                               "select",
                                               "select_item",
                                               "wrong",
                                               "board_fly_1",
                                               "board_fly_2",
                                               "board_fly_3",
                                               "board_fly_4",
                                               "board_fly_5",
                                               "board_fly_6",
                                               "fly",
                                               "draw_nail",
                                               "popup_hide",
                                               "popup_show",
                                               "slider_down",
                                               "slider_up",
                                               "move_01",
                                               "bubble_effect_02",
                                               "open_popup_gift",
                                               "spawn_fly_item",
                                               "spawn_fly_item2",
                                               "ui_menu_button_confirm_02",
                                               "nail_in",
                                               "nail_out",
                                               "level_start",
                                               "finish_level",
                                               "slider",
                                               "close_loading",
                                               "yoohoo",
                                               "bubble_effect_04",
                                               "bonus_01",
                                               "create_01"};

// Samples are interleaved, so frame i has its two channels at 2i and 2i + 1. They are added and
// not averaged; the doubled scale cancels out in Likeness.
std::vector<float> Mono(const Pcm& pcm) {
    std::vector<float> mono(pcm.Frames());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = pcm.samples[2 * i] + pcm.samples[2 * i + 1];
    return mono;
}

// A loudness-free fingerprint of a sound: its magnitude spectrum in coarse bands, over
// each quarter of its length in turn (so a rising and a falling sweep differ).
std::vector<double> Fingerprint(const std::vector<float>& mono) {
    constexpr int kSlices = 4;
    constexpr int kBands = 32;
    std::vector<double> print;
    // Whole division leaves out up to three samples at the very end, which keeps the four slices
    // equally long.
    const size_t slice = mono.size() / kSlices;
    for (int part = 0; part < kSlices; ++part) {
        // Goertzel energy at log-spaced frequencies from 100 Hz to 12 kHz.
        for (int b = 0; b < kBands; ++b) {
            // The bands are spaced by a constant ratio of about 1.17: band 0 lies at 100 Hz and
            // band 31 at 100 * 120 = 12000 Hz.
            const double hz = 100.0 * std::pow(120.0, b / double(kBands - 1));
            const double coefficient = 2 * std::cos(2 * M_PI * hz / Pcm::kSampleRate);
            // The filter's memory starts from zero for each band and slice, so nothing rings over
            // from the one before.
            double s1 = 0, s2 = 0;
            for (size_t i = part * slice; i < (part + 1) * slice; ++i) {
                // Each step feeds the last two outputs back in, a resonator tuned to hz: input
                // near that frequency builds up, the rest largely cancels.
                const double s = mono[i] + coefficient * s1 - s2;
                s2 = s1;
                s1 = s;
            }
            // The expression is the squared magnitude at hz. Rounding can push a near-zero result
            // below zero, and the clamp keeps the square root from giving NaN.
            print.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)));
        }
    }
    // Four slices of 32 bands give 128 values whatever the sound's length, so any two fingerprints
    // can be compared entry by entry.
    return print;
}

// The cosine of the angle between two fingerprints: 1 for the same tone.
double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
    // Both vectors must have the same length, as only a's size bounds the loop.
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Dividing by both lengths removes loudness. Magnitudes are never negative, so the result runs
    // from 0 to 1: {1, 0} against {1, 1} gives about 0.71.
    return ab / std::sqrt(aa * bb);
}

class GameSoundsTest : public ::testing::Test {
protected:
    // The bank is made once for the suite and only read by the tests, so they share it without
    // affecting each other.
    static void SetUpTestSuite() { bank_ = new Engine::SoundBank(Game::App::GameSoundBank()); }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    // Returns a pointer into the shared bank, valid until the suite is torn down, or null when no
    // group has that name.
    static const Engine::SoundGroup* Find(const std::string& name) {
        for (const auto& g : bank_->groups) {
            if (g.name == name) return &g;
        }
        return nullptr;
    }
    static Engine::SoundBank* bank_;
};
Engine::SoundBank* GameSoundsTest::bank_ = nullptr;

TEST_F(GameSoundsTest, EveryPlayedNameHasOneDistinctShortSound) {
    struct Heard {
        std::string group;
        std::vector<double> print;
        float seconds;
    };
    std::map<std::string, Heard> heard;  // by clip
    for (const std::string& name : kPlayedNames) {
        const Engine::SoundGroup* group = Find(name);
        // Ends the test at the first unknown name, because the lines below dereference the group.
        ASSERT_NE(group, nullptr) << name;
        EXPECT_GT(group->volume, 0.2f) << name;
        for (const Engine::AudioClip& clip : group->variations) {
            const Pcm pcm = clip.Render();
            EXPECT_LE(pcm.Seconds(), 2.0f) << clip.name;
            double energy = 0;
            for (float s : pcm.samples) {
                // One NaN or infinite sample would spoil the energy sum and the fingerprint, so
                // the test stops at once.
                ASSERT_TRUE(std::isfinite(s)) << clip.name;
                energy += double(s) * s;
            }
            // This is the root mean square over both channels: a steady level of 0.05 would just
            // miss the limit.
            EXPECT_GT(std::sqrt(energy / pcm.samples.size()), 0.05)
                << clip.name << " is nearly silent";
            heard[clip.name] = {name, Fingerprint(Mono(pcm)), pcm.Seconds()};
        }
    }
    // Variations of one group may be alike; sounds of different names may not. A pair
    // with near-identical tone must at least differ clearly in length.
    for (auto a = heard.begin(); a != heard.end(); ++a) {
        // Starting after a meets each pair once and never compares a clip with itself.
        for (auto b = std::next(a); b != heard.end(); ++b) {
            if (a->second.group == b->second.group) continue;
            const double tone = Likeness(a->second.print, b->second.print);
            // Shorter over longer, so 1 for equal lengths and less the more they differ.
            const float lengths = std::min(a->second.seconds, b->second.seconds) /
                                  std::max(a->second.seconds, b->second.seconds);
            // A tone likeness of 0.98 passes when one sound lasts 0.5 s and the other 1 s, as the
            // product is 0.49; with nearly equal lengths, 0.95 * 0.96 = 0.912 fails.
            EXPECT_LT(tone * lengths, 0.9) << a->first << " and " << b->first << " sound alike";
        }
    }
}

TEST_F(GameSoundsTest, TheBrushStrokeHoldsUntilStopped) {
    const Engine::SoundGroup* brush = Find("draw_nail");
    ASSERT_NE(brush, nullptr);
    // The group and its clip each carry a loop flag, and both must be set.
    EXPECT_TRUE(brush->loops);
    EXPECT_TRUE(brush->variations.at(0).loops);
}

TEST_F(GameSoundsTest, DefaultMusicIsAGentleSeamlessLoop) {
    ASSERT_EQ(bank_->playlists.size(), 1u);
    const Engine::Playlist& music = bank_->playlists[0];
    EXPECT_EQ(music.name, "default");
    ASSERT_EQ(music.tracks.size(), 1u);
    const Engine::AudioClip& track = music.tracks[0];
    EXPECT_TRUE(track.loops);
    EXPECT_GE(track.seconds, 15.0f);
    const Pcm pcm = track.Render();
    float largestStep = 0;
    // Two samples back is the previous one of the same channel, so the loop starts at 2 and never
    // compares left with right.
    for (size_t i = 2; i < pcm.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(pcm.samples[i] - pcm.samples[i - 2]));
    }
    const size_t n = pcm.samples.size();
    // At the seam the last frame, at n - 2 and n - 1, is followed by the first. The jump in each
    // channel may be no larger than the largest step inside the track, so the loop point does not
    // stand out as a click.
    EXPECT_LE(std::fabs(pcm.samples[0] - pcm.samples[n - 2]), largestStep);
    EXPECT_LE(std::fabs(pcm.samples[1] - pcm.samples[n - 1]), largestStep);
    // Background music sits under the effects.
    EXPECT_LE(music.volume, 0.6f);
}

}  // namespace
