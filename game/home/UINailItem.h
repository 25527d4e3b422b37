#pragma once
// One nail of the home panel's five-nail preview, drawn from the next level's target
// with the nail material recipe: the bare nail, the polish, the pattern with its
// tiling, shadow and shine, all clipped to the level's nail mask, and the sticker and
// icon in their target placements.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/NailLevelInfor.h"

namespace Game {

class UINailItem : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::MeshRenderer> shapeMesh;
    Engine::Ref<Engine::MeshRenderer> paintMesh;
    Engine::Ref<Engine::MeshRenderer> patternMesh;
    Engine::Ref<Engine::MeshRenderer> shadownMesh;
    Engine::Ref<Engine::MeshRenderer> shinigMesh;
    Engine::Ref<Engine::SpriteMask> mask;
    Engine::Ref<Engine::SpriteRenderer> stickerRenderer;
    Engine::Ref<Engine::SpriteRenderer> iconRenderer;

    void GenerateFromSO(const NailLevelInfor& levelInfor, const LevelInforDataSO& levelInforSO);
    // A new material copied from `material` with "_MaskTex" the level's nail mask.
    Engine::MaterialPtr CloneMaterial(const Engine::MaterialPtr& material,
                                      const LevelInforDataSO& levelInforSO) const;

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace Game
