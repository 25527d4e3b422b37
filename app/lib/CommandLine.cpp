/*
 * Reads the command's arguments from left to right into an Options that starts with the defaults,
 * and stops at the first error. An option's own value is checked as it is read; rules between two
 * options wait until the loop is over. The outcome is reported only through the result's error
 * text, so the options count only while that is empty.
 */
#include "app/lib/CommandLine.h"

#include <fmt/format.h>
#include <charconv>

namespace Game::App {

namespace {

// Succeeds only if the number takes up the whole text: "12x" stops at the x and fails, as do empty
// text and a value too large for T. A failed call may still have written to out, 12 in this
// example.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Sane ranges: a window any screen can show, a frame from a millisecond to a second (a
// run of shorter frames would never get anywhere, longer ones skip the game's timing).
constexpr int kSmallestWindow = 100;
constexpr int kLargestWindow = 8192;
constexpr float kShortestFrame = 0.001f;
constexpr float kLongestFrame = 1.0f;
constexpr int kMostLevels = 10000;

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
// is not a number. Both sides must lie within the limits, ends included. w and h can be changed
// even when the answer is false.
bool ParseWindow(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto fits = [](int side) { return side >= kSmallestWindow && side <= kLargestWindow; };
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && fits(w) &&
           fits(h);
}

}  // namespace

// The defaults named in this text are typed by hand, such as 540x960 and 200 dots per inch, so a
// change to Options has to be repeated here.
std::string UsageText() {
    return "usage: glamoria [options]\n"
           "\n"
           "  --headless           run without a window (fixed time step, seeded random)\n"
           "  --data-dir DIR       keep saves, settings and pictures in DIR\n"
           "  --content DIR        read the game's content from DIR\n"
           "  --seed N             seed of the random generator (default 1 headless,\n"
           "                       a fresh one in a window)\n"
           "  --dt S               seconds per frame (headless default 1/60; a window\n"
           "                       measures real time unless this is given)\n"
           "  --window WxH         window size in pixels (default 540x960)\n"
           "  --dpi N              headless: the screen's dots per inch (default 200, a\n"
           "                       phone; 2560x1600 at 300 is a 10-inch tablet)\n"
           "  --frames N           stop after N frames\n"
           "  --script FILE        play the actions of a JSON Lines script\n"
           "  --bot                let the bot play\n"
           "  --levels N           levels the bot plays, one after the other (default 1)\n"
           "  --free-design KIND   the bot decorates a hand or a foot freely and\n"
           "                       captures it (KIND: hand or foot) instead of levels\n"
           "  --screenshot FILE    write the last frame to FILE (PNG)\n"
           "  --remote-config FILE read remote values from FILE\n"
           "  --offline            report no network connection\n"
           "  --engine-showcase    show the engine showcase instead of the game\n"
           "  --help               show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Options::levels is 1 by default, so its value alone cannot tell whether --levels 1 was
    // given.
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fetches the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. The text is taken as it stands, even if it begins with dashes. At
        // the end of the list it sets the error and returns false, and the caller leaves the loop.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = fmt::format("{} needs a value", arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option further along still sets an error beside
            // the help flag.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--bot") {
            o.bot = true;
        } else if (arg == "--offline") {
            o.offline = true;
        } else if (arg == "--engine-showcase") {
            o.engineShowcase = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (arg == "--content") {
            if (!value(o.contentDir)) break;
        } else if (arg == "--script") {
            if (!value(o.scriptFile)) break;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) break;
        } else if (arg == "--remote-config") {
            if (!value(o.remoteConfigFile)) break;
        } else if (arg == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            // The target is unsigned, so "-1" is refused like any other text that is not a number.
            if (!ParseNumber(v, seed))
                result.error = fmt::format("--seed: '{}' is not a whole number", v);
            o.seed = seed;
        } else if (arg == "--dt") {
            if (!value(v)) break;
            float dt = 0;
            // Written as a negated range so that "nan", which parses as a float, is refused too:
            // every comparison with it is false.
            if (!ParseNumber(v, dt) || !(dt >= kShortestFrame && dt <= kLongestFrame))
                result.error = fmt::format("--dt: '{}' is not a number of seconds from {} to {}", v,
                                           kShortestFrame, kLongestFrame);
            o.dt = dt;
        } else if (arg == "--dpi") {
            if (!value(v)) break;
            float dpi = 0;
            if (!ParseNumber(v, dpi) || !(dpi > 0))
                result.error = fmt::format("--dpi: '{}' is not a positive number", v);
            o.dpi = dpi;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            // Only the default can be -1, for a run without a limit; a typed negative count is an
            // error, while 0 is accepted.
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                result.error = fmt::format("--frames: '{}' is not a frame count", v);
        } else if (arg == "--levels") {
            if (!value(v)) break;
            levelsGiven = true;
            if (!ParseNumber(v, o.levels) || o.levels < 1 || o.levels > kMostLevels)
                result.error = fmt::format("--levels: '{}' is not a number of levels from 1 to {}",
                                           v, kMostLevels);
        } else if (arg == "--free-design") {
            if (!value(o.freeDesign)) break;
            if (o.freeDesign != "hand" && o.freeDesign != "foot")
                result.error =
                    fmt::format("--free-design: '{}' is neither hand nor foot", o.freeDesign);
        } else if (arg == "--window") {
            if (!value(v)) break;
            if (!ParseWindow(v, o.windowWidth, o.windowHeight))
                result.error = fmt::format("--window: '{}' is not WIDTHxHEIGHT, each from {} to {}",
                                           v, kSmallestWindow, kLargestWindow);
        } else {
            result.error = fmt::format("unknown option '{}'", arg);
        }
        // Stops before a later argument can replace the first error's message.
        if (!result.error.empty()) break;
    }
    // Checked after the loop so that the order does not matter: "--levels 3 --bot" is as good as
    // "--bot --levels 3".
    if (result.error.empty() && levelsGiven && !o.bot) result.error = "--levels needs --bot";
    // A kind that was given is "hand" or "foot" by now, so an empty text means the option was
    // absent and no flag is needed.
    if (result.error.empty() && !o.freeDesign.empty() && !o.bot)
        result.error = "--free-design needs --bot";
    return result;
}

}  // namespace Game::App
