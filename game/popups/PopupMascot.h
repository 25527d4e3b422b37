#pragma once
// The mascot choice: the dialog shows the stored mascot; the arrow shows the other one,
// the confirm button stores the one shown. However it closes, when it shows another
// mascot than the stored one at the start, the home map's mascot plays its change (into
// whatever is stored by then).
#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/popups/BasePopup.h"

namespace Game {

class PopupMascot : public BasePopup {
public:
    static constexpr float kShowSeconds = 0.2f;

    // Set on the template.
    Engine::Ref<Engine::PuppetAnimation> skeletonGraphic;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Text> txtName;

    // The mascot shown (an EMascotName).
    int MascotName() const { return mascotName; }

    // Shows the mascot `mascotName`.
    void Construct();
    // The arrow button.
    void Next();
    // The confirm button.
    void Submit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClose();

    int mascotName = 0;
    Engine::Tween scaleTween;
    int oldID = 0;
};

}  // namespace Game
