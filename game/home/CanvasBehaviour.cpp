/*
 * Sets the scaler's match once, from the main camera's aspect.
 */
#include "game/home/CanvasBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Game {

void CanvasBehaviour::Start() {
    if (!canvas) canvas = gameObject().GetComponent<Engine::CanvasScaler>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!canvas || !camera) return;
    const float aspect = camera->Aspect();
    // An aspect of 2 gives 0.5 and matches height; 4:3 gives 0.75 and matches width.
    canvas->SetMatchWidthOrHeight(aspect > 0 && 1 / aspect < kDesignRatio ? 1.0f : 0.0f);
}

}  // namespace Game
