#pragma once
// A push button: a press and release on it (no drag in between) raises onClick, when it
// is interactable.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
