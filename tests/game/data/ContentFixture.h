#pragma once
// A test world whose content folder is a fresh temporary one: JSON files written into
// it, and small pictures baked into it with the sprite index the game reads
// (Art/sprites.json), so loaders and lookups run against exactly the content a test
// sets up.
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace Testing {

class ContentFixture : public TestWorld {
protected:
    ContentFixture() { Engine::Resources::SetContentFolder(content_.Path()); }

    // Writes text as the resource file `file` ("Levels/0/Level.json").
    void Put(const std::string& file, const std::string& text) const { content_.Put(file, text); }
    void Put(const std::string& file, const nlohmann::json& document) const {
        content_.Put(file, document.dump(1));
    }

    // Adds a picture of one colour as its own texture and rewrites the sprite index.
    void AddPicture(const std::string& name, int width = 4, int height = 4,
                    Engine::Color color = Engine::Color::White()) {
        Engine::Texture texture(width, height);
        texture.Fill(color);
        const std::string file = "textures/" + name + ".png";
        std::filesystem::create_directories((content_.Path() / "Art" / file).parent_path());
        Engine::SavePng(texture, (content_.Path() / "Art" / file).string());
        index_["textures"][file] = {{"size", {width, height}}, {"wrap", "clamp"}};
        index_["sprites"][name] = {{"texture", file},
                                   {"rect", {0, 0, width, height}},
                                   {"pivot", {0.5, 0.5}},
                                   {"ppu", 100}};
        index_["format"] = 1;
        Put("Art/sprites.json", index_);
    }

    const std::filesystem::path& ContentPath() const { return content_.Path(); }

private:
    TempFolder content_;
    nlohmann::json index_ = {{"format", 1},
                             {"textures", nlohmann::json::object()},
                             {"sprites", nlohmann::json::object()}};
};

}  // namespace Testing
