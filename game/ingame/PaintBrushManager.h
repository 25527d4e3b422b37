#pragma once
// The brush tip that follows the finger while it paints: the outline of the current
// brush size (or the eraser) holding the picture of the current polish kind in its
// colour. It shows only in the drawing step, from a press beside the interface until the
// finger lifts, and the brush cap steps aside meanwhile.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/EPaintType.h"
#include "game/ingame/EBrushType.h"

namespace Game {

class PaintBrushManager : public MessengerBehaviour {
public:
    // Set in the scene. The polish pictures share one parent, which moves into the size
    // outline in use; each picture has a material of its own that reads "_ColorID".
    Engine::Ref<Engine::SpriteRenderer> grossyRenderer, gradientRenderer, glitterRenderer;
    Engine::Ref<Engine::GameObject> bigContainer, smallContainer, easeContainer;
    // The ingame camera; the main camera when none is set.
    Engine::Ref<Engine::Camera> cam;

    Engine::GameObject* Container() const { return container.Get(); }
    bool Draging() const { return draging; }

    void AddListener() override;
    void RemoveListener() override;
    void OnSelectBrush(EBrushType brushType);
    void OnSelectPaint(EPaintType paintType, float colorID, bool rightColor);

protected:
    void Start() override;
    void Update() override;

private:
    void SetContainerShown(bool show);
    void PlaceAtPointer();

    Engine::Ref<Engine::GameObject> container;
    bool draging = false;
};

}  // namespace Game
