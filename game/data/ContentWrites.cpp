#include "game/data/ContentWrites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace Game {

ContentJson JsonFloat(float value) {
    // fmt writes the shortest text that reads back as this very float.
    return std::stod(fmt::format("{}", value));
}

ContentJson JsonVector2(Engine::Vector2 value) {
    return ContentJson::array({JsonFloat(value.x), JsonFloat(value.y)});
}

ContentJson JsonColor(const Engine::Color& color) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

}  // namespace Game
