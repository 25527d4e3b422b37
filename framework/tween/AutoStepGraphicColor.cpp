/*
 * Describes a colour tween from the graphic's present colour to _color, for AutoStepTween to build
 * and place.
 */
#include "framework/tween/AutoStepGraphicColor.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"
#include "framework/tween/AutoSequence.h"

namespace LFramework {

std::optional<AutoStepTween::Change> AutoStepGraphicColor::MakeChange(AutoSequence& owner) {
    Engine::Graphic* graphic = owner.graphic();
    if (!graphic) {
        Engine::Log::Error("'{}': a colour step needs a graphic", owner.gameObject().Name());
        return std::nullopt;
    }
    const Engine::Color start = graphic->GetColor();
    const Engine::Ref<Engine::Graphic> ref(graphic);
    // Both colours are copied here, so later edits to _color do not reach a built sequence. The
    // tween maker uses the reference unchecked because Construct calls it at once, while the
    // setters may run later and check it.
    return Change{[ref, start, end = _color](float duration) {
                      return Engine::DOColor(*ref, end, duration).From(start);
                  },
                  SetterOf(ref, &Engine::Graphic::SetColor, start),
                  SetterOf(ref, &Engine::Graphic::SetColor, _color)};
}

}  // namespace LFramework
