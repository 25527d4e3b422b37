#pragma once
// Reads puppets from their JSON (the format is described in PuppetData.h). Every
// mistake is reported as `file: field: what is wrong`; a puppet with any mistake is
// not loaded.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/PuppetData.h"

namespace Engine {

struct PuppetLoadResult {
    std::shared_ptr<const PuppetData> data;  // null on failure
    std::string error;                       // one line per mistake

    bool Ok() const { return data != nullptr; }
};

// A puppet without a "name" is named after the file's stem.
PuppetLoadResult ParsePuppet(const nlohmann::json& document, std::string_view fileName);
// A resource path such as "Art/puppets/mascot.json" (see Resources).
PuppetLoadResult LoadPuppet(std::string_view resourcePath);

}  // namespace Engine
