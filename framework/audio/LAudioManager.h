#pragma once
// The game's audio facade: the names of its sound groups, and the calls that play them
// and the music, each checking the player's switches first. The sound and music
// switches are read at every call, so a change in the settings applies to the next
// effect or music start; music already playing is not stopped here when music is
// switched off (the settings popup pauses it).
//
// Names ending in "_" are families: the caller appends a number ("correct_" + "0").
#include <string>
#include <string_view>

namespace LFramework {

class LAudioManager {
public:
    LAudioManager() = delete;

    static constexpr std::string_view button_select = "button_select";
    static constexpr std::string_view Button = "button";
    static constexpr std::string_view camera = "camera";
    static constexpr std::string_view correct = "correct_";
    static constexpr std::string_view finish_all = "finish_all";
    static constexpr std::string_view finish_one = "finish_one";
    static constexpr std::string_view select = "select";
    static constexpr std::string_view select_item = "select_item";
    static constexpr std::string_view tap_kitty = "correct_0";
    static constexpr std::string_view wrong = "wrong";
    static constexpr std::string_view board_fly = "board_fly_";
    static constexpr std::string_view bubble_effect = "fly";
    static constexpr std::string_view draw_nail = "draw_nail";
    static constexpr std::string_view popup_hide = "popup_hide";
    static constexpr std::string_view popup_show = "popup_show";
    static constexpr std::string_view slider_down = "slider_down";
    static constexpr std::string_view slider_up = "slider_up";
    static constexpr std::string_view move = "move_01";
    static constexpr std::string_view fly = "fly";
    static constexpr std::string_view gift_shake = "bubble_effect_02";
    static constexpr std::string_view move_01 = "move_01";
    static constexpr std::string_view open_popup_gift = "open_popup_gift";
    static constexpr std::string_view spawn_fly_item = "spawn_fly_item";
    static constexpr std::string_view spawn_fly_item2 = "spawn_fly_item2";
    static constexpr std::string_view ui_menu_button_confirm_02 = "ui_menu_button_confirm_02";
    static constexpr std::string_view nail_in = "nail_in";
    static constexpr std::string_view nail_out = "nail_out";
    static constexpr std::string_view level_start = "level_start";
    static constexpr std::string_view finish_level = "finish_level";
    static constexpr std::string_view slider = "slider";
    static constexpr std::string_view close_loading = "close_loading";
    static constexpr std::string_view yoohoo = "yoohoo";

    // The highest number of the board_fly family: later items land with its sound.
    static constexpr int kBoardFlyCount = 6;
    // The landing sound of the itemNumber-th item (1 for the first) on a board.
    static std::string BoardFlySound(int itemNumber);

    // Plays the sound group once at full volume, if sound is on.
    static void playSound(std::string_view soundName);
    // Stops every playing instance of the group, whatever the switch.
    static void StopSound(std::string_view soundName);

    // Starts the playlist on the default playlist player, or on the named one, if music
    // is on.
    static void PlayMusic(std::string_view playListName);
    static void PlayMusic(std::string_view playListName, std::string_view playlistControllerName);
    // Pauses the named playlist player, if music is on.
    static void PauseMusic(std::string_view playListName);
    // Pauses all music, whatever the switch.
    static void PauseMusic();
    static void StopAllMusic();
    // Resumes the paused music, if music is on.
    static void ResumeMusic();
};

}  // namespace LFramework
