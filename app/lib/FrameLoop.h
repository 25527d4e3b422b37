#pragma once
// The app's frame loop over a platform: events, script, frame, present, until the
// world quits, the frame budget is spent or the script fails. On the way out the world
// hears that the application is quitting (once, if nothing asked for it before).
//
// A desktop or headless run loops RunFrameLoop; a browser, whose animation frames call
// the game, takes one FrameLoop::Step per frame and Finish once Step says it is over.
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

class FrameLoop {
public:
    FrameLoop(Engine::Platform& platform, Engine::World& world, ScriptRunner* script,
              const FrameLoopSettings& settings)
        : platform_(platform), world_(world), script_(script), settings_(settings) {}

    // One pass of the loop; false once the loop has ended (and then nothing more runs).
    bool Step();
    // Ends the loop (if Step had not already) and tells the world it is quitting.
    FrameLoopResult Finish();
    int FramesStepped() const { return result_.framesStepped; }

private:
    bool Pass();

    Engine::Platform& platform_;
    Engine::World& world_;
    ScriptRunner* script_;
    FrameLoopSettings settings_;
    FrameLoopResult result_;
    bool ended_ = false;
};

FrameLoopResult RunFrameLoop(Engine::Platform& platform, Engine::World& world, ScriptRunner* script,
                             const FrameLoopSettings& settings);

}  // namespace Game::App
