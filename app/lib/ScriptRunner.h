#pragma once
// Plays a script into a running world, one action after the other, through the same
// input queue the platform uses. The app's frame loop calls BeforeFrame before each
// pass and AfterFrame after it; a pass steps one frame, or none while the application is
// paused, and the script's waits count passes and their seconds either way, so a script
// can pause the application and resume it.
//
// Tap, key and drag take their frames the way a player's finger does: a tap is down for
// one frame and up in the next; press, move, release, wheel and screenshot take one
// frame each; a drag presses, moves once a frame for its seconds, and releases. Waits,
// pause, resume and quit take no frame of their own.
#include <cstdint>
#include <string>

#include "app/lib/Script.h"

namespace Engine {
class World;
}

namespace Game::App {

class ScriptRunner {
public:
    explicit ScriptRunner(Script script);

    void BeforeFrame(Engine::World& world, float frameSeconds);
    void AfterFrame(Engine::World& world);

    bool Finished() const { return failed() || next_ >= script_.steps.size(); }
    // A step that could not be carried out, as `file:LINE: what is wrong`; the run stops.
    const std::string& Error() const { return error_; }

private:
    bool failed() const { return !error_.empty(); }
    // Carries out the current step for this pass; true when it is done and the next
    // step may start in the same pass.
    bool Run(Engine::World& world, const ScriptStep& step, float frameSeconds);
    bool Run(Engine::World&, const WaitSeconds& wait, float frameSeconds);
    bool Run(Engine::World&, const WaitFrames& wait, float frameSeconds);
    bool Run(Engine::World&, const WaitForHome& wait, float frameSeconds);
    bool Run(Engine::World& world, const PointerAction& pointer, float frameSeconds);
    bool Run(Engine::World& world, const DragAction& drag, float frameSeconds);
    bool Run(Engine::World& world, const WheelAction& wheel, float frameSeconds);
    bool Run(Engine::World& world, const KeyAction& key, float frameSeconds);
    bool Run(Engine::World& world, const PauseAction& pause, float frameSeconds);
    bool Run(Engine::World& world, const ScreenshotAction& shot, float frameSeconds);
    bool Run(Engine::World& world, const QuitAction& quit, float frameSeconds);

    // Screen pixels of a script position; fails the step when it cannot be placed.
    Engine::Vector2 ToScreen(Engine::World& world, const ScriptPoint& point);
    void Fail(const std::string& what);

    Script script_;
    size_t next_ = 0;
    int pass_ = 0;                // passes the current step has taken so far
    double elapsed_ = 0;          // seconds the current step has waited or dragged
    bool released_ = false;       // the current drag has let go
    std::string screenshotFile_;  // asked for in this pass, written after it
    std::uint64_t framesRenderedBefore_ = 0;
    std::string error_;
};

}  // namespace Game::App
