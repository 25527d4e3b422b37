#pragma once
// Marks the object new popups are made under (usually a full-screen rectangle of a
// scene's top canvas): when it is created it becomes PopupHelper's root; the last one
// created wins.
#include "engine/core/Component.h"

namespace LFramework {

class PopupRootSetter : public Engine::Component {
protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace LFramework
