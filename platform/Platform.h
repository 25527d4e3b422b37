#pragma once
// The seam between the app's frame loop and the machine it runs on: where events come
// from, how long a frame lasts and where a finished frame goes. platform/sdl is the
// desktop window; platform/headless runs with no window at a fixed step; a browser or
// phone backend implements the same five calls.
//
//     platform.Attach(world);
//     while (!world.QuitRequested()) {
//         platform.PumpEvents(world);          // input, pause/resume, quit
//         if (!world.ApplicationPaused()) world.Step(platform.FrameSeconds());
//         platform.Present(world);
//     }
namespace Engine {

class World;

class Platform {
public:
    virtual ~Platform() = default;

    // Connects the world's screen size, rendering, audio and device to this machine.
    virtual void Attach(World& world) = 0;
    // Hands the events that arrived since the previous frame to the world: input into
    // its InputSystem, and the application's pause, resume and quit notifications.
    virtual void PumpEvents(World& world) = 0;
    // The seconds the coming frame stands for (measured, or the fixed step).
    virtual float FrameSeconds() = 0;
    // After each pass of the loop: shows the frame (a window) or nothing (headless).
    // Also called while the application is paused, when no frame was stepped.
    virtual void Present(World& world) = 0;
    // The name shown in messages ("window", "headless").
    virtual const char* Name() const = 0;
};

}  // namespace Engine
