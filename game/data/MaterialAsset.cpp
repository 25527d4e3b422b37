/*
 * Reads authored materials from JSON, writes them back and turns them into engine materials. Load
 * hands out one shared object per file, so a change made through one holder is seen by the others.
 * The authored values live in maps, and the engine material is built from them when Material is
 * first called; from then on the setters update both. Reading reports an unknown shader, while an
 * unknown picture shows up in MissingReferences or in the log when the values are applied.
 */
#include "game/data/MaterialAsset.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"

namespace Game {

namespace {

// Holding the map inside a function builds it on the first call, whatever the order in which
// static objects of other files start. Its entries share ownership, so a loaded material stays
// alive even when nobody else holds it.
std::map<std::string, MaterialAssetPtr, std::less<>>& Loaded() {
    static std::map<std::string, MaterialAssetPtr, std::less<>> loaded;
    return loaded;
}
const Engine::StaticState::Registration kReset{[] { Loaded().clear(); }};

// A missing scale or offset keeps the slot's defaults, (1, 1) and (0, 0), which are the same
// values ToJson leaves out.
MaterialAsset::TextureSlot ReadSlot(const Engine::ContentNode& node) {
    MaterialAsset::TextureSlot slot;
    slot.picture = node["picture"].String();
    if (!node["scale"].IsMissing()) slot.scale = ReadVector2(node["scale"]);
    if (!node["offset"].IsMissing()) slot.offset = ReadVector2(node["offset"]);
    return slot;
}

}  // namespace

MaterialAssetPtr MaterialAsset::Load(std::string_view resourcePath, ContentProblems& problems) {
    // The content folder is part of the key, so the same resource path under another folder is a
    // separate material.
    const std::string key = (Engine::Resources::ContentFolder() / resourcePath).string();
    // A hit returns before any reading, so it adds nothing to `problems`.
    if (const auto it = Loaded().find(key); it != Loaded().end()) return it->second;
    bool readable = false;
    MaterialAsset asset =
        ReadContentFile(resourcePath, problems, [&](const Engine::ContentNode& root) {
            // Set only when the callback runs; ReadContentFile returns an asset either way, so the
            // flag is what tells a file that was read from one that was not.
            readable = true;
            return Read(root, std::string(resourcePath));
        });
    // An unreadable file is not stored, so the next Load tries it again. A file that was read is
    // stored even if some of its fields were reported.
    if (!readable) return nullptr;
    auto shared = std::make_shared<MaterialAsset>(std::move(asset));
    Loaded().emplace(key, shared);
    return shared;
}

MaterialAssetPtr MaterialAsset::LoadReferenced(const Engine::ContentNode& field,
                                               ContentProblems& problems) {
    const std::string path = field.String();
    if (!field.HoldsString()) return nullptr;
    if (path.empty()) {
        field.Fail("names no material file");
        return nullptr;
    }
    return Load(path, problems);
}

MaterialAsset MaterialAsset::Read(const Engine::ContentNode& root, std::string resourcePath) {
    MaterialAsset asset(std::move(resourcePath));
    asset.shader_ = root["shader"].String();
    // An empty name and an unknown name get different messages. A value that is not a string takes
    // neither branch, and shader_ keeps whatever was read.
    if (root["shader"].HoldsString() && asset.shader_.empty()) {
        root["shader"].Fail("names no shader");
    } else if (!asset.shader_.empty() && !Engine::Shader::Find(asset.shader_)) {
        root["shader"].Fail(fmt::format("no shader is called \"{}\"", asset.shader_));
    }
    if (!root["textures"].IsMissing()) {
        for (const auto& [property, slot] : root["textures"].Members()) {
            asset.textures_[property] = ReadSlot(slot);
        }
    }
    if (!root["floats"].IsMissing()) {
        for (const auto& [property, value] : root["floats"].Members()) {
            asset.floats_[property] = value.Float();
        }
    }
    if (!root["colors"].IsMissing()) {
        for (const auto& [property, value] : root["colors"].Members()) {
            asset.colors_[property] = ReadColor(value);
        }
    }
    return asset;
}

ContentJson MaterialAsset::ToJson() const {
    ContentJson json = ContentJson::object();
    json["shader"] = shader_;
    ContentJson textures = ContentJson::object();
    for (const auto& [property, slot] : textures_) {
        // Only values that differ from the defaults are written: scale (1, 1.25) with offset (0,
        // 0) gives an entry with "picture" and "scale" alone.
        ContentJson entry = {{"picture", slot.picture}};
        if (slot.scale != Engine::Vector2(1, 1)) entry["scale"] = JsonVector2(slot.scale);
        if (slot.offset != Engine::Vector2(0, 0)) entry["offset"] = JsonVector2(slot.offset);
        textures[property] = std::move(entry);
    }
    json["textures"] = std::move(textures);
    ContentJson floats = ContentJson::object();
    for (const auto& [property, value] : floats_) floats[property] = JsonFloat(value);
    json["floats"] = std::move(floats);
    // Unlike "textures" and "floats", which are written even when empty, "colors" appears only if
    // there is one.
    if (!colors_.empty()) {
        ContentJson colors = ContentJson::object();
        for (const auto& [property, value] : colors_) colors[property] = JsonColor(value);
        json["colors"] = std::move(colors);
    }
    return json;
}

void MaterialAsset::SetTexture(const std::string& property, TextureSlot slot) {
    textures_[property] = std::move(slot);
    // The new picture name has to be looked up, so this goes through Apply, which also writes all
    // other stored properties to the engine material again.
    if (built_) Apply(*built_);
}

float MaterialAsset::GetFloat(const std::string& property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? -1.0f : it->second;
}

void MaterialAsset::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
    // Before the engine material exists the value just waits in the map, and Material applies it
    // when building.
    if (built_) built_->SetFloat(property, value);
}

std::vector<std::string> MaterialAsset::MissingReferences() const {
    std::vector<std::string> missing;
    for (const auto& [property, slot] : textures_) {
        if (!Engine::SpriteLibrary::Has(slot.picture)) {
            missing.push_back(fmt::format("textures.{}.picture: no picture is called \"{}\"",
                                          property, slot.picture));
        }
    }
    return missing;
}

const Engine::MaterialPtr& MaterialAsset::Material() {
    if (!built_) {
        const Engine::Shader* shader = Engine::Shader::Find(shader_);
        if (!shader) {
            Engine::Log::Error("{}: shader: no shader is called \"{}\"",
                               LFramework::AssetSource::FileFor(resourcePath_), shader_);
            shader = &Engine::Shader::Sprite();
        }
        built_ = Engine::Material::Create(*shader, resourcePath_);
        Apply(*built_);
    }
    return built_;
}

void MaterialAsset::Apply(Engine::Material& material) const {
    for (const auto& [property, slot] : textures_) {
        const Engine::SpritePtr picture = Engine::SpriteLibrary::Find(slot.picture);
        if (!picture) {
            Engine::Log::Error("{}: textures.{}.picture: no picture is called \"{}\"",
                               LFramework::AssetSource::FileFor(resourcePath_), property,
                               slot.picture);
        }
        // A picture that is not found sets a null texture, replacing one set earlier; scale and
        // offset are still applied.
        material.SetTexture(property, picture ? picture->texture() : nullptr);
        material.SetTextureScale(property, slot.scale);
        material.SetTextureOffset(property, slot.offset);
    }
    for (const auto& [property, value] : floats_) material.SetFloat(property, value);
    for (const auto& [property, value] : colors_) material.SetColor(property, value);
}

}  // namespace Game
