#pragma once
// The browser page: frames go to the page's <canvas> (540 x 960 pixels unless told
// otherwise), the page's pointer, touch, wheel and key events become input (Esc is the
// back key), the page's visibility pauses and resumes the game. Animation frames drive
// the loop, so FrameSeconds measures the time between them (or gives a fixed step).
//
// Attach also gives the world Web Audio's sound, the browser's device calls and
// vibration, and has every save copied to the page's lasting storage (page.js).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace Engine {

struct PageSettings {
    int width = 540;
    int height = 960;
    // A page cannot tell how large its pixels are on the player's screen: the game's
    // portrait canvas counts as a phone's screen.
    float dpi = 200;
    std::optional<float> fixedFrameSeconds;
};

class WebPlatform : public Platform {
public:
    explicit WebPlatform(const PageSettings& settings);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    void Attach(World& world) override;
    void PumpEvents(World& world) override;
    float FrameSeconds() override;
    void Present(World& world) override;
    const char* Name() const override { return "browser"; }

    // The milliseconds the last frame's copy to the canvas took, and the mean of them all.
    double PresentMilliseconds() const { return presentMilliseconds_; }
    double MeanPresentMilliseconds() const {
        return presents_ ? presentMillisecondsTotal_ / static_cast<double>(presents_) : 0;
    }

private:
    PageSettings settings_;
    std::vector<std::uint32_t> rows_;  // the frame, top row first
    std::uint64_t framesShown_ = 0;
    double lastFrame_ = 0;
    double presentMilliseconds_ = 0;
    double presentMillisecondsTotal_ = 0;
    int presents_ = 0;
};

}  // namespace Engine
