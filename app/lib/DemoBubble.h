#pragma once
// A bubble of the desktop demo: it bobs gently where it floats and, when popped,
// swells and settles back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::App {

class DemoBubble : public Engine::Component {
public:
    static constexpr float kPopSeconds = 0.35f;

    DemoBubble(Engine::Vector2 home, float size, float phase)
        : home_(home), size_(size), phase_(phase) {}

    void Pop() { popAge_ = 0; }

protected:
    void Update() override;

private:
    Engine::Vector2 home_;
    float size_;
    float phase_;  // where in its bob it starts, so the bubbles do not move as one
    float popAge_ = kPopSeconds;
};

}  // namespace Game::App
