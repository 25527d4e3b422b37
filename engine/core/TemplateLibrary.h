#pragma once
// Templates by name. The code that defines a template (a popup, a cell) registers it
// here; authored content names templates and finds them through the library. A name
// is registered once; registering it again replaces the template.
#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace Engine {

class TemplateLibrary {
public:
    static void Register(Template source);
    // The template of that name, or none.
    static const Template* Find(std::string_view name);
};

}  // namespace Engine
