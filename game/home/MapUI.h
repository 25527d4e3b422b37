#pragma once
// One map of the home row: its number, its background and width, and its collection
// boards. On a tablet the background grows with the widened camera.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/MessengerBehaviour.h"

namespace Game {

class BoardUI;

class MapUI : public MessengerBehaviour {
public:
    // The background's height on the design camera.
    static constexpr float kDesignHeight = 10.8f;

    // Set in the scene.
    std::vector<Engine::Ref<BoardUI>> listBoardUI;
    int id = 0;
    Engine::Ref<Engine::SpriteRenderer> bg;
    float width = 0;

    void AddListener() override;
    void RemoveListener() override;

protected:
private:
    void OnScaleCameraDone(float factor);
};

}  // namespace Game
