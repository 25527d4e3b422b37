/*
 * Keeps templates in a map created on first use and emptied by the process-wide reset.
 */
#include "engine/core/TemplateLibrary.h"

#include <map>

#include "engine/core/StaticState.h"

namespace Engine {

namespace {
std::map<std::string, Template, std::less<>>& Registered() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}
const StaticState::Registration kReset{[] { Registered().clear(); }};
}  // namespace

void TemplateLibrary::Register(Template source) {
    // Copied, because source is moved into the map whole, its name included.
    std::string name = source.name;
    Registered().insert_or_assign(std::move(name), std::move(source));
}

// The pointer refers into the map, so later registrations leave it valid but a reset does not.
const Template* TemplateLibrary::Find(std::string_view name) {
    const auto it = Registered().find(name);
    return it == Registered().end() ? nullptr : &it->second;
}

}  // namespace Engine
