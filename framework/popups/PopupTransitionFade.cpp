/*
 * Fades the popup through a CanvasGroup on its own object, adding the group when the template has
 * none. The tween's length is a share of the opening: a ratio of 0.5 ends it halfway.
 */
#include "framework/popups/PopupTransitionFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

Engine::Tween PopupTransitionFade::ConstructTransition(PopupBehaviour& popup) {
    auto* group = GetComponent<Engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    return Engine::DOFade(*group, 1, popup.OpenDuration() * _fadeDurationRatio);
}

}  // namespace LFramework
