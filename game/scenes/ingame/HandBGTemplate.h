#pragma once
// The skin picture behind a set's nails: the whole hand (or foot) and its five single
// fingers (toes), all drawn on the same canvas so they share one place, behind the
// nails. Nail i of the set belongs at anchor "nail<i>" of the whole picture. The set's
// skin manager is set to it.
#include <span>

#include "engine/render/SpriteRenderer.h"
#include "game/ingame/HandBG.h"
#include "game/ingame/TotalNail.h"

namespace Game {

// Makes the picture at the set's origin, showing the first skin of the set's list.
HandBG* BuildHandBG(TotalNail& set);
// Puts the skin manager on pictures a scene made already: `whole` shows the whole hand,
// fingers[i] the finger of nail i. The fingers start transparent, ready to fade in.
HandBG* AttachHandBG(TotalNail& set, Engine::SpriteRenderer& whole,
                     std::span<Engine::SpriteRenderer* const> fingers);

}  // namespace Game
