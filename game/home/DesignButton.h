#pragma once
// The home map's three design buttons: into the next level, into the free design, and
// the collection. A player who has not met them yet sees them hidden and locked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/home/GButton.h"

namespace Game {

class DesignButton : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<GButton> levelButton;
    Engine::Ref<GButton> freeButton;
    Engine::Ref<GButton> collectionButton;
    Engine::Ref<Engine::Transform> gift;

    // The free-design button.
    void PlayFreeMode();
    // The collection button.
    void OpenCollectionPopup();

protected:
    void Start() override;
};

}  // namespace Game
