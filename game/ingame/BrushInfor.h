#pragma once
// One brush of the brush list: its size (or the eraser), the polish kind it paints, the
// object that carries its painter (active only while the brush is current) and the
// painter itself, whose shape, size, hardness and blend mode the scene sets.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/paint/DecalPainter.h"
#include "game/data/EPaintType.h"
#include "game/ingame/EBrushType.h"

namespace Game {

struct BrushInfor {
    EBrushType brushType = EBrushType::Medium;
    EPaintType paintType = EPaintType::Glossy;
    Engine::Ref<Engine::GameObject> brushObject;
    Engine::Ref<Engine::DecalPainter> paintDecal;
};

}  // namespace Game
