/*
 * Hands out shared fonts by path, remembering the outcome of each first load, and builds the
 * default font's path from the folder and a weight name.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/World.h"

namespace Engine {

namespace {
const char* WeightName(FontWeight weight) {
    switch (weight) {
        case FontWeight::Light:
            return "Light";
        case FontWeight::Regular:
            return "Regular";
        case FontWeight::Medium:
            return "Medium";
        case FontWeight::Bold:
            return "Bold";
    }
    return "Regular";
}
}  // namespace

FontLibrary::FontLibrary(World& /*world*/) {}

FontLibrary& FontLibrary::Current() {
    return World::Current().Service<FontLibrary>();
}

FontPtr FontLibrary::Load(const std::string& path) {
    if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    FontPtr font = Font::Load(path);
    // Stored even when null: otherwise each request for an unreadable path would try the file and
    // log again.
    fonts_.emplace(path, font);
    return font;
}

FontPtr FontLibrary::DefaultFont(FontWeight weight) {
    return Load(folder_ + "/Quicksand-" + WeightName(weight) + ".ttf");
}

}  // namespace Engine
