#pragma once
// One run of the game over a platform, from start-up to its exit code: the script and the
// content are checked, the platform attached, the world set up (sound, network, the first
// scene, the bot when asked for) and the frame loop made ready. Run() drives a session to
// its end in a loop; the browser steps it from its animation frames.
#include <functional>
#include <memory>
#include <optional>

#include "app/lib/Bot.h"
#include "app/lib/CommandLine.h"
#include "app/lib/FrameLoop.h"
#include "app/lib/ScriptRunner.h"
#include "engine/core/World.h"
#include "platform/Platform.h"

namespace Game::App {

// Null, with its message already shown, when the platform cannot start.
using PlatformMaker = std::function<std::unique_ptr<Engine::Platform>(const Options&)>;

// The seed the run's random generator starts from: the one given, else 1 for a headless
// run (repeatable) and one drawn from the system's entropy for a window.
std::uint64_t RandomSeed(const Options& options);

class Session {
public:
    // Null when the run cannot start; exitCode then says why (see Run).
    static std::unique_ptr<Session> Start(const Options& options, const PlatformMaker& makePlatform,
                                          int& exitCode);

    Engine::World& world() { return world_; }
    Engine::Platform& platform() { return *platform_; }
    FrameLoop& loop() { return *loop_; }
    // The bot's progress, when the session plays with the bot.
    const BotReport* bot() const { return bot_.get(); }

    // Ends the loop and returns the run's exit code.
    int Finish();

private:
    Session(const Options& options, std::optional<ScriptRunner> script,
            std::unique_ptr<Engine::Platform> platform);

    Options options_;
    std::optional<ScriptRunner> script_;
    std::unique_ptr<Engine::Platform> platform_;
    Engine::World world_;
    std::shared_ptr<BotReport> bot_;
    std::optional<FrameLoop> loop_;
};

}  // namespace Game::App
