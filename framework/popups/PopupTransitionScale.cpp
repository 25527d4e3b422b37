/*
 * Shrinks the target to its start scale at once and returns the eased tween that grows it.
 */
#include "framework/popups/PopupTransitionScale.h"

#include "engine/tween/TransformTweens.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

Engine::Tween PopupTransitionScale::ConstructTransition(PopupBehaviour& popup) {
    Engine::Transform& target = _target ? *_target : popup.transform();
    const Engine::Vector3 scale = target.LocalScale();
    // Only x and y take the start scale; z keeps the value it had.
    target.SetLocalScale({_startScale, _startScale, scale.z});
    return Engine::DOScale(target, _endScale, popup.OpenDuration() * _scaleDurationRatio)
        .SetEase(_ease);
}

}  // namespace LFramework
