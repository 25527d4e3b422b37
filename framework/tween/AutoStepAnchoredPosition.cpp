/*
 * Supplies the start, end and setter for tweening anchored x and y together with local z;
 * AutoStepTween builds the tween from them.
 */
#include "framework/tween/AutoStepAnchoredPosition.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/AutoSequence.h"

namespace LFramework {

namespace {

Engine::Vector3 AnchoredPosition3D(const Engine::RectTransform& rect) {
    return {rect.AnchoredPosition(), rect.LocalPosition().z};
}

void SetAnchoredPosition3D(Engine::RectTransform& rect, Engine::Vector3 position) {
    rect.SetAnchoredPosition(Engine::Vector2(position));
    // Read after the anchored position is set, since that moves local x and y too; writing back an
    // earlier copy would undo the move.
    Engine::Vector3 local = rect.LocalPosition();
    local.z = position.z;
    rect.SetLocalPosition(local);
}

}  // namespace

std::optional<AutoStepTween::Change> AutoStepAnchoredPosition::MakeChange(AutoSequence& owner) {
    Engine::RectTransform* rect = owner.rectTransform();
    if (!rect) {
        Engine::Log::Error("'{}': an anchored position step needs an interface rectangle",
                           owner.gameObject().Name());
        return std::nullopt;
    }
    const Engine::Vector3 start = AnchoredPosition3D(*rect);
    // From (10, 20, 0) with _end (5, 0, 0), the tween ends at (15, 20, 0), or at (5, 0, 0) when
    // _persist.
    return PropertyChange(*rect, &AnchoredPosition3D, &SetAnchoredPosition3D,
                          _persist ? _end : start + _end);
}

}  // namespace LFramework
