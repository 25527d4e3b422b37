/*
 * Passes one fixed screen size to both the input and render services, so that injected touch
 * positions and rendered pictures share the same pixels; the frame time is kept aside for the
 * caller's loop.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderService.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(int screenWidth, int screenHeight, float frameSeconds, float dpi)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      frameSeconds_(frameSeconds),
      dpi_(dpi) {}

void HeadlessPlatform::Attach(World& world) {
    world.Service<InputSystem>().SetScreen(screenWidth_, screenHeight_, dpi_);
    RenderService& render = world.Service<RenderService>();
    render.SetScreenSize(screenWidth_, screenHeight_);
    render.SetRenderEveryFrame(false);
}

}  // namespace Engine
