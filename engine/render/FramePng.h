#pragma once
// Headless screenshots: render the world's screen now and write it as a PNG.
#include <string>

namespace Engine {

class World;

// Returns the error, empty on success.
std::string SaveFramePng(World& world, const std::string& path);

}  // namespace Engine
