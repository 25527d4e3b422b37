#pragma once
// Keeps an interface element over a point of the home map: each frame its anchored
// position becomes the screen point of `target` seen through `cam`, so texts and
// buttons of the map (the level panel's title, counter and skip button) move with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class MapAnchoredUI : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> cam;

protected:
    void LateUpdate() override;
};

}  // namespace Game
