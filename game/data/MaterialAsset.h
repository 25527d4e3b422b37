#pragma once
// A material as authored: one JSON file naming its shader and setting its properties,
//
//   {"shader": "Nail/Pattern",
//    "textures": {"_MainTex": {"picture": "pattern/hearts", "scale": [1, 1.25],
//                              "offset": [0, 0]},
//                 "_ColorTex": {"picture": "polish/solidColor"}},
//    "floats": {"_ColorID": 0.07},
//    "colors": {"_Color": "#ffffffff"}}
//
// A texture property names a picture of the sprite library and takes that picture's
// texture; "scale" and "offset" may be left out (1, 1 and 0, 0). A material file loaded
// through Load is one shared object for the whole process, as every renderer that uses
// it must see the same material.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/data/ContentProblems.h"
#include "game/data/ContentWrites.h"

namespace Game {

class MaterialAsset {
public:
    struct TextureSlot {
        std::string picture;
        Engine::Vector2 scale{1, 1};
        Engine::Vector2 offset{0, 0};
        friend bool operator==(const TextureSlot&, const TextureSlot&) = default;
    };

    explicit MaterialAsset(std::string resourcePath = {})
        : resourcePath_(std::move(resourcePath)) {}

    // The shared material of that file (one per file of the content folder); problems
    // go to `problems`, and the result is none when the file cannot be read at all.
    static std::shared_ptr<MaterialAsset> Load(std::string_view resourcePath,
                                               ContentProblems& problems);
    // The material file that a field of another asset names by resource path; an empty
    // path is reported as a problem like any other.
    static std::shared_ptr<MaterialAsset> LoadReferenced(const Engine::ContentNode& field,
                                                         ContentProblems& problems);
    static MaterialAsset Read(const Engine::ContentNode& root, std::string resourcePath);
    ContentJson ToJson() const;

    const std::string& ResourcePath() const { return resourcePath_; }
    void SetShaderName(std::string name) { shader_ = std::move(name); }
    const std::map<std::string, TextureSlot>& Textures() const { return textures_; }
    void SetTexture(const std::string& property, TextureSlot slot);
    // The float property, or -1 when the material has none of that name.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);

    // The pictures the material names that the sprite library does not have (an unknown
    // shader is a reading problem already), as `field: what is wrong`.
    std::vector<std::string> MissingReferences() const;

    // The engine material, built on first use (pictures that cannot be found leave
    // their property unset and are logged) and kept in step with later changes.
    const Engine::MaterialPtr& Material();

private:
    void Apply(Engine::Material& material) const;

    std::string resourcePath_;
    std::string shader_;
    std::map<std::string, TextureSlot> textures_;
    std::map<std::string, float> floats_;
    std::map<std::string, Engine::Color> colors_;
    Engine::MaterialPtr built_;
};

using MaterialAssetPtr = std::shared_ptr<MaterialAsset>;

}  // namespace Game
