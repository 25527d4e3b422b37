#pragma once
// No window: a fixed time step, no events of its own (scripts, tests and the bot inject
// input), and frames rendered only when something asks for one (a screenshot). Sound
// goes to the world's recording backend, which is how a world starts.
#include "platform/Platform.h"

namespace Engine {

class HeadlessPlatform : public Platform {
public:
    // The density of a phone-sized screen unless told otherwise: 540 x 960 at 200 dots
    // per inch is a 5.5-inch phone.
    static constexpr float kDefaultDpi = 200;

    HeadlessPlatform(int screenWidth, int screenHeight, float frameSeconds,
                     float dpi = kDefaultDpi);

    void Attach(World& world) override;
    void PumpEvents(World& /*world*/) override {}
    float FrameSeconds() override { return frameSeconds_; }
    void Present(World& /*world*/) override {}
    const char* Name() const override { return "headless"; }

private:
    int screenWidth_;
    int screenHeight_;
    float frameSeconds_;
    float dpi_;
};

}  // namespace Engine
