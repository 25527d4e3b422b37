/*
 * Builds the sound bank out of small composing functions, each of which writes one effect into a
 * SynthBuffer. Nothing is synthesised while the bank is built: Clip stores the function in the
 * clip, with its length and room, for whoever renders it later. One wraps a single clip in a group
 * of the same name, Group takes several variations, and GameSoundBank collects the groups and adds
 * the music. A sound's length is given apart from its notes, so the two have to be changed
 * together.
 */
#include "app/lib/GameSounds.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/lib/DefaultMusic.h"
#include "engine/audio/synth/Instruments.h"
#include "framework/audio/LAudioManager.h"

namespace Game::App {

namespace {

using Engine::AudioClip;
using Engine::SoundGroup;
using Names = LFramework::LAudioManager;
using namespace Engine::Synth;
using Compose = std::function<void(SynthBuffer&)>;

// The last argument sets only the first value of the room, 0.14 unless given; the other two are
// the same for each clip made here, so the effects share one acoustic.
AudioClip Clip(std::string name, float seconds, Compose compose, float wet = 0.14f) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.seconds = seconds;
    clip.compose = std::move(compose);
    clip.room = Room{wet, 0.74f, 0.4f};
    return clip;
}

// Volume belongs to the group, so variations of one sound share it and differ only in their clips.
SoundGroup Group(std::string_view name, float volume, std::vector<AudioClip> variations) {
    return SoundGroup{std::string(name), volume, false, std::move(variations)};
}

// A single-variation group whose clip shares the group's name.
SoundGroup One(std::string_view name, float volume, float seconds, Compose compose) {
    // The clip's length is passed on from the caller. It should reach past the last note:
    // ButtonSelect's second note starts at 0.06 and lasts 0.22, ending at 0.28, and its group asks
    // for 0.32 seconds.
    AudioClip clip = Clip(std::string(name), seconds, std::move(compose));
    return Group(name, volume, {std::move(clip)});
}

// ---- taps and clicks -------------------------------------------------------

AudioClip ButtonClick(std::string name, float detune, std::uint32_t seed) {
    // Captured by value, because the function runs after ButtonClick has returned and its
    // parameters are gone. The detune and the seed are what tell one variation from another.
    return Clip(std::move(name), 0.18f, [=](SynthBuffer& b) {
        Click(b, 0, 0.5f, 3500, seed);
        Mallet(b, {0, Note::E6 + detune, 0.16f, 0.9f});
    });
}

void ButtonSelect(SynthBuffer& b) {
    Mallet(b, {0, Note::G5, 0.15f});
    Mallet(b, {0.06f, Note::C6, 0.22f});
}

void Select(SynthBuffer& b) {
    Pop(b, {0, Note::A5, 0.14f}, Note::E6);
}

void SelectItem(SynthBuffer& b) {
    Mallet(b, {0, Note::C6, 0.2f});
    Sparkle(b, 0.03f, 0.2f, 3, 0.4f, 101);
}

void Confirm(SynthBuffer& b) {
    Mallet(b, {0, Note::C6, 0.2f});
    Bell(b, {0.08f, Note::G6, 0.35f});
}

void SliderTick(SynthBuffer& b) {
    Click(b, 0, 0.6f, 3000, 102);
    Mallet(b, {0, Note::C7, 0.06f, 0.4f});
}

// ---- praise --------------------------------------------------------------

void CorrectRising(SynthBuffer& b, float a, float c, float e, std::uint32_t seed) {
    // Three bells start 0.07 apart, the second and third set to opposite sides by -0.2 and 0.2.
    // Callers choose the chord, so the same shape serves two sounds at different heights.
    Bell(b, {0, a, 0.5f});
    Bell(b, {0.07f, c, 0.5f, 0.9f, -0.2f});
    Bell(b, {0.14f, e, 0.55f, 0.9f, 0.2f});
    Sparkle(b, 0.1f, 0.35f, 4, 0.5f, seed);
}

void CorrectMallets(SynthBuffer& b) {
    const std::array<float, 4> run{Note::G5, Note::C6, Note::E6, Note::G6};
    // The mallets start at 0, 0.05, 0.1 and 0.15, so the bell below joins the last of them on the
    // same G6. Changing the spacing means moving the bell as well.
    for (size_t i = 0; i < run.size(); ++i) {
        Mallet(b, {0.05f * static_cast<float>(i), run[i], 0.25f, 0.8f});
    }
    Bell(b, {0.15f, Note::G6, 0.5f, 0.7f});
}

void FinishOne(SynthBuffer& b) {
    Bell(b, {0, Note::G5, 0.5f});
    Bell(b, {0.1f, Note::C6, 0.75f});
    Sparkle(b, 0.1f, 0.6f, 6, 0.55f, 111);
}

void FinishAll(SynthBuffer& b) {
    for (float p : {Note::C5, Note::E5, Note::G5}) Pad(b, {0.15f, p, 1.3f, 0.35f}, 0.2f, 0.6f);
    const std::array<float, 6> run{Note::C5, Note::E5, Note::G5, Note::C6, Note::E6, Note::G6};
    // The start and the last value both follow i: the first bell has 0 and -0.5, the sixth has 0.4
    // and -0.5 + 1.0 = 0.5. The closing C7 at 0.5 comes one slightly longer step after the run.
    for (size_t i = 0; i < run.size(); ++i) {
        Bell(b, {0.08f * static_cast<float>(i), run[i], 0.6f, 0.8f,
                 -0.5f + 0.2f * static_cast<float>(i)});
    }
    Bell(b, {0.5f, Note::C7, 1.0f});
    Sparkle(b, 0.4f, 1.0f, 10, 0.6f, 112);
}

void LevelStart(SynthBuffer& b) {
    const std::array<float, 4> run{Note::C5, Note::E5, Note::G5, Note::C6};
    // The run's last note starts at 0.3, exactly where the bell and the sparkle below come in.
    for (size_t i = 0; i < run.size(); ++i) Mallet(b, {0.1f * static_cast<float>(i), run[i], 0.3f});
    Bell(b, {0.3f, Note::E6, 0.65f});
    Sparkle(b, 0.3f, 0.5f, 5, 0.5f, 113);
}

void FinishLevel(SynthBuffer& b) {
    const std::array<float, 4> run{Note::G4, Note::C5, Note::E5, Note::G5};
    // Steps of 0.09 put the run at 0, 0.09, 0.18 and 0.27. The bells below keep to the same grid,
    // at 0.36 and 0.45, so a new tempo has to be applied to them by hand.
    for (size_t i = 0; i < run.size(); ++i)
        Mallet(b, {0.09f * static_cast<float>(i), run[i], 0.3f});
    for (float p : {Note::C4, Note::E4, Note::G4, Note::C5})
        Pad(b, {0.3f, p, 1.4f, 0.3f}, 0.15f, 0.7f);
    Bell(b, {0.36f, Note::C6, 1.2f});
    Bell(b, {0.36f, Note::E6, 1.1f, 0.7f, -0.3f});
    Bell(b, {0.45f, Note::G6, 1.1f, 0.7f, 0.3f});
    Sparkle(b, 0.4f, 1.2f, 14, 0.6f, 114);
}

void Bonus(SynthBuffer& b) {
    Bell(b, {0, Note::B5, 0.25f});
    Bell(b, {0.08f, Note::E6, 0.55f});
    Sparkle(b, 0.1f, 0.45f, 5, 0.5f, 115);
}

void Create(SynthBuffer& b) {
    Sparkle(b, 0, 0.8f, 12, 0.6f, 116);
    Glide(b, {0, Note::C5, 0.9f, 0.3f}, Note::C6, 0.1f);
    Swoosh(b, {0, 0.8f, 600, 6000, 0.4f, -0.5f, 0.5f, 117});
}

void Yoohoo(SynthBuffer& b) {
    Glide(b, {0, Note::C5, 0.32f}, Note::D5, 0.15f);
    Glide(b, {0.36f, Note::A5, 0.5f}, Note::F5, 0.25f);
}

void Wrong(SynthBuffer& b) {
    // The second glide starts at 0.22, just as the first ends, so the two falling tones follow on
    // without a gap or an overlap.
    Glide(b, {0, Note::E4, 0.22f, 0.9f}, Note::E4 - 1, 0.12f);
    Glide(b, {0.22f, Note::C4, 0.3f, 0.9f}, Note::B3, 0.12f);
}

// ---- motion ----------------------------------------------------------------

void Fly(SynthBuffer& b) {
    Swoosh(b, {0, 0.4f, 500, 4000, 1, -0.6f, 0.6f, 121});
    Sparkle(b, 0.25f, 0.15f, 2, 0.3f, 122);
}

void Move(SynthBuffer& b) {
    Swoosh(b, {0, 0.28f, 900, 2400, 0.8f, 0.3f, -0.3f, 123});
}

void PopupShow(SynthBuffer& b) {
    // PopupShow and PopupHide mirror each other: the sweep rises in one and falls in the other,
    // and the pop swaps its two notes. Keep them in step when changing either.
    Swoosh(b, {0, 0.22f, 700, 3500, 0.7f, 0, 0, 124});
    Pop(b, {0.16f, Note::G5, 0.14f}, Note::D6);
}

void PopupHide(SynthBuffer& b) {
    Swoosh(b, {0, 0.22f, 3000, 600, 0.7f, 0, 0, 125});
    Pop(b, {0.15f, Note::D6, 0.14f}, Note::G5);
}

void NailIn(SynthBuffer& b) {
    // NailIn and NailOut are the same sound turned round, with the sweep limits 300 and 2500 and
    // the notes C5 and G5 exchanged.
    Swoosh(b, {0, 0.4f, 300, 2500, 0.9f, 0, 0, 126});
    Glide(b, {0.05f, Note::C5, 0.35f, 0.25f}, Note::G5, 0);
}

void NailOut(SynthBuffer& b) {
    Swoosh(b, {0, 0.4f, 2500, 300, 0.9f, 0, 0, 127});
    Glide(b, {0.05f, Note::G5, 0.35f, 0.25f}, Note::C5, 0);
}

void CloseLoading(SynthBuffer& b) {
    Swoosh(b, {0, 0.45f, 3500, 500, 0.8f, -0.4f, 0.4f, 128});
    Bell(b, {0.3f, Note::G6, 0.4f, 0.6f});
}

void Camera(SynthBuffer& b) {
    // Two clicks, each with a short sweep 0.005 behind it; the second pair starts at 0.11, after
    // the first sweep has ended at 0.095.
    Click(b, 0, 1, 5000, 131);
    Swoosh(b, {0.005f, 0.09f, 2000, 7000, 0.6f, 0, 0, 132});
    Click(b, 0.11f, 0.8f, 2500, 133);
    Swoosh(b, {0.115f, 0.12f, 6000, 1500, 0.5f, 0, 0, 134});
}

// ---- gifts and bubbles -----------------------------------------------------

void BubblesRising(SynthBuffer& b) {
    Pop(b, {0, Note::C5, 0.1f}, Note::G5);
    Pop(b, {0.12f, Note::E5, 0.1f, 0.9f, -0.3f}, Note::C6);
    Pop(b, {0.24f, Note::G5, 0.12f, 0.8f, 0.3f}, Note::E6);
}

void BigBubble(SynthBuffer& b) {
    Pop(b, {0, Note::A4, 0.16f}, Note::E5);
    Pop(b, {0.14f, Note::E5, 0.12f, 0.7f, 0.3f}, Note::B5);
    Pop(b, {0.22f, Note::C6, 0.1f, 0.5f, -0.3f}, Note::G6);
}

void OpenGift(SynthBuffer& b) {
    Swoosh(b, {0, 0.35f, 400, 3000, 0.8f, 0, 0, 141});
    // The bells are 0.08 apart, and the first starts at 0.25, while the sweep is still running
    // until 0.35.
    Bell(b, {0.25f, Note::C6, 0.7f});
    Bell(b, {0.33f, Note::G6, 0.7f, 0.8f, -0.3f});
    Bell(b, {0.41f, Note::C7, 0.65f, 0.8f, 0.3f});
    Sparkle(b, 0.3f, 0.7f, 9, 0.6f, 142);
}

void SpawnFlyItem(SynthBuffer& b) {
    Pop(b, {0, Note::G5, 0.1f}, Note::D6);
    Swoosh(b, {0.05f, 0.28f, 1200, 5000, 0.5f, 0, 0.4f, 143});
}

void SpawnFlyItem2(SynthBuffer& b) {
    Bell(b, {0, Note::E6, 0.5f});
    Bell(b, {0.06f, Note::A6, 0.45f, 0.7f, 0.2f});
    Sparkle(b, 0.05f, 0.4f, 5, 0.5f, 144);
}

// An item landing on its board; the notes climb the scale with the item's place.
SoundGroup BoardFly(int number) {
    // One landing note for each number. If kBoardFlyCount grows without a new note here, the extra
    // entries are filled with zero rather than refused by the compiler.
    static constexpr std::array<float, Names::kBoardFlyCount> kLanding{
        Note::C6, Note::D6, Note::E6, Note::G6, Note::A6, Note::C7};
    // Numbers count from 1, so 1 gives C6 and 6 gives C7. A number of 0 would turn into a huge
    // index, and nothing here checks the range.
    const float pitch = kLanding[static_cast<size_t>(number - 1)];
    return One(Names::BoardFlySound(number), 0.65f, 0.5f, [pitch](SynthBuffer& b) {
        // The pop slides from 12 below the landing note to 5 below it, and the bell strikes the
        // note itself 0.03 later.
        Pop(b, {0, pitch - 12, 0.06f, 0.6f}, pitch - 5);
        Bell(b, {0.03f, pitch, 0.45f});
    });
}

SoundGroup DrawNail() {
    // Filled in field by field instead of through Clip, so it can loop and it keeps AudioClip's
    // own default room.
    AudioClip stroke;
    stroke.name = Names::draw_nail;
    stroke.seconds = 1.2f;
    stroke.loops = true;
    stroke.compose = [](SynthBuffer& b) { Brush(b, 3.5f, 1, 151); };
    SoundGroup group = Group(Names::draw_nail, 0.4f, {std::move(stroke)});
    // Group has no parameter for looping, so the flag is set afterwards. The clip and its group
    // both carry it.
    group.loops = true;
    return group;
}

}  // namespace

