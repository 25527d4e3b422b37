/*
 * Renders a frame on demand and writes the framebuffer's colour to a PNG, passing the writer's
 * error text back.
 */
#include "engine/render/FramePng.h"

#include "engine/core/World.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"

namespace Engine {

std::string SaveFramePng(World& world, const std::string& path) {
    RenderService& render = world.Service<RenderService>();
    render.RenderFrameNow();
    return SavePng(render.Framebuffer().color(), path);
}

}  // namespace Engine
