#pragma once
// The game's events. The event bus keeps one handler list per event, indexed by its
// number, so the numbering is dense and fixed. The list belongs to the game; it sits
// beside the bus because the framework, which the game builds on, has to see it.
//
// Each event has one fixed handler form; the arguments are given beside it.
#include <array>
#include <cstddef>
#include <string_view>

namespace Game {

enum class GameEvent : int {
    LevelStart = 0,         // LevelInforDataSO: the level being started
    LevelComplete = 1,      // none
    LevelFail = 2,          // none
    SelectBrush = 3,        // EBrushType brushType
    SelectPaint = 4,        // EPaintType paintType, float colorID, bool rightColor
    Slider = 5,             // float value
    ChangeStep = 6,         // EIngameState ingameState
    FillDone = 7,           // none
    SelectNail = 8,         // NailLevelInfor: target design of the selected nail
    ChangeMask = 9,         // sprite: the nail mask picture
    SelectPattern = 10,     // int patternID
    SelectColor = 11,       // float colorID
    SelectSticker = 12,     // int id
    SelectIcon = 13,        // int id
    HandUp = 14,            // none
    HandDown = 15,          // none
    HomeHandDown = 16,      // scene object g: the object hit under the finger
    HomeHandUp = 17,        // none
    ChangeHandBG = 18,      // int id: skin of the hand or foot
    FishishNail = 19,       // int id: the finished nail, -1 for the whole set
    ScaleCameraDone = 20,   // float factor
    LockInput = 21,         // bool value: true locks touch input
    SelectUIItem = 22,      // bool right: the picked item is the level's target
    HideLoadingDone = 23,   // none
    ConstructHome = 24,     // LevelInforDataSO
    Scroll = 25,            // int value: index of the map now centred
    ChangeBG = 26,          // int value: background id
    ShowUI = 27,            // bool value: true shows the screen controls
    InitGameplayType = 28,  // none
    ScaleNailDone = 29,     // int id: the nail zoomed to, -1 for the whole set
    FirstHomeMove = 30,     // bool val
    Tutorial = 31,          // ETutotialPosition tutotialPosition, Vector3 worlPos, bool state
};

inline constexpr int kGameEventCount = 32;
static_assert(static_cast<int>(GameEvent::Tutorial) + 1 == kGameEventCount);

inline constexpr std::array<std::string_view, kGameEventCount> kGameEventNames = {
    "LevelStart",      "LevelComplete", "LevelFail",     "SelectBrush",      "SelectPaint",
    "Slider",          "ChangeStep",    "FillDone",      "SelectNail",       "ChangeMask",
    "SelectPattern",   "SelectColor",   "SelectSticker", "SelectIcon",       "HandUp",
    "HandDown",        "HomeHandDown",  "HomeHandUp",    "ChangeHandBG",     "FishishNail",
    "ScaleCameraDone", "LockInput",     "SelectUIItem",  "HideLoadingDone",  "ConstructHome",
    "Scroll",          "ChangeBG",      "ShowUI",        "InitGameplayType", "ScaleNailDone",
    "FirstHomeMove",   "Tutorial",
};

// The member name, or "?" for a number outside the list.
constexpr std::string_view ToString(GameEvent gameEvent) {
    const int number = static_cast<int>(gameEvent);
    return number >= 0 && number < kGameEventCount
               ? kGameEventNames[static_cast<std::size_t>(number)]
               : std::string_view("?");
}

}  // namespace Game
