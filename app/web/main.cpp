// The browser's entry: page.js reads the page's saved data folder back from lasting
// storage and then calls glamoria_start with the page's options; from there the
// browser's animation frames step the session. glamoria_state tells the page (and its
// tests) where the game stands.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/lib/BotEyes.h"
#include "app/lib/BotFinger.h"
#include "app/lib/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTarget.h"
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

// Canvas pixels, origin at the top-left, of a point on the screen.
Engine::Vector2 CanvasXY(Engine::Vector2 screen) {
    return {screen.x, static_cast<float>(gPage.screenHeight) - screen.y};
}

nlohmann::json CanvasPoint(Engine::Vector2 screen) {
    const Engine::Vector2 at = CanvasXY(screen);
    return {at.x, at.y};
}

// The bot's moves become the page's own pointer and wheel events on the canvas (page.js),
// so that they reach the game through the listeners a player's do.
constexpr int kPageMove = 0, kPageDown = 1, kPageUp = 2;

int PageButton(Engine::MouseButton button) {
    switch (button) {
        case Engine::MouseButton::Left:
            return 0;
        case Engine::MouseButton::Middle:
            return 1;
        case Engine::MouseButton::Right:
            return 2;
    }
    return 0;
}

void PageEvent(int kind, int button, Engine::Vector2 screen) {
    const Engine::Vector2 at = CanvasXY(screen);
    EM_ASM({ Module.glamoria.pageEvent($0, $1, $2, $3); }, kind, button, at.x, at.y);
}

void PageHands(const Engine::InputEvent& event) {
    if (const auto* move = std::get_if<Engine::MouseMoveEvent>(&event)) {
        PageEvent(kPageMove, 0, move->position);
    } else if (const auto* press = std::get_if<Engine::MouseButtonEvent>(&event)) {
        PageEvent(press->down ? kPageDown : kPageUp, PageButton(press->button), press->position);
    } else if (const auto* wheel = std::get_if<Engine::MouseWheelEvent>(&event)) {
        EM_ASM({ Module.glamoria.pageWheel($0); }, wheel->delta.y);
    } else {
        // The page's fingers and keys take no made-up events: these go straight in.
        Engine::World::Current().Service<Engine::InputSystem>().Queue(event);
    }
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
// frames to run (-1: no end), whether the bot plays and how many levels, offline, and
// whether the frames follow one another as fast as the page steps them rather than at
// the screen's refresh (with a fixed step: a test's run, as a headless one).
EMSCRIPTEN_KEEPALIVE int glamoria_start(double seed, float fixedSeconds, int frames, int bot,
                                        int levels, int offline, int fast) {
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
            Engine::PageSettings{chosen.windowWidth, chosen.windowHeight, chosen.dpi, chosen.dt});
        gPage.platform = platform.get();
        gPage.screenHeight = chosen.windowHeight;
        return platform;
    };
    if (options.bot) Game::App::BotFinger::SetHands(PageHands);
    int exitCode = 0;
    gPage.session = Game::App::Session::Start(options, makePage, exitCode);
    if (!gPage.session) {
        gPage.exitCode = exitCode;
        return exitCode;
    }
    emscripten_set_main_loop(Frame, 0, false);
    if (fast != 0 && fixedSeconds > 0) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}

// Where the game stands, as JSON: frames stepped, the screen shown ("home", "level" or
// "other"), the saved and the current level, whether the level shows its overview and
// has zoomed onto the watched nail; in canvas pixels (top-left origin) the home screen's
// level panel, the button that skips the next level's wait (and whether it waits), a
// full-screen ad's close button, the watched nail, the home map's collection button and
// the open collection's first picture (with how many it lists); the bot's levels and
// failure, the exit code once the session ended (-1 before), and the last and mean
// milliseconds of a frame's step and of its copy to the canvas (the copy's mean over the
// whole run).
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
        state["levelWaiting"] = BotEyes::HomeLevelWaiting();
        if (const auto skip = BotEyes::HomeSkipButton()) state["skipButton"] = CanvasPoint(*skip);
        if (const auto close = BotEyes::AdCloseButton()) state["adClose"] = CanvasPoint(*close);
        if (const auto collection = BotEyes::HomeCollectionButton())
            state["collectionButton"] = CanvasPoint(*collection);
        if (const auto listed = BotEyes::CollectionListed()) state["collectionListed"] = *listed;
        if (const auto picture = BotEyes::CollectionPicture(0))
            state["firstPicture"] = CanvasPoint(*picture);
        if (const BotReport* bot = gPage.session->bot()) {
            state["botLevels"] = bot->levelsCompleted;
            state["botFailure"] = bot->failure;
        }
        state["stepMs"] = gPage.stepMilliseconds;
        state["meanStepMs"] =
            gPage.stepsTimed ? gPage.stepMillisecondsTotal / gPage.stepsTimed : 0.0;
        state["presentMs"] = gPage.platform->PresentMilliseconds();
        state["meanPresentMs"] = gPage.platform->MeanPresentMilliseconds();
    }
    text = state.dump();
    return text.c_str();
}

// Draws the frame on the screen whole, `times` times, on the page's one thread, and
// returns the mean milliseconds of a draw (bench/webframe.cpp times the same natively).
EMSCRIPTEN_KEEPALIVE double glamoria_time_whole_frame(int times) {
    if (!gPage.session || times <= 0) return 0;
    auto& render = gPage.session->world().Service<Engine::RenderService>();
    Engine::RenderTarget whole(render.ScreenWidth(), render.ScreenHeight());
    // One untimed draw first, as the native benchmark's first iterations warm it up: the
    // pictures a frame shows for the first time are prepared on their first draw.
    render.RenderScreenInto(whole);
    const double start = emscripten_get_now();
    for (int i = 0; i < times; ++i) render.RenderScreenInto(whole);
    return (emscripten_get_now() - start) / times;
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
