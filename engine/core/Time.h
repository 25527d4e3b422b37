#pragma once
// Frame timing. The world owns one TimeState; Time reads the current world's.
namespace Engine {

struct TimeState {
    float deltaTime = 0;          // scaled, capped
    float unscaledDeltaTime = 0;  // capped, ignores the time scale
    double time = 0;              // sum of scaled deltas
    double unscaledTime = 0;      // sum of unscaled deltas
    double fixedTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stall never becomes a long jump
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedTimeStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float GameTime();  // seconds of scaled time since start
    static float UnscaledTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace Engine
