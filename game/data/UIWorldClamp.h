#pragma once
// How a sticker or icon position on one nail maps to its position on that nail in the
// five-nail overview: p on the nail shows at (uiClamp.x * p.x / worldClamp.x,
// uiClamp.y * p.y / worldClamp.y).
#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"

namespace Game {

class UIWorldClamp {
public:
    UIWorldClamp() = default;
    UIWorldClamp(Engine::Vector2 worldClamp, Engine::Vector2 uiClamp)
        : worldClamp(worldClamp), uiClamp(uiClamp) {}

    Engine::Vector2 WorldClamp() const { return worldClamp; }
    Engine::Vector2 UIClamp() const { return uiClamp; }
    Engine::Vector2 ToOverview(Engine::Vector2 onNail) const {
        return {uiClamp.x * onNail.x / worldClamp.x, uiClamp.y * onNail.y / worldClamp.y};
    }

    static UIWorldClamp Read(const Engine::ContentNode& node);

private:
    Engine::Vector2 worldClamp{1, 1};
    Engine::Vector2 uiClamp{1, 1};
};

}  // namespace Game
