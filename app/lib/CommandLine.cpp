#include "app/lib/CommandLine.h"

#include <fmt/format.h>
#include <charconv>

namespace Game::App {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseWindow(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0;
}

}  // namespace

std::string UsageText() {
    return "usage: glamoria [options]\n"
           "\n"
           "  --headless           run without a window (fixed time step, seeded random)\n"
           "  --data-dir DIR       keep saves, settings and pictures in DIR\n"
           "  --content DIR        read the game's content from DIR\n"
           "  --seed N             seed of the random generator (default 1)\n"
           "  --dt S               seconds per frame (headless default 1/60; a window\n"
           "                       measures real time unless this is given)\n"
           "  --window WxH         window size in pixels (default 540x960)\n"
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
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            if (!ParseNumber(v, o.seed))
                result.error = fmt::format("--seed: '{}' is not a whole number", v);
        } else if (arg == "--dt") {
            if (!value(v)) break;
            float dt = 0;
            if (!ParseNumber(v, dt) || !(dt > 0))
                result.error = fmt::format("--dt: '{}' is not a positive number", v);
            o.dt = dt;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            if (!ParseNumber(v, o.frames) || o.frames < 0)
                result.error = fmt::format("--frames: '{}' is not a frame count", v);
        } else if (arg == "--levels") {
            if (!value(v)) break;
            levelsGiven = true;
            if (!ParseNumber(v, o.levels) || o.levels < 1)
                result.error = fmt::format("--levels: '{}' is not a number of levels", v);
        } else if (arg == "--free-design") {
            if (!value(o.freeDesign)) break;
            if (o.freeDesign != "hand" && o.freeDesign != "foot")
                result.error =
                    fmt::format("--free-design: '{}' is neither hand nor foot", o.freeDesign);
        } else if (arg == "--window") {
            if (!value(v)) break;
            if (!ParseWindow(v, o.windowWidth, o.windowHeight))
                result.error = fmt::format("--window: '{}' is not WIDTHxHEIGHT", v);
        } else {
            result.error = fmt::format("unknown option '{}'", arg);
        }
        if (!result.error.empty()) break;
    }
    if (result.error.empty() && levelsGiven && !o.bot) result.error = "--levels needs --bot";
    if (result.error.empty() && !o.freeDesign.empty() && !o.bot)
        result.error = "--free-design needs --bot";
    return result;
}

}  // namespace Game::App
