#pragma once
// Material helpers of the design scenes.
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Game::Utils {

// A new material copied from `current`, with "_MaskTex" := `mask`.
Engine::MaterialPtr CloneMaterial(const Engine::Material& current, Engine::TexturePtr mask);

}  // namespace Game::Utils
