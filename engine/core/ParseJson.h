#pragma once
// Parses JSON text. A mistake is reported the way a compiler would:
// `file:LINE:COLUMN: what is wrong`, counted from 1, columns in bytes. Text past the
// limits below is refused, as is a number too large for a double (1e999): outside
// files never make the game reserve without end or recurse off the stack.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

struct JsonResult {
    nlohmann::json value;
    std::string error;  // empty when the text parsed

    bool Ok() const { return error.empty(); }
};

inline constexpr std::size_t kMaxJsonBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxJsonDepth = 64;

JsonResult ParseJson(std::string_view text, std::string_view fileName);

}  // namespace Engine
