/*
 * Drives the run one pass at a time: the script acts between the events and the step, and looks
 * again once the frame is presented. Passes made while the world is paused present a frame but do
 * not count against the budget.
 */
#include "app/lib/FrameLoop.h"

#include "engine/core/World.h"
#include "platform/Platform.h"

namespace Game::App {

FrameLoopResult RunFrameLoop(Engine::Platform& platform, Engine::World& world, ScriptRunner* script,
                             const FrameLoopSettings& settings) {
    FrameLoopResult result;
    while (settings.frames < 0 || result.framesStepped < settings.frames) {
        platform.PumpEvents(world);
        if (world.QuitRequested()) break;
        const float seconds = platform.FrameSeconds();
        if (script) {
            script->BeforeFrame(world, seconds);
            if (!script->Error().empty() || world.QuitRequested()) break;
            // The last action's own frames have run (a tap's release, say).
            if (script->Finished() && settings.quitWhenScriptEnds) break;
        }
        if (!world.ApplicationPaused()) {
            world.Step(seconds);
            ++result.framesStepped;
        }
        platform.Present(world);
        if (script) {
            script->AfterFrame(world);
            if (!script->Error().empty()) break;
        }
        if (world.QuitRequested()) break;
    }
    if (script) result.scriptError = script->Error();
    // Every way out of the loop comes through here, so quitting is announced after a script
    // failure too.
    world.Quit();
    return result;
}

}  // namespace Game::App
