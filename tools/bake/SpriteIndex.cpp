/*
 * Converts the sprite index to and from JSON, and reads it from a file. Writing leaves out empty
 * optional fields, and reading puts the same defaults back, so both directions must change
 * together. Errors gain context on the way up: SpriteIndexFromJson adds the entry, ReadSpriteIndex
 * the file path.
 */
#include "tools/bake/SpriteIndex.h"

#include <stdexcept>

#include "tools/bake/Files.h"

namespace Tools::Bake {

using nlohmann::json;

json ToJson(const SpriteIndex& index) {
    json doc;
    doc["format"] = kSpriteIndexFormat;
    // Set even when there are no entries, because the reader requires both the "textures" and
    // "sprites" keys.
    doc["textures"] = json::object();
    for (const auto& [file, t] : index.textures)
        doc["textures"][file] = {{"size", {t.width, t.height}}, {"wrap", t.wrap}};
    doc["sprites"] = json::object();
    for (const auto& [name, s] : index.sprites) {
        json r = {{"texture", s.texture},
                  {"rect", {s.rect.x, s.rect.y, s.rect.w, s.rect.h}},
                  {"pivot", s.pivot},
                  {"ppu", s.pixelsPerUnit}};
        if (s.border != std::array<int, 4>{0, 0, 0, 0}) r["border"] = s.border;
        // The "anchors" key comes into being with the first assignment, so a sprite without
        // anchors has no such key.
        for (const auto& [key, a] : s.anchors)
            r["anchors"][key] = {{"position", a.position}, {"rotation", a.rotation}};
        if (!s.meta.empty()) r["meta"] = s.meta;
        doc["sprites"][name] = std::move(r);
    }
    return doc;
}

SpriteIndex SpriteIndexFromJson(const json& doc) {
    SpriteIndex index;
    // Names the entry being read, so that a JSON exception, which knows nothing of the sprite, can
    // be reported with it.
    std::string field = "format";
    try {
        if (doc.at("format").get<int>() != kSpriteIndexFormat)
            throw std::runtime_error("format: unknown version");
        // Textures come first because each sprite's texture is checked against the ones already
        // read.
        for (const auto& [file, t] : doc.at("textures").items()) {
            field = "textures: " + file;
            const auto size = t.at("size").get<std::array<int, 2>>();
            index.textures[file] = {size[0], size[1], t.value("wrap", std::string("clamp"))};
        }
        for (const auto& [name, r] : doc.at("sprites").items()) {
            field = "sprites: " + name;
            SpriteRecord s;
            s.texture = r.at("texture").get<std::string>();
            if (!index.textures.contains(s.texture))
                throw std::runtime_error(field + ": texture '" + s.texture + "' is not listed");
            const auto rect = r.at("rect").get<std::array<int, 4>>();
            s.rect = {rect[0], rect[1], rect[2], rect[3]};
            s.pivot = r.at("pivot").get<std::array<double, 2>>();
            s.pixelsPerUnit = r.at("ppu").get<double>();
            s.border = r.value("border", std::array<int, 4>{0, 0, 0, 0});
            if (r.contains("anchors"))
                for (const auto& [key, a] : r["anchors"].items())
                    s.anchors[key] = {a.at("position").get<std::array<double, 2>>(),
                                      a.value("rotation", 0.0)};
            s.meta = r.value("meta", json::object());
            index.sprites[name] = std::move(s);
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(field + ": " + e.what());
    }
    return index;
}

SpriteIndex ReadSpriteIndex(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot read");
    // Covers both syntax errors from parse and content errors, giving messages such as
    // "sprites.json: sprites: nail/shape: ...".
    try {
        return SpriteIndexFromJson(json::parse(*text));
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

}  // namespace Tools::Bake
