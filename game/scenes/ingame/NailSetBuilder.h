#pragma once
// Builds one set of the level scene, the hand or the foot: the set object (a TotalNail at
// the level overview's pose) over the skin picture with one single-finger picture per
// nail, and five nails at the picture's nail anchors, each with its seven layers, its
// tap target, its blinking marker, the sprite mask that clips its decals, and a polish
// layer that can be painted, with the colour counter of the red and yellow markers.
// The step components of a nail (polish, pattern, sticker, icons) and the skin
// component are added by their own builders onto the objects this one returns.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/EDesignType.h"
#include "game/ingame/Nail.h"
#include "game/ingame/TotalNail.h"

namespace Game::Scenes {

struct NailParts {
    Nail* nail = nullptr;
    // The texture the markers are painted into (the polish layer's first material)
    // and the counter of its red and yellow texels.
    Engine::PaintableTexture* marker = nullptr;
    Engine::ColorCounter* counter = nullptr;
    // The sorting order just above the nail's icons layer and below its shadow: the
    // decals of the sticker and icon steps draw from here up (kDecalOrders orders).
    int decalOrder = 0;
};

struct NailSetParts {
    TotalNail* set = nullptr;
    // The skin picture and, per nail index, the picture of that finger (or toe) alone,
    // hidden at first.
    Engine::SpriteRenderer* skin = nullptr;
    std::array<Engine::SpriteRenderer*, TotalNail::kNailCount> fingers{};
    std::array<NailParts, TotalNail::kNailCount> nails{};
};

// Sorting orders a nail keeps free for its decals.
inline constexpr int kDecalOrders = 6;

// The set of that design type, on the scene's root, at the level overview's pose.
NailSetParts BuildNailSet(EDesignType designType);

}  // namespace Game::Scenes
