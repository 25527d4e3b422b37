#pragma once
// The options of the glamoria command.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::App {

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;     // empty: the platform's data folder
    std::string contentDir;  // empty: the content folder next to the binary
    std::string scriptFile;
    std::string screenshotFile;
    std::string remoteConfigFile;
    // Seed of the random generator. Unset: 1 headless (a run repeats), a fresh one in a
    // window (every game draws anew).
    std::optional<std::uint64_t> seed;
    // Seconds per frame. Unset: 1/60 headless, measured time in a window.
    std::optional<float> dt;
    int windowWidth = 540;
    int windowHeight = 960;
    // Dots per inch of the headless screen (a window reports the display's own).
    float dpi = 200;
    int frames = -1;  // -1: run until quit
    bool bot = false;
    int levels = 1;  // levels the bot plays
    // The bot plays a free design on a "hand" or a "foot" instead (empty: levels).
    std::string freeDesign;
    bool offline = false;
    bool engineShowcase = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace Game::App
