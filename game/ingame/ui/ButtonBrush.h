#pragma once
// A brush-size button (small, medium or the eraser): a tap selects its brush; it shows
// its selected look whenever its brush is chosen, by it or by other code (the polish
// pickers choose Medium), and its unselected look otherwise.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/ingame/EBrushType.h"

namespace Game {

class ButtonBrush : public MessengerBehaviour {
public:
    // Set in the scene: the brush and the unselected (red) and selected (green) looks.
    EBrushType brushType = EBrushType::Medium;
    Engine::Ref<Engine::GameObject> red, green;

    void AddListener() override;
    void RemoveListener() override;
    void OnClick();
    void OnSelectBrush(EBrushType type);
};

}  // namespace Game
