/*
 * Sets the mask on a copy, so other users of `current` keep theirs.
 */
#include "game/ingame/Utils.h"

namespace Game::Utils {

Engine::MaterialPtr CloneMaterial(const Engine::Material& current, Engine::TexturePtr mask) {
    Engine::MaterialPtr copy = Engine::Material::Copy(current);
    copy->SetTexture(Engine::kMaskTex, std::move(mask));
    return copy;
}

}  // namespace Game::Utils