Engine::SoundBank GameSoundBank() {
    Engine::SoundBank bank;
    auto& g = bank.groups;
    // The one group here with two variations, the second detuned by 0.35 and seeded differently.
    // The clips have their own names, while the game asks for the group's name.
    g.push_back(Group(Names::Button, 0.6f,
                      {ButtonClick("button_a", 0, 1), ButtonClick("button_b", 0.35f, 2)}));
    g.push_back(One(Names::button_select, 0.65f, 0.32f, ButtonSelect));
    g.push_back(One(Names::select, 0.6f, 0.16f, Select));
    g.push_back(One(Names::select_item, 0.65f, 0.32f, SelectItem));
    g.push_back(One(Names::ui_menu_button_confirm_02, 0.65f, 0.45f, Confirm));
    g.push_back(One(Names::slider, 0.4f, 0.08f, SliderTick));
    g.push_back(One(Names::slider_up, 0.5f, 0.16f, [](SynthBuffer& b) {
        Pop(b, {0, Note::E5, 0.14f}, Note::B5);
    }));
    g.push_back(One(Names::slider_down, 0.5f, 0.16f, [](SynthBuffer& b) {
        Pop(b, {0, Note::B5, 0.14f}, Note::E5);
    }));
    g.push_back(One(Names::tap_kitty, 0.7f, 0.75f,
                    [](SynthBuffer& b) { CorrectRising(b, Note::C6, Note::E6, Note::G6, 103); }));
    // Names::correct serves as a prefix and the digit completes the name. The joined string is a
    // temporary, which is enough because One copies the name before the call ends.
    g.push_back(One(std::string(Names::correct) + "1", 0.7f, 0.75f,
                    [](SynthBuffer& b) { CorrectRising(b, Note::E6, Note::G6, Note::C7, 104); }));
    g.push_back(One(std::string(Names::correct) + "2", 0.7f, 0.7f, CorrectMallets));
    // Held tones sound louder than struck ones at the same peak.
    g.push_back(One(Names::wrong, 0.4f, 0.55f, Wrong));
    g.push_back(One(Names::finish_one, 0.75f, 0.95f, FinishOne));
    g.push_back(One(Names::finish_all, 0.8f, 1.6f, FinishAll));
    g.push_back(One(Names::level_start, 0.75f, 1.0f, LevelStart));
    g.push_back(One(Names::finish_level, 0.8f, 1.8f, FinishLevel));
    g.push_back(One("bonus_01", 0.7f, 0.7f, Bonus));
    g.push_back(One("create_01", 0.7f, 1.0f, Create));
    g.push_back(One(Names::yoohoo, 0.5f, 0.9f, Yoohoo));
    g.push_back(One(Names::fly, 0.55f, 0.45f, Fly));
    g.push_back(One(Names::move_01, 0.5f, 0.3f, Move));
    g.push_back(One(Names::popup_show, 0.6f, 0.35f, PopupShow));
    g.push_back(One(Names::popup_hide, 0.55f, 0.32f, PopupHide));
    g.push_back(One(Names::nail_in, 0.55f, 0.45f, NailIn));
    g.push_back(One(Names::nail_out, 0.55f, 0.45f, NailOut));
    g.push_back(One(Names::close_loading, 0.6f, 0.7f, CloseLoading));
    g.push_back(One(Names::camera, 0.75f, 0.35f, Camera));
    g.push_back(One(Names::gift_shake, 0.6f, 0.45f, BubblesRising));
    g.push_back(One("bubble_effect_04", 0.6f, 0.4f, BigBubble));
    g.push_back(One(Names::open_popup_gift, 0.75f, 1.1f, OpenGift));
    g.push_back(One(Names::spawn_fly_item, 0.6f, 0.35f, SpawnFlyItem));
    g.push_back(One(Names::spawn_fly_item2, 0.65f, 0.6f, SpawnFlyItem2));
    // Runs from 1 to kBoardFlyCount inclusive, the range BoardFly accepts.
    for (int n = 1; n <= Names::kBoardFlyCount; ++n) g.push_back(BoardFly(n));
    g.push_back(DrawNail());

    Engine::Playlist music;
    music.name = "default";
    music.volume = 0.5f;
    music.tracks.push_back(DefaultMusicTrack());
    bank.playlists.push_back(std::move(music));
    return bank;
}

}  // namespace Game::App
