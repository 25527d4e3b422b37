#pragma once
// The base of every game dialog, beside the dialog's PopupBehaviour: the dialog sounds
// as it opens (its first frame) and as it starts closing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/popups/PopupBehaviour.h"

namespace Game {

class BasePopup : public Engine::Component {
public:
    // Set on the template.
    Engine::Ref<LFramework::PopupBehaviour> popupBehaviour;

protected:
    // A subclass that overrides Start calls this too.
    void Start() override;

private:
    void OnPopupClose();
};

}  // namespace Game
