#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"

namespace Engine {

namespace {
// The density of a phone-sized screen, for code that converts by dots per inch.
constexpr float kHeadlessDpi = 160;
}  // namespace

HeadlessPlatform::HeadlessPlatform(int screenWidth, int screenHeight, float frameSeconds)
    : screenWidth_(screenWidth), screenHeight_(screenHeight), frameSeconds_(frameSeconds) {}

void HeadlessPlatform::Attach(World& world) {
    world.Service<InputSystem>().SetScreen(screenWidth_, screenHeight_, kHeadlessDpi);
    RenderService& render = world.Service<RenderService>();
    render.SetScreenSize(screenWidth_, screenHeight_);
    render.SetRenderEveryFrame(false);
}

}  // namespace Engine
