#pragma once
// The brush list (one brush per size and polish kind, and the eraser) and the brush in
// use. Choosing a size keeps the polish kind (the eraser looks up the Glossy one);
// choosing a polish keeps the size, leaving the eraser for the Medium brush, and marks
// the brush red for the level's target polish, yellow otherwise. Every choice paints
// every brush yellow again; the current brush's blend colour carries the marker of the
// last polish choice through size changes, so the target polish still covers the nail
// after the player switches sizes. Only the current
// brush's object is active, so only its painter reaches the nail.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ingame/BrushInfor.h"
#include "game/ingame/MarkerColors.h"
#include "game/ingame/seams/BrushManagerSeam.h"

namespace Game {

class BrushManager : public BrushManagerSeam {
public:
    // Set in the scene.
    std::vector<BrushInfor> listBrush;
    // Index into listBrush of the brush the scene starts with.
    int currentBrush = 0;
    Engine::Ref<Engine::GameObject> container;

    // None when the list has no brush at the current index.
    const BrushInfor* CurrentBrush() const;
    EPaintType CurrentBrushPaintType() const override;

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectBrush(EBrushType brushType);
    void OnSelectPaint(EPaintType paintType, float colorID, bool rightColor);

    // The index of the first brush of that size and kind, or -1.
    int FindBrush(EBrushType brushType, EPaintType paintType) const;
    // Every brush paints yellow; only the current brush's object is active.
    void RefreshBrush();
    void SetState(bool show) override;
    // The painter's blend mode keeps its kind and settings and takes the colour.
    static void ChangeBlendColor(Engine::DecalPainter& painter, const Engine::Color& color);

private:
    bool CurrentIsEraser() const;

    // The marker of the last polish choice.
    Engine::Color marker = MarkerColors::kWrong;
};

}  // namespace Game
