#pragma once
// The home map's three design buttons: into the next level, into the free design, and
// the collection. A player who has not met them yet sees them hidden and locked. The
// free design of a player still in the guided first design goes straight into it; a
// player past it chooses a hand or a foot in the dialog first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/home/GButton.h"

namespace Game {

class DesignButton : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<GButton> levelButton;
    Engine::Ref<GButton> freeButton;
    Engine::Ref<GButton> collectionButton;
    Engine::Ref<Engine::Transform> gift;

    // The free-design button, with the hand-or-foot dialog's template.
    void PlayFreeMode(const Engine::Template& popup);
    // The collection button.
    void OpenCollectionPopup();

protected:
    void Start() override;

private:
    bool leaving = false;
};

}  // namespace Game
