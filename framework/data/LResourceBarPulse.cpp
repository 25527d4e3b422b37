/*
 * Moves a resource bar between poses: a trigger name picks a scale and a tint, and tweens take the
 * object there. Both are applied to the look saved in Awake, which must therefore run before the
 * first trigger.
 */
#include "framework/data/LResourceBarPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace LFramework {

namespace {

// Multiplies channel by channel, alpha included: 0.5 tinted by 0.5 gives 0.25, and a tint of 1
// changes nothing.
Engine::Color Tinted(const Engine::Color& color, const Engine::Color& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace

void LResourceBarPulse::Awake() {
    _restScale = transform().LocalScale();
    if (_graphic) _restColor = _graphic->GetColor();
}

void LResourceBarPulse::SetTrigger(std::string_view trigger) {
    const Pose* pose = PoseOf(trigger);
    // An unknown name leaves _current and any running tweens untouched.
    if (!pose) {
        Engine::Log::Warning("{}: no animation trigger \"{}\"", gameObject().Name(), trigger);
        return;
    }
    _current = trigger;
    _scaleTween.Kill();
    // Aims from the rest scale, not the present one, so repeated triggers do not add up.
    _scaleTween =
        Engine::DOScale(transform(), _restScale * pose->scale, kPoseDuration).SetUpdate(true);
    if (_graphic) {
        _colorTween.Kill();
        _colorTween = Engine::DOColor(*_graphic, Tinted(_restColor, pose->tint), kPoseDuration)
                          .SetUpdate(true);
    }
}

const LResourceBarPulse::Pose* LResourceBarPulse::PoseOf(std::string_view trigger) const {
    if (trigger == kPlus) return &_plus;
    if (trigger == kMinus) return &_minus;
    if (trigger == kIdle) return &_idle;
    return nullptr;
}

}  // namespace LFramework
