#include "framework/tween/AutoStepGraphicColor.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/AutoSequence.h"

namespace LFramework {

std::optional<AutoStepTween::Change> AutoStepGraphicColor::MakeChange(AutoSequence& owner) {
    Engine::Graphic* graphic = owner.graphic();
    if (!graphic) {
        Engine::Log::Error("'{}': a colour step needs a graphic", owner.gameObject().Name());
        return std::nullopt;
    }
    return PropertyChange(*graphic, &Engine::Graphic::GetColor, &Engine::Graphic::SetColor,
                          _color);
}

}  // namespace LFramework
