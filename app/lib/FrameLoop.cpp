/*
 * Runs each pass in a fixed order: platform events, the script's actions, the world's step,
 * presenting, then the script's look at the result. Step remembers the first pass that returns
 * false, and Finish collects the outcome and tells the world to quit.
 */
#include "app/lib/FrameLoop.h"

#include "engine/core/World.h"
#include "platform/Platform.h"

namespace Game::App {

bool FrameLoop::Step() {
    if (!ended_ && !Pass()) ended_ = true;
    return !ended_;
}

bool FrameLoop::Pass() {
    // Checked before events are pumped, so a budget of 0 does nothing at all.
    if (settings_.frames >= 0 && result_.framesStepped >= settings_.frames) return false;
    platform_.PumpEvents(world_);
    if (world_.QuitRequested()) return false;
    const float seconds = platform_.FrameSeconds();
    if (script_) {
        script_->BeforeFrame(world_, seconds);
        if (!script_->Error().empty() || world_.QuitRequested()) return false;
        // The last action's own frames have run (a tap's release, say).
        if (script_->Finished() && settings_.quitWhenScriptEnds) return false;
    }
    // A paused application still presents but does not step, so paused passes use up none of the
    // frame budget.
    if (!world_.ApplicationPaused()) {
        world_.Step(seconds);
        ++result_.framesStepped;
    }
    platform_.Present(world_);
    if (script_) {
        script_->AfterFrame(world_);
        if (!script_->Error().empty()) return false;
    }
    return !world_.QuitRequested();
}

FrameLoopResult FrameLoop::Finish() {
    ended_ = true;
    if (script_) result_.scriptError = script_->Error();
    world_.Quit();
    return result_;
}

FrameLoopResult RunFrameLoop(Engine::Platform& platform, Engine::World& world, ScriptRunner* script,
                             const FrameLoopSettings& settings) {
    FrameLoop loop(platform, world, script, settings);
    while (loop.Step()) {
    }
    return loop.Finish();
}

}  // namespace Game::App
