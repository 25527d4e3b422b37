#pragma once
// The painting pieces of the ingame scene: the brush list with its painters, the brush
// tip that follows the finger, the polish painting of a nail, the brush buttons and the
// brush cap on the interface canvas (1080 x 1920 reference, portrait), and the free
// design's pattern slider.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/BrushManager.h"
#include "game/ingame/Nail.h"
#include "game/ingame/PaintBrushManager.h"
#include "game/ingame/PaintableUI.h"
#include "game/ingame/ui/BrushUIManager.h"
#include "game/ingame/ui/PaintCapUI.h"
#include "game/ingame/ui/SliderManager.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game::PaintingAssembly {

// Brush diameters in world units.
struct BrushSizes {
    float small = 0.25f;
    float medium = 0.5f;
    float eraser = 0.5f;
};

// The brushes (Small and Medium of each polish kind, and the eraser) under a "Brushes"
// object: each a painter driven by the pointer through `camera` onto the colliders of
// `paintLayers`, strokes starting only beside the interface. The Medium Glossy brush is
// current; every brush paints yellow until a polish is chosen.
BrushManager* BuildBrushes(Engine::Camera* camera, Engine::LayerMask paintLayers,
                           const BrushSizes& sizes = {});

// The brush tip over the nails (drawn on the "UI" sorting layer), sized like the brushes.
PaintBrushManager* BuildBrushTip(Engine::Camera* camera, const BrushSizes& sizes = {});

// Makes the nail's polish layer paintable by strokes: a collider over its quad (off until
// the paint step), a colour counter of the red and yellow markers over texture 0 of the
// nail's paintable, and the PaintableUI, which becomes the nail's polish component. The
// nail's paintAbleLayer and paintable (with texture 0) must be set.
PaintableUI* BuildPolishPainting(Nail& nail);

// The three brush buttons (small, medium, eraser) in a row whose middle is `rowAt` from
// the middle of the canvas's bottom edge, on a holder that slides up in the free design;
// the strip becomes the brush manager's container and starts hidden. Returns the holder.
// In the level mode the row is the bottom row, on the banner right of the mascot's corner.
inline constexpr Engine::Vector2 kBrushRowAt{100, IngameUILayout::kBottomRowY};
// In the free design it stands in the middle, above the step tabs and their arrows.
inline constexpr Engine::Vector2 kFreeBrushRowAt{
    0, IngameUILayout::kAboveBottomRow + IngameUILayout::kBottomRowHeight / 2};
Engine::GameObject* BuildBrushControls(Engine::RectTransform& canvas, BrushManager& brushes,
                                       Engine::Vector2 rowAt = kBrushRowAt);

// The brush cap on the canvas; it rests at `restAt` (canvas units from the canvas's
// centre) and starts hidden.
PaintCapUI* BuildPaintCap(Engine::RectTransform& canvas, Engine::Vector2 restAt = {380, -260});

// The pattern slider with its - and + buttons along the canvas's bottom edge (free design;
// starts hidden).
SliderManager* BuildPatternSlider(Engine::RectTransform& canvas);

}  // namespace Game::PaintingAssembly
