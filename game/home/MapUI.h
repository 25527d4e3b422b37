#pragma once
// One map of the home row: its number, its background and width, and its collection
// boards. On a tablet the background grows with the widened camera. The background's
// picture (a screen-filling one, the largest of the home screen) is held only while the
// map is within half a view of what the camera shows, so the row of maps holds one or
// two of them decoded rather than all; its boards' pictures come and go with it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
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
    // The background's picture, by name, and the camera that shows the row.
    std::string bgPicture;
    Engine::Ref<Engine::Camera> view;
    float width = 0;

    void AddListener() override;
    void RemoveListener() override;

    // Whether the background's picture is held now.
    bool BackgroundShown() const { return bg && bg->sprite() != nullptr; }
    // Whether the map holds its pictures (its background and its boards'), being near the view.
    bool PicturesHeld() const { return picturesHeld; }

protected:
    void LateUpdate() override;

private:
    void OnScaleCameraDone(float factor);

    bool picturesHeld = false;
};

}  // namespace Game
