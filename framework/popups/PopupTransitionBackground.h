#pragma once
// Dims what lies behind the popup: a screen-filling rectangle named "BG", made just
// behind the popup under the same parent, fades in to the dimmer colour. A click on it
// closes the popup (when the popup may be closed); it stops taking clicks once the
// popup starts closing and takes them again when it has opened. It goes with the
// popup.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/popups/PopupTransition.h"

namespace LFramework {

class PopupTransitionBackground : public PopupTransition {
public:
    // The dimmer's name.
    static constexpr const char* kDimmerName = "BG";

    // Set on the template.
    bool _closeOnClick = true;
    Engine::Color _color{0, 0, 0, 0.6f};
    float _fadeDurationRatio = 0.5f;  // share of the popup's opening; 0 or less: no fade

    Engine::Tween ConstructTransition(PopupBehaviour& popup) override;

    // The dimmer, once made.
    Engine::GameObject* Dimmer() const { return _dimmer.Get(); }

protected:
    void OnDestroy() override;

private:
    void CreateDimmer(PopupBehaviour& popup);
    void OnDimmerClick();
    void OnPopupClose();
    void OnPopupShow();

    Engine::Ref<PopupBehaviour> _popup;
    Engine::Ref<Engine::GameObject> _dimmer;
    Engine::Ref<Engine::Button> _dimmerButton;
};

}  // namespace LFramework
