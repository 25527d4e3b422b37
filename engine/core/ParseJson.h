#pragma once
// Parses JSON text. A mistake is reported the way a compiler would:
// `file:LINE:COLUMN: what is wrong`, counted from 1, columns in bytes.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

struct JsonResult {
    nlohmann::json value;
    std::string error;  // empty when the text parsed

    bool Ok() const { return error.empty(); }
};

JsonResult ParseJson(std::string_view text, std::string_view fileName);

}  // namespace Engine
