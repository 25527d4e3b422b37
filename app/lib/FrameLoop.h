#pragma once
// The app's frame loop over a platform: events, script, frame, present, until the
// world quits, the frame budget is spent or the script fails. On the way out the world
// hears that the application is quitting (once, if nothing asked for it before).
#include <string>

#include "app/lib/ScriptRunner.h"

namespace Engine {
class Platform;
class World;
}  // namespace Engine

namespace Game::App {

struct FrameLoopSettings {
    int frames = -1;                  // frames to step; -1: no limit
    bool quitWhenScriptEnds = false;  // headless runs end with their script
};

struct FrameLoopResult {
    int framesStepped = 0;
    std::string scriptError;  // set when the script failed; the run stopped there
};

FrameLoopResult RunFrameLoop(Engine::Platform& platform, Engine::World& world, ScriptRunner* script,
                             const FrameLoopSettings& settings);

}  // namespace Game::App
