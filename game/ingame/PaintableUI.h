#pragma once
// The polish layer's painting component. Strokes reach the nail only in its paint step
// (the polish collider is on exactly while Working). Each polish chosen stacks one
// material on the layer with its own paintable texture; a painting brush lays its marker
// into texture 0 (the first material's, which the colour counter reads) and the newest
// polish, while the eraser clears every one of them at once.
#include "engine/core/Ref.h"
#include "engine/paint/ColorCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ingame/EBrushType.h"
#include "game/ingame/GuardedWorkState.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/seams/PaintableUISeam.h"

namespace Game {

class PaintableUI : public PaintableUISeam {
public:
    // Set in the scene: the collider of the polish quad on which strokes are detected,
    // the package's paintable and the colour counter over the polish texture.
    Engine::Ref<Engine::BoxCollider2D> meshCollider;
    Engine::Ref<Engine::Paintable> paintable;
    Engine::Ref<Engine::ColorCounter> colorCounter;

    EWorkState WorkState() const override { return workState.Get(); }
    void SetWorkState(EWorkState value) override;
    void SetMask(const Engine::TexturePtr& mask) override;
    bool AddMaterials(const Engine::MaterialPtr& newMaterial) override;
    Engine::ColorCounter* ColorCounter() const override { return colorCounter.Get(); }
    EBrushType BrushType() const { return brushType; }

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectBrush(EBrushType value);

protected:
    void Start() override;

private:
    // Switches paintable textures first..last (those that exist) on or off.
    void SwitchTextures(int first, int last, bool on);
    int TextureCount() const;

    GuardedWorkState workState;
    // The polish layer on its own object, taken when the component starts.
    Engine::Ref<NailLayer> mainMesh;
    EBrushType brushType = EBrushType::Medium;
};

}  // namespace Game
