/*
 * Takes one run of the game from its options to an exit code. Run checks the script and the
 * content first, then makes the platform, sets up the world, hands control to the frame loop and
 * afterwards judges the result. Each stage that fails prints its reason to standard error and
 * returns at once, so the order of the checks decides which exit code wins. The bot, when asked
 * for, plays inside the world and reports back through a BotReport shared with Run.
 */
#include "app/lib/Run.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include "app/lib/Bot.h"
#include "app/lib/EngineShowcase.h"
#include "app/lib/FrameLoop.h"
#include "app/lib/GameSounds.h"
#include "app/lib/NetworkChoice.h"
#include "app/lib/Script.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/ServiceBackends.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/DataHelper.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "framework/scenes/ESceneName.h"
#include "game/data/ContentCheck.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlWindowPlatform.h"

namespace Game::App {

namespace {

// Frame length of a headless run when the options give no dt.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// Fixed, so headless runs without a seed of their own start from the same one.
constexpr std::uint64_t kHeadlessSeed = 1;

// Null comes from the window branch alone, after the reason has been printed; Run turns it into
// exit code 1.
std::unique_ptr<Engine::Platform> MakePlatform(const Options& options) {
    if (options.headless) {
        return std::make_unique<Engine::HeadlessPlatform>(
            options.windowWidth, options.windowHeight, options.dt.value_or(kHeadlessFrameSeconds),
            options.dpi);
    }
    std::string error;
    // Unlike the headless branch, dt is handed over still optional, so the window platform learns
    // whether one was given.
    auto window = Engine::SdlWindowPlatform::Open(
        {options.windowWidth, options.windowHeight, options.dt}, error);
    if (!window) {
        std::fprintf(stderr,
                     "glamoria: cannot open a window (%s).\n"
                     "Run it from a desktop session, under a virtual display (xvfb-run glamoria),\n"
                     "or without a window: glamoria --headless\n",
                     error.c_str());
    }
    return window;
}

// Sound, network and the scene: what every run sets up once the platform is there.
void SetUpWorld(Engine::World& world, const Options& options) {
    UseNetwork(world, options.offline);
    // Reminders reach the desktop only from a windowed run, never from tests or scripts.
    if (!options.headless) world.Service<Engine::NotificationCenter>().UseDesktopNotifier();
    world.Service<Engine::AudioSystem>().Install(GameSoundBank());
    // The showcase takes the place of the game: with this early return no game template or scene
    // is registered and Idle is not loaded.
    if (options.engineShowcase) {
        LoadEngineShowcase(world);
        return;
    }
    Scenes::RegisterGameTemplates();
    Scenes::RegisterGameScenes(world.scenes());
    world.scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
}

// Renders anew, so the picture shows the world as the frame loop left it. Returns 0 or 1, and Run
// ends with 1 when the picture could not be written.
int WriteScreenshot(Engine::World& world, const std::string& file) {
    auto& render = world.Service<Engine::RenderService>();
    render.RenderFrameNow();
    const std::string error = Engine::SavePng(render.Framebuffer().color(), file);
    if (!error.empty()) {
        std::fprintf(stderr, "glamoria: --screenshot: %s\n", error.c_str());
        return 1;
    }
    Engine::Log::Message("screenshot: wrote {}", file);
    return 0;
}

}  // namespace

// A given seed wins over the headless default: headless with seed 7 gives 7, headless without one
// gives 1, and a windowed run without one draws its own.
std::uint64_t RandomSeed(const Options& options) {
    if (options.seed) return *options.seed;
    if (options.headless) return kHeadlessSeed;
    std::random_device entropy;
    // Two draws make the 64 bits, one for the upper half and one for the lower: 1 and 2 give
    // 0x100000002. The cast comes first because shifting a 32-bit value by 32 is undefined.
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

int Run(const Options& options) {
    // A bad script stops the run before anything else is touched.
    std::optional<ScriptRunner> script;
    // Without a script file the optional stays empty, and the frame loop gets a null runner.
    if (!options.scriptFile.empty()) {
        ScriptParseResult parsed = LoadScript(options.scriptFile);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            return 2;
        }
        script.emplace(std::move(parsed.script));
    }
    // Seeded before the world exists, so draws made while it is set up follow the seed too.
    const std::uint64_t seed = RandomSeed(options);
    Engine::Random::InitState(seed);
    // A window's game can be played again with the same draws.
    if (!options.seed && !options.headless) Engine::Log::Message("random seed {}", seed);
    // The folder is chosen before the cleanup, which would otherwise look in the default one.
    if (!options.dataDir.empty()) Engine::DataFolder::SetPath(options.dataDir);
    if (const int removed = Engine::DataFolder::RemoveLeftovers(); removed > 0) {
        Engine::Log::Message("removed {} temporary files of interrupted saves", removed);
    }
    if (!options.contentDir.empty()) Engine::Resources::SetContentFolder(options.contentDir);
    // The first scene's pictures decode on threads of their own while the content is
    // checked and the window opens.
    if (options.engineShowcase) Engine::SpriteLibrary::Prefetch(EngineShowcasePictures());
    // The game refuses bad content at the door rather than misbehave with it later.
    if (const ContentProblems problems = CheckGameContent(); !problems.Empty()) {
        // Prints the whole list, so several mistakes can be mended after one start.
        for (const std::string& line : problems.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "glamoria: the game content in %s has problems; not starting\n",
                     Engine::Resources::ContentFolder().string().c_str());
        return 1;
    }

    // Made after the content check, so bad content ends the run before a window opens. The
    // platform is also declared before the world, so the world is destroyed first, while its
    // platform still exists.
    std::unique_ptr<Engine::Platform> platform = MakePlatform(options);
    if (!platform) return 1;
    Engine::World world;
    platform->Attach(world);
    LFramework::RuntimeInitializeOnLoad();
    if (!options.remoteConfigFile.empty()) {
        world.Service<Engine::ServiceBackends>().SetRemoteConfigFile(options.remoteConfigFile);
    }
    SetUpWorld(world, options);
    // Shared with the Bot component, so the report can still be read here once the loop has ended.
    std::shared_ptr<BotReport> bot;
    if (options.bot) {
        bot = std::make_shared<BotReport>();
        Engine::GameObject* player = Engine::GameObject::Create("Bot");
        std::optional<EDesignType> design;
        // "foot" picks ToeNail and other non-empty text picks Nail; empty text leaves design
        // unset, which means the bot plays levels.
        if (!options.freeDesign.empty())
            design = options.freeDesign == "foot" ? EDesignType::ToeNail : EDesignType::Nail;
        player->AddComponent<Bot>(options.levels, bot, design);
        Engine::DontDestroyOnLoad(player);
    }

    const FrameLoopResult result = RunFrameLoop(*platform, world, script ? &*script : nullptr,
                                                {options.frames, options.headless});
    // A script error outranks the checks below: no final screenshot is written and the bot is not
    // judged.
    if (!result.scriptError.empty()) {
        std::fprintf(stderr, "%s\n", result.scriptError.c_str());
        return 2;
    }
    // Comes before the bot's checks, so a run in which the bot failed still leaves its picture.
    if (!options.screenshotFile.empty() && WriteScreenshot(world, options.screenshotFile) != 0)
        return 1;
    // A free design is judged by its capture and not by the level count.
    if (bot && !options.freeDesign.empty() && (!bot->failure.empty() || !bot->designCaptured)) {
        std::fprintf(stderr, "glamoria: the bot's free design was not captured%s%s\n",
                     bot->failure.empty() ? "" : ": ", bot->failure.c_str());
        return 3;
    }
    // With 3 levels asked and 2 completed this reports "2 of 3" and returns 3; a failure text
    // counts even when the number was reached.
    if (bot && options.freeDesign.empty() &&
        (!bot->failure.empty() || bot->levelsCompleted < options.levels)) {
        std::fprintf(stderr, "glamoria: the bot finished %d of %d levels%s%s\n",
                     bot->levelsCompleted, options.levels, bot->failure.empty() ? "" : ": ",
                     bot->failure.c_str());
        return 3;
    }
    // The bot was asked to play and keep what it won: a run that kept nothing failed.
    if (bot && LFramework::DataHelper::UnsavedFiles() > 0) {
        // Reached with the bot's own goal met, so 5 of 5 levels with one unsaved file still
        // returns 3.
        std::fprintf(stderr,
                     "glamoria: the bot finished %d of %d levels, but %d save files "
                     "could not be written\n",
                     bot->levelsCompleted, options.levels, LFramework::DataHelper::UnsavedFiles());
        return 3;
    }
    return 0;
}

}  // namespace Game::App
