#pragma once
// Shows the background of the design scene that ChangeBG names. The background is a
// picture behind the sets, drawn by the scene's camera.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/MessengerBehaviour.h"

namespace Game {

class IngameBGManager : public MessengerBehaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::SpriteRenderer> bg;

    void AddListener() override;
    void RemoveListener() override;
    // Shows entry `id` of the scene's backgrounds.
    void OnChangeBG(int id);
};

}  // namespace Game
