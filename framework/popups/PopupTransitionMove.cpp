/*
 * Puts the target at its start position at once, then returns the eased tween to the end position.
 * A ratio below 1 lets it arrive before the opening ends.
 */
#include "framework/popups/PopupTransitionMove.h"

#include "engine/ui/UITweens.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

Engine::Tween PopupTransitionMove::ConstructTransition(PopupBehaviour& popup) {
    Engine::RectTransform& target = _target ? *_target : Engine::RectTransformOf(*this);
    target.SetAnchoredPosition(_startPos);
    return Engine::DOAnchorPos(target, _endPos, popup.OpenDuration() * _durationRatio)
        .SetEase(_ease);
}

}  // namespace LFramework
