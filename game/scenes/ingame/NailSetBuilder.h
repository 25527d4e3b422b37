#pragma once
// Builds one set of the level scene, the hand or the foot: the set object (a TotalNail at
// the level overview's pose) over the skin picture with one single-finger picture per
// nail, and five nails at the picture's nail anchors, each with its seven layers, its
// tap target, its blinking marker, the sprite mask that clips its decals, a polish layer
// that strokes paint into, and its polish, sticker and icon step components.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/EDesignType.h"
#include "game/ingame/Nail.h"
#include "game/ingame/TotalNail.h"

namespace Game::Scenes {

struct NailParts {
    Nail* nail = nullptr;
    // The texture the markers are painted into (the polish layer's first material).
    Engine::PaintableTexture* marker = nullptr;
};

struct NailSetParts {
    TotalNail* set = nullptr;
    // The skin picture and, per nail index, the picture of that finger (or toe) alone,
    // faded in by the skin component while that nail is zoomed in.
    Engine::SpriteRenderer* skin = nullptr;
    std::array<Engine::SpriteRenderer*, TotalNail::kNailCount> fingers{};
    std::array<NailParts, TotalNail::kNailCount> nails{};
};

// The set of that design type, on the scene's root, at the level overview's pose.
NailSetParts BuildNailSet(EDesignType designType);

}  // namespace Game::Scenes
