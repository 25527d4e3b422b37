// The browser's entry: page.js reads the page's saved data folder back from lasting
// storage and then calls glamoria_start with the page's options; from there the
// browser's animation frames step the session. glamoria_state tells the page (and its
// tests) where the game stands.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lib/BotEyes.h"
#include "app/lib/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/Nail.h"
#include "game/ingame/TotalNail.h"
#include "platform/web/WebPlatform.h"

namespace {

// Where page.js mounts the lasting storage, and where the build packs the content.
constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";

struct Page {
    std::unique_ptr<Game::App::Session> session;
    Engine::WebPlatform* platform = nullptr;
    int screenHeight = 0;
    int exitCode = -1;  // set once the session has ended
    double stepMilliseconds = 0;
    double stepMillisecondsTotal = 0;
    int stepsTimed = 0;
};
Page gPage;

// The nail whose place and zoom the state reports (the second: a level opens on the first).
constexpr int kWatchedNail = 1;

nlohmann::json CanvasPoint(Engine::Vector2 screen) {
    return {screen.x, static_cast<float>(gPage.screenHeight) - screen.y};
}

void Frame() {
    Game::App::Session& session = *gPage.session;
    const double start = emscripten_get_now();
    if (session.loop().Step()) {
        gPage.stepMilliseconds = emscripten_get_now() - start;
        gPage.stepMillisecondsTotal += gPage.stepMilliseconds;
        ++gPage.stepsTimed;
        return;
    }
    gPage.exitCode = session.Finish();
    emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

// The page's options: the random seed, a fixed frame step in seconds (0: measured),
// frames to run (-1: no end), whether the bot plays and how many levels, offline.
EMSCRIPTEN_KEEPALIVE int glamoria_start(double seed, float fixedSeconds, int frames, int bot,
                                        int levels, int offline) {
    Game::App::Options options;
    options.seed = static_cast<std::uint64_t>(seed);
    if (fixedSeconds > 0) options.dt = fixedSeconds;
    options.frames = frames;
    options.bot = bot != 0;
    options.levels = levels;
    options.offline = offline != 0;
    options.dataDir = kDataFolder;
    options.contentDir = kContentFolder;
    auto makePage = [](const Game::App::Options& chosen) {
        auto platform = std::make_unique<Engine::WebPlatform>(
            Engine::PageSettings{chosen.windowWidth, chosen.windowHeight, chosen.dt});
        gPage.platform = platform.get();
        gPage.screenHeight = chosen.windowHeight;
        return platform;
    };
    int exitCode = 0;
    gPage.session = Game::App::Session::Start(options, makePage, exitCode);
    if (!gPage.session) {
        gPage.exitCode = exitCode;
        return exitCode;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

// Where the game stands, as JSON: frames stepped, the screen shown ("home", "level" or
// "other"), the saved and the current level, whether the level shows its overview, the
// home screen's play button and the watched nail in canvas pixels (top-left origin),
// whether the level has zoomed onto that nail, the bot's levels and failure, the exit code once the
// session ended (-1 before), and the last and mean milliseconds of a frame's step and of its copy
// to the canvas.
EMSCRIPTEN_KEEPALIVE const char* glamoria_state() {
    static std::string text;
    nlohmann::json state{{"started", gPage.session != nullptr}, {"exitCode", gPage.exitCode}};
    if (gPage.session) {
        using namespace Game::App;
        state["frames"] = gPage.session->loop().FramesStepped();
        state["screen"] = BotEyes::HomeReady() ? "home" : BotEyes::LevelReady() ? "level" : "other";
        state["savedLevel"] = Game::DataMain::CurrentLevel();
        state["level"] = Game::GameStatic::CurrentLevel();
        state["overview"] = BotEyes::OverviewReady();
        const Game::IngameManager* driver = Game::IngameManager::Instance();
        if (const Game::Nail* nail =
                driver && driver->UsedSet() ? driver->UsedSet()->NailAt(kWatchedNail) : nullptr) {
            state["nail"] = CanvasPoint(BotEyes::ScreenPointOf(nail->transform().Position()));
            state["zoomedOnNail"] = BotEyes::ZoomedOnto(*nail);
        }
        if (const auto play = BotEyes::HomePlayButton()) {
            state["homeButton"] = CanvasPoint(*play);
        }
        if (const BotReport* bot = gPage.session->bot()) {
            state["botLevels"] = bot->levelsCompleted;
            state["botFailure"] = bot->failure;
        }
        state["stepMs"] = gPage.stepMilliseconds;
        state["meanStepMs"] =
            gPage.stepsTimed ? gPage.stepMillisecondsTotal / gPage.stepsTimed : 0.0;
        state["presentMs"] = gPage.platform->PresentMilliseconds();
    }
    text = state.dump();
    return text.c_str();
}

// Starts the mean step time afresh (to time the frames of one screen).
EMSCRIPTEN_KEEPALIVE void glamoria_reset_timing() {
    gPage.stepMillisecondsTotal = 0;
    gPage.stepsTimed = 0;
}
}

int main() {
    EM_ASM({ Module.glamoria.begin(UTF8ToString($0)); }, kDataFolder);
    return 0;
}
