/*
 * Turns authored text and arrays into typed values. A colour goes from ReadColor through
 * ColorFromHex to HexDigit, and an empty optional from either helper comes back as a problem
 * reported on the node. A failed read still returns a default value, so the caller can go on and
 * collect further problems in the same load.
 */
#include "game/data/ContentReads.h"

#include <cstdint>
#include <optional>

namespace Game {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The length test comes first, so text[0] exists and the digits pair up evenly. "#ff8000" gives
// 255, 128 and 0, hence 1, about 0.502 and 0.
std::optional<Engine::Color> ColorFromHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const auto high = HexDigit(text[i]);
        const auto low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Engine::Vector2 ReadVector2(const Engine::ContentNode& node) {
    const std::vector<Engine::ContentNode> parts = node.Elements();  // reports a non-array
    // Elements() has already reported a non-array; going on would add a second problem about 0
    // numbers.
    if (!node.HoldsArray()) return {};
    if (parts.size() != 2) {
        node.Fail(fmt::format("expected [x, y], got {} numbers", parts.size()));
        return {};
    }
    return {parts[0].Float(), parts[1].Float()};
}

Engine::Color ReadColor(const Engine::ContentNode& node) {
    const std::string text = node.String();  // reports a missing or non-string field
    if (!node.HoldsString()) return {};
    if (const auto color = ColorFromHex(text)) return *color;
    node.Fail(fmt::format("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", text));
    return {};
}

std::vector<int> ReadIntList(const Engine::ContentNode& node) {
    return ReadList<int>(node, [](const Engine::ContentNode& n) { return n.Int(); });
}

std::vector<std::string> ReadStringList(const Engine::ContentNode& node) {
    return ReadList<std::string>(node, [](const Engine::ContentNode& n) { return n.String(); });
}

}  // namespace Game
