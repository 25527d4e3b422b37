/*
 * Plays the parsed steps into a running world, one pass at a time. BeforeFrame runs the current
 * step and goes on to the next in the same pass until one returns false, which means it needs this
 * frame. A step keeps its progress in pass_, elapsed_ and released_, which are reset when it is
 * done. Screenshots take both halves of a pass: the step notes the file name, and AfterFrame
 * writes the picture once the frame is over. The first error ends the script for good.
 */
#include "app/lib/ScriptRunner.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "framework/scenes/SceneTransition.h"
#include "game/home/HomeGameManager.h"

namespace Game::App {

namespace {
// Frame times add up with rounding; a wait a microsecond short is over.
constexpr double kSlack = 1e-6;

Engine::InputSystem& InputOf(Engine::World& world) {
    return world.Service<Engine::InputSystem>();
}
}  // namespace

ScriptRunner::ScriptRunner(Script script) : script_(std::move(script)) {}

// Keeps the first error. next_ must still point at the step to blame; this holds in AfterFrame
// too, because a screenshot step returns false and is left behind in the next BeforeFrame.
void ScriptRunner::Fail(const std::string& what) {
    if (error_.empty()) {
        error_ = fmt::format("{}:{}: {}", script_.file, script_.steps[next_].line, what);
    }
}

void ScriptRunner::BeforeFrame(Engine::World& world, float frameSeconds) {
    // Remembered so that AfterFrame can tell whether this pass rendered a frame.
    framesRenderedBefore_ = world.Service<Engine::RenderService>().FramesRendered();
    while (!Finished() && !world.QuitRequested()) {
        const bool done = Run(world, script_.steps[next_], frameSeconds);
        // Tested before done, so a step that failed is never counted as finished, whatever it
        // returned.
        if (failed()) return;
        if (!done) {
            ++pass_;
            return;
        }
        // The progress fields are shared by all steps and have to be reset together: a pass_ of 2
        // left over from a tap would make a following tap end without touching anything.
        ++next_;
        pass_ = 0;
        elapsed_ = 0;
        released_ = false;
    }
}

void ScriptRunner::AfterFrame(Engine::World& world) {
    if (screenshotFile_.empty()) return;
    auto& render = world.Service<Engine::RenderService>();
    // While paused no frame was stepped; the picture is the world as it stands.
    if (render.FramesRendered() == framesRenderedBefore_) render.RenderFrameNow();
    const std::filesystem::path file = screenshotFile_;
    // Cleared before saving, so one request makes one attempt even when the save fails.
    screenshotFile_.clear();
    std::error_code ignored;
    // The error can be ignored because saving into a folder that could not be made fails as well,
    // and that failure is reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string error = Engine::SavePng(render.Framebuffer().color(), file.string());
    if (!error.empty()) {
        Fail("screenshot: " + error);
        return;
    }
    Engine::Log::Message("screenshot: wrote {}", file.string());
}

bool ScriptRunner::Run(Engine::World& world, const ScriptStep& step, float frameSeconds) {
    // The overload is chosen by the action's type, so a new type in ScriptAction needs a Run of
    // its own before this compiles.
    return std::visit([&](const auto& action) { return Run(world, action, frameSeconds); },
                      step.action);
}

bool ScriptRunner::Run(Engine::World&, const WaitSeconds& wait, float frameSeconds) {
    // Tested before time is added, so a wait of 0 takes no frame. A wait of 0.05 with frames of
    // 0.02 takes three, reaching 0.06.
    if (elapsed_ + kSlack >= wait.seconds) return true;
    elapsed_ += frameSeconds;
    return false;
}

bool ScriptRunner::Run(Engine::World&, const WaitFrames& wait, float) {
    // For 10 frames, passes 0 to 9 return false and the step ends at pass 10.
    return pass_ >= wait.frames;
}

bool ScriptRunner::Run(Engine::World&, const WaitForHome&, float) {
    const HomeGameManager* home = HomeGameManager::Instance();
    if (!home || !home->Uncovered()) return false;
    // The home starts uncovering before the cover has opened: wait until it is gone.
    const LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
    // No cover, or one without a canvas, counts as gone.
    if (cover && cover->canvas && cover->canvas->Enabled()) return false;
    Engine::Log::Message("script: the home screen takes taps");
    return true;
}

// Each axis is scaled by itself: canvas [540, 960] on a 720 x 1280 screen becomes [360, 640]. The
// point returned after a failure means nothing; BeforeFrame stops on the error.
Engine::Vector2 ScriptRunner::ToScreen(Engine::World& world, const ScriptPoint& point) {
    if (point.units == ScriptUnits::Canvas) {
        const auto& input = InputOf(world);
        return {point.position.x * static_cast<float>(input.ScreenWidth()) / kCanvasWidth,
                point.position.y * static_cast<float>(input.ScreenHeight()) / kCanvasHeight};
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        Fail("world units need a main camera, and there is none");
        return {};
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint({point.position, 0});
    return {screen.x, screen.y};
}

bool ScriptRunner::Run(Engine::World& world, const PointerAction& pointer, float) {
    // Press, move and release act in pass 0 and are done in pass 1. A tap goes down in pass 0, up
    // in pass 1 and is done in pass 2.
    if (pass_ > 0 && pointer.kind != PointerKind::Tap) return true;
    if (pass_ > 1) return true;
    // Worked out again in each pass, so a tap in world units follows a camera that moves.
    const Engine::Vector2 at = ToScreen(world, pointer.at);
    auto& input = InputOf(world);
    switch (pointer.kind) {
        case PointerKind::Tap:
            input.Queue(Engine::MouseButtonEvent{pointer.button, pass_ == 0, at});
            break;
        case PointerKind::Press:
        case PointerKind::Release:
            input.Queue(
                Engine::MouseButtonEvent{pointer.button, pointer.kind == PointerKind::Press, at});
            break;
        case PointerKind::Move:
            input.Queue(Engine::MouseMoveEvent{at});
            break;
    }
    return false;
}

bool ScriptRunner::Run(Engine::World& world, const DragAction& drag, float frameSeconds) {
    auto& input = InputOf(world);
    const Engine::Vector2 from = ToScreen(world, drag.from);
    const Engine::Vector2 to = ToScreen(world, drag.to);
    if (pass_ == 0) {
        input.Queue(Engine::MouseButtonEvent{drag.button, true, from});
        return false;
    }
    // A 0.5 second drag with frames of 0.25 presses, moves to the halfway point, moves to the end,
    // releases, and is done in the fifth pass.
    if (elapsed_ + kSlack < drag.seconds) {
        elapsed_ += frameSeconds;
        // Capped at 1 so that a long last frame does not carry the pointer past the end.
        const float t =
            drag.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / drag.seconds)) : 1.0f;
        input.Queue(Engine::MouseMoveEvent{from + (to - from) * t});
        return false;
    }
    // The number of moves depends on the frame times, so pass_ cannot tell whether the release was
    // sent.
    if (released_) return true;
    input.Queue(Engine::MouseButtonEvent{drag.button, false, to});
    released_ = true;
    return false;
}

bool ScriptRunner::Run(Engine::World& world, const WheelAction& wheel, float) {
    if (pass_ > 0) return true;
    InputOf(world).Queue(Engine::MouseWheelEvent{{0, wheel.notches}});
    return false;
}

bool ScriptRunner::Run(Engine::World& world, const KeyAction& key, float) {
    if (pass_ > 1) return true;
    InputOf(world).Queue(Engine::KeyEvent{key.key, pass_ == 0});
    return false;
}

bool ScriptRunner::Run(Engine::World& world, const PauseAction& pause, float) {
    world.SetApplicationPaused(pause.paused);
    // Done at once, so the next step starts in the same pass.
    return true;
}

bool ScriptRunner::Run(Engine::World& world, const ScreenshotAction& shot, float) {
    if (pass_ > 0) return true;
    world.Service<Engine::RenderService>().RequestFrame();
    screenshotFile_ = shot.file;
    // Holds the script until the frame is over, so later steps cannot change what the picture
    // shows.
    return false;
}

bool ScriptRunner::Run(Engine::World& world, const QuitAction&, float) {
    // BeforeFrame looks at QuitRequested before each step, so what follows a quit is not played.
    world.Quit();
    return true;
}

}  // namespace Game::App
