/*
 * Builds a game ready to run from the options and, when its frame loop is over, turns the outcome
 * into an exit code. Session::Start does the checks that can refuse a run and hands back null with
 * the code when one fails. The constructor then attaches the platform, sets up the world and the
 * bot, and creates the loop last. Finish takes the loop's result and looks at script, screenshot
 * and bot in that order, the first failure deciding the code.
 */
#include "app/lib/Session.h"

#include <cstdio>
#include <random>

#include "app/lib/EngineShowcase.h"
#include "app/lib/GameSounds.h"
#include "app/lib/NetworkChoice.h"
#include "app/lib/Script.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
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

namespace Game::App {

namespace {

// Sound, network and the scene: what every run sets up once the platform is there.
void SetUpWorld(Engine::World& world, const Options& options) {
    UseNetwork(world, options.offline);
    // Reminders reach the desktop only from a windowed run, never from tests or scripts.
    if (!options.headless) world.Service<Engine::NotificationCenter>().UseDesktopNotifier();
    world.Service<Engine::AudioSystem>().Install(GameSoundBank());
    // Returning here keeps the game's templates and scenes unregistered, so the showcase has the
    // world to itself.
    if (options.engineShowcase) {
        LoadEngineShowcase(world);
        return;
    }
    Scenes::RegisterGameTemplates();
    // Registered before the load below, which asks for its scene by number.
    Scenes::RegisterGameScenes(world.scenes());
    world.scenes().LoadScene(static_cast<int>(LFramework::ESceneName::Idle));
}

// Draws one more frame for the picture rather than using the last one from the loop. An empty
// string from SavePng means it was written.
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

// The same start for headless runs that name no seed, so their draws can be compared.
constexpr std::uint64_t kHeadlessSeed = 1;

}  // namespace

// Looks at the given seed first, then at headless, and asks the system for entropy as a last
// resort; a seed of 0 that was given is still used.
std::uint64_t RandomSeed(const Options& options) {
    if (options.seed) return *options.seed;
    if (options.headless) return kHeadlessSeed;
    std::random_device entropy;
    // Widened before the shift, which would be undefined on 32 bits. Draws of 3 and 5 give
    // 0x300000005.
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

// Sets exitCode on each way out: 2 for a bad script, 1 for bad content or no platform, 0 with a
// session. Null therefore comes with a code other than 0.
std::unique_ptr<Session> Session::Start(const Options& options, const PlatformMaker& makePlatform,
                                        int& exitCode) {
    // A bad script stops the run before anything else is touched.
    std::optional<ScriptRunner> script;
    if (!options.scriptFile.empty()) {
        ScriptParseResult parsed = LoadScript(options.scriptFile);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            exitCode = 2;
            return nullptr;
        }
        // The runner is built here but plays nothing until the loop calls it.
        script.emplace(std::move(parsed.script));
    }
    const std::uint64_t seed = RandomSeed(options);
    // The generator is shared by the whole program, so it is seeded before the constructor builds
    // the first scene.
    Engine::Random::InitState(seed);
    // A window's game can be played again with the same draws.
    if (!options.seed && !options.headless) Engine::Log::Message("random seed {}", seed);
    // Has to come before RemoveLeftovers, which works on the folder in force at that moment.
    if (!options.dataDir.empty()) Engine::DataFolder::SetPath(options.dataDir);
    if (const int removed = Engine::DataFolder::RemoveLeftovers(); removed > 0) {
        Engine::Log::Message("removed {} temporary files of interrupted saves", removed);
    }
    // Set ahead of the content check, whose message below names this folder.
    if (!options.contentDir.empty()) Engine::Resources::SetContentFolder(options.contentDir);
    // The first scene's pictures decode on threads of their own while the content is
    // checked and the window opens.
    if (options.engineShowcase) Engine::SpriteLibrary::Prefetch(EngineShowcasePictures());
    // The game refuses bad content at the door rather than misbehave with it later.
    if (const ContentProblems problems = CheckGameContent(); !problems.Empty()) {
        for (const std::string& line : problems.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "glamoria: the game content in %s has problems; not starting\n",
                     Engine::Resources::ContentFolder().string().c_str());
        exitCode = 1;
        return nullptr;
    }
    // The caller decides what kind of platform this is. It is asked for late, so a bad script or
    // bad content ends the start without one.
    std::unique_ptr<Engine::Platform> platform = makePlatform(options);
    // Nothing is printed here, so explaining the failure is left to makePlatform.
    if (!platform) {
        exitCode = 1;
        return nullptr;
    }
    // Says that the start went well; the code for the run itself comes from Finish.
    exitCode = 0;
    return std::unique_ptr<Session>(new Session(options, std::move(script), std::move(platform)));
}

Session::Session(const Options& options, std::optional<ScriptRunner> script,
                 std::unique_ptr<Engine::Platform> platform)
    : options_(options), script_(std::move(script)), platform_(std::move(platform)) {
    // From here on the members are used, since the script and platform parameters have been moved
    // from. The platform is attached before anything is loaded into the world.
    platform_->Attach(world_);
    LFramework::RuntimeInitializeOnLoad();
    if (!options_.remoteConfigFile.empty()) {
        world_.Service<Engine::ServiceBackends>().SetRemoteConfigFile(options_.remoteConfigFile);
    }
    SetUpWorld(world_, options_);
    if (options_.bot) {
        // Held by both the session and the Bot component, so Finish can read what the bot wrote.
        bot_ = std::make_shared<BotReport>();
        Engine::GameObject* player = Engine::GameObject::Create("Bot");
        std::optional<EDesignType> design;
        // An empty freeDesign leaves design without a value; "foot" means ToeNail and other text
        // Nail.
        if (!options_.freeDesign.empty())
            design = options_.freeDesign == "foot" ? EDesignType::ToeNail : EDesignType::Nail;
        player->AddComponent<Bot>(options_.levels, bot_, design);
        // Keeps the bot's object alive when the game changes scenes.
        Engine::DontDestroyOnLoad(player);
    }
    // The first scene is built before the first frame, so that frame already shows it.
    world_.scenes().ProcessQueuedLoads();
    // The runner is passed as a pointer into this object's own script_, so a session must stay at
    // its address while the loop exists; Start returns it by unique_ptr, which can be moved
    // without moving the session.
    loop_.emplace(*platform_, world_, script_ ? &*script_ : nullptr,
                  FrameLoopSettings{options_.frames, options_.headless});
}

// Meant for after the last frame: it closes the loop, may render once more for the screenshot, and
// prints the reason for a code other than 0.
int Session::Finish() {
    const FrameLoopResult result = loop_->Finish();
    // Ends here without the final screenshot, and the bot's result is not looked at.
    if (!result.scriptError.empty()) {
        std::fprintf(stderr, "%s\n", result.scriptError.c_str());
        return 2;
    }
    // Written before the bot is judged, so its failure can be seen in the picture.
    if (!options_.screenshotFile.empty() && WriteScreenshot(world_, options_.screenshotFile) != 0)
        return 1;
    // In this mode levels are not counted: a missing capture or a failure text is enough for 3.
    if (bot_ && !options_.freeDesign.empty() && (!bot_->failure.empty() || !bot_->designCaptured)) {
        std::fprintf(stderr, "glamoria: the bot's free design was not captured%s%s\n",
                     bot_->failure.empty() ? "" : ": ", bot_->failure.c_str());
        return 3;
    }
    // Reaching the number of levels is not enough when a failure was noted. Completing 4 of 5 also
    // gives 3.
    if (bot_ && options_.freeDesign.empty() &&
        (!bot_->failure.empty() || bot_->levelsCompleted < options_.levels)) {
        std::fprintf(stderr, "glamoria: the bot finished %d of %d levels%s%s\n",
                     bot_->levelsCompleted, options_.levels, bot_->failure.empty() ? "" : ": ",
                     bot_->failure.c_str());
        return 3;
    }
    // The bot was asked to play and keep what it won: a run that kept nothing failed.
    if (bot_ && LFramework::DataHelper::UnsavedFiles() > 0) {
        // The levels were finished by now, so the message gives both counts to show that the saves
        // are what failed.
        std::fprintf(stderr,
                     "glamoria: the bot finished %d of %d levels, but %d save files "
                     "could not be written\n",
                     bot_->levelsCompleted, options_.levels,
                     LFramework::DataHelper::UnsavedFiles());
        return 3;
    }
    return 0;
}

}  // namespace Game::App
