#include "app/lib/Run.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "game/data/ContentCheck.h"

namespace Game::App {

namespace {
// Headless: a fixed time step for a set number of frames, or until something quits.
int RunHeadless(const Options& options, Engine::World& world) {
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        world.Step(options.dt);
        if (world.QuitRequested()) break;
    }
    return 0;
}
}  // namespace

int Run(const Options& options) {
    if (!options.contentDir.empty()) Engine::Resources::SetContentFolder(options.contentDir);
    // The game refuses bad content at the door rather than misbehave with it later.
    if (const ContentProblems problems = CheckGameContent(); !problems.Empty()) {
        for (const std::string& line : problems.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        std::fprintf(stderr, "glamoria: the game content in %s has problems; not starting\n",
                     Engine::Resources::ContentFolder().string().c_str());
        return 1;
    }
    Engine::Random::InitState(options.seed);
    Engine::World world;
    LFramework::RuntimeInitializeOnLoad();
    if (!options.headless) {
        Engine::Log::Warning("no window backend is built into this binary yet; running headless");
    }
    Options run = options;
    if (!options.headless && run.frames < 0) run.frames = 600;
    return RunHeadless(run, world);
}

}  // namespace Game::App
