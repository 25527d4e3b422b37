/*
 * Serves the pictures, shaders and materials of the current sprite asset and builds nail polish
 * and pattern materials from them. Load checks a whole document through Read before handing over
 * an asset; the static getters then read from Current() and fall back to null, zero, an empty list
 * or white while there is none. Pictures are kept as names and looked up in the sprite library on
 * each call, whereas shaders and material files are resolved during reading. The Create functions
 * and MaskedCopy return materials of their own, but the plain material getters return shared ones,
 * so changing those affects every user.
 */
#include "game/data/SpriteFactorySO.h"

#include <fmt/format.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentReads.h"

namespace Game {

namespace {

Engine::SpritePtr SpriteNamed(const std::string& name) {
    return Engine::SpriteLibrary::Find(name);
}

Engine::TexturePtr TextureOf(const std::string& pictureName) {
    const Engine::SpritePtr picture = SpriteNamed(pictureName);
    return picture ? picture->texture() : nullptr;
}

// A name without a picture leaves a null entry instead of being dropped, so an index into the
// result matches the index in the asset's list.
std::vector<Engine::SpritePtr> SpritesNamed(const std::vector<std::string>& names) {
    std::vector<Engine::SpritePtr> sprites;
    for (const std::string& name : names) sprites.push_back(SpriteNamed(name));
    return sprites;
}

// Asking the asset for its engine material builds it on first use, so the first call may log
// missing pictures.
Engine::MaterialPtr MaterialOf(const MaterialAssetPtr& asset) {
    return asset ? asset->Material() : nullptr;
}

// Gives null for a value that is not a string, and reports a string that names no shader. The
// pointer is not owned by the asset.
const Engine::Shader* ReadShader(const Engine::ContentNode& node) {
    const std::string name = node.String();
    if (!node.HoldsString()) return nullptr;
    const Engine::Shader* shader = Engine::Shader::Find(name);
    if (!shader) node.Fail(fmt::format("no shader is called \"{}\"", name));
    return shader;
}

}  // namespace

int SpriteFactorySO::IngameBackgroundCount() {
    return Current() ? static_cast<int>(Current()->ingameBackgrounds.size()) : 0;
}
Engine::SpritePtr SpriteFactorySO::IngameBackground(int id) {
    // The count is 0 without a current asset, so this one check also guards the Current() access
    // below. With three backgrounds, ids 0 to 2 pass and -1 or 3 give none.
    if (id < 0 || id >= IngameBackgroundCount()) return nullptr;
    return SpriteNamed(Current()->ingameBackgrounds[static_cast<size_t>(id)]);
}
Engine::MaterialPtr SpriteFactorySO::DefaultMaterial() {
    return Current() ? MaterialOf(Current()->defaultMaterial) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureSolid() {
    return Current() ? TextureOf(Current()->textureSolid) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureGradient() {
    return Current() ? TextureOf(Current()->textureGradient) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureGlitter() {
    return Current() ? TextureOf(Current()->textureGlitter) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureSolidDefault() {
    return Current() ? TextureOf(Current()->textureSolidDefault) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureGradientDefault() {
    return Current() ? TextureOf(Current()->textureGradientDefault) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::TextureGlitterDefault() {
    return Current() ? TextureOf(Current()->textureGlitterDefault) : nullptr;
}
std::vector<Engine::SpritePtr> SpriteFactorySO::MaskNailTextures() {
    return Current() ? SpritesNamed(Current()->maskNailTextures) : std::vector<Engine::SpritePtr>{};
}
std::vector<Engine::SpritePtr> SpriteFactorySO::MaskToeNailTextures() {
    return Current() ? SpritesNamed(Current()->maskToeNailTextures)
                     : std::vector<Engine::SpritePtr>{};
}
Engine::SpritePtr SpriteFactorySO::ShapeNailSprite() {
    return Current() ? SpriteNamed(Current()->shapeNailSprite) : nullptr;
}
Engine::SpritePtr SpriteFactorySO::ShapeToeNailSprite() {
    return Current() ? SpriteNamed(Current()->shapeToeNailSprite) : nullptr;
}
// Every design other than ToeNail gets the fingernail shape.
Engine::SpritePtr SpriteFactorySO::ShapeSprite(EDesignType design) {
    return design == EDesignType::ToeNail ? ShapeToeNailSprite() : ShapeNailSprite();
}
Engine::TexturePtr SpriteFactorySO::SolidColor() {
    return Current() ? TextureOf(Current()->solidColor) : nullptr;
}
Engine::TexturePtr SpriteFactorySO::GradientColor() {
    return Current() ? TextureOf(Current()->gradientColor) : nullptr;
}
const Engine::Shader* SpriteFactorySO::PaintAbleShader() {
    return Current() ? Current()->paintAbleShader : nullptr;
}
const Engine::Shader* SpriteFactorySO::MaskableShader() {
    return Current() ? Current()->maskableShader : nullptr;
}
Engine::SpritePtr SpriteFactorySO::SolidSprite() {
    return Current() ? SpriteNamed(Current()->solidSprite) : nullptr;
}
Engine::SpritePtr SpriteFactorySO::GradientSprite() {
    return Current() ? SpriteNamed(Current()->gradientSprite) : nullptr;
}
Engine::SpritePtr SpriteFactorySO::GlitterSprite() {
    return Current() ? SpriteNamed(Current()->glitterSprite) : nullptr;
}
// The list is returned by value, so changes to the result do not reach the asset. Skin gives
// access to a single entry without copying.
std::vector<HandBGInfor> SpriteFactorySO::HandBG() {
    return Current() ? Current()->handBG : std::vector<HandBGInfor>{};
}
std::vector<HandBGInfor> SpriteFactorySO::FootBG() {
    return Current() ? Current()->footBG : std::vector<HandBGInfor>{};
}
Engine::MaterialPtr SpriteFactorySO::PaintableMaterial() {
    return Current() ? MaterialOf(Current()->paintableMaterial) : nullptr;
}
// This is the shared material itself; use CreatePatternMaterial for one that may be given its own
// mask or values.
Engine::MaterialPtr SpriteFactorySO::PatternMaterial() {
    return Current() ? MaterialOf(Current()->patternMaterial) : nullptr;
}
std::vector<Engine::MaterialPtr> SpriteFactorySO::BoardMaterials() {
    std::vector<Engine::MaterialPtr> materials;
    if (Current()) {
        for (const MaterialAssetPtr& asset : Current()->boardMaterials) {
            // An empty reference becomes a null entry, which keeps the positions of the asset's
            // list; callers must expect null.
            materials.push_back(MaterialOf(asset));
        }
    }
    return materials;
}
Engine::Color SpriteFactorySO::White40() {
    return Current() ? Current()->white40 : Engine::Color::White();
}

// Changes the caller's material in place. The paint type picks both the main texture and the
// colour texture that the colour identifier goes with, so the three are set together; Glitter and
// Gradient share the gradient colour texture and differ only in the main one. Textures that cannot
// be found are set as null.
void SpriteFactorySO::ApplyFinishedPolish(Engine::Material& material, EPaintType paintType,
                                          float colorID) {
    material.SetFloat(Engine::kColorID, colorID);
    switch (paintType) {
        case EPaintType::Glitter:
            material.SetMainTexture(TextureGlitterDefault());
            material.SetTexture(Engine::kColorTex, GradientColor());
            break;
        case EPaintType::Gradient:
            material.SetMainTexture(TextureGradientDefault());
            material.SetTexture(Engine::kColorTex, GradientColor());
            break;
        case EPaintType::Glossy:
            material.SetMainTexture(TextureSolidDefault());
            material.SetTexture(Engine::kColorTex, SolidColor());
            break;
    }
}

// Adds the colour to a fresh material from CreateMaskMaterial, so the result can be changed
// without touching other users. Any type but Glossy takes the gradient colour texture, the same
// split as in ApplyFinishedPolish.
Engine::MaterialPtr SpriteFactorySO::CreateColorMaterial(const Engine::Sprite& main,
                                                         const Engine::Sprite& mask,
                                                         EPaintType paintType, float colorID) {
    Engine::MaterialPtr material = CreateMaskMaterial(main, mask);
    material->SetTexture(Engine::kColorTex,
                         paintType != EPaintType::Glossy ? GradientColor() : SolidColor());
    material->SetFloat(Engine::kColorID, colorID);
    return material;
}

Engine::SpritePtr SpriteFactorySO::FillSprite(EPaintType paintType) {
    switch (paintType) {
        case EPaintType::Gradient:
            return GradientSprite();
        case EPaintType::Glitter:
            return GlitterSprite();
        case EPaintType::Glossy:
            // Glossy leaves the switch to reach the solid sprite below, which also covers a value
            // outside the enumeration.
            break;
    }
    return SolidSprite();
}

// Gives null when there is no shared pattern material to start from. A null mask is allowed and
// clears the mask texture of the copy.
Engine::MaterialPtr SpriteFactorySO::CreatePatternMaterial(const Engine::Sprite* mask) {
    const Engine::MaterialPtr shared = PatternMaterial();
    if (!shared) return nullptr;
    // The copy keeps the mask and colour texture set below away from the shared material, which
    // other users also show.
    Engine::MaterialPtr own = Engine::Material::Copy(*shared);
    own->SetTexture(Engine::kMaskTex, mask ? mask->texture() : nullptr);
    own->SetTexture(Engine::kColorTex, SolidColor());
    return own;
}

// The fill sprite is the main picture and the bottle is its mask. If the fill cannot be found, the
// image keeps its previous material and its sprite is set to none.
void SpriteFactorySO::ShowPolishIcon(Engine::Image& image, const Engine::Sprite& bottle,
                                     EPaintType paintType, float colorID) {
    const Engine::SpritePtr fill = FillSprite(paintType);
    if (fill) image.SetMaterial(CreateColorMaterial(*fill, bottle, paintType, colorID));
    image.SetSprite(fill);
}

Engine::MaterialPtr SpriteFactorySO::CreateMaskMaterial(const Engine::Sprite& main,
                                                        const Engine::Sprite& mask) {
    const Engine::Shader* shader = MaskableShader();
    // Without an asset, or without a maskable shader in it, the engine's own maskable shader is
    // used, so this returns a material even before anything is loaded.
    Engine::MaterialPtr material = Engine::Material::Create(
        shader ? *shader : Engine::Shader::Get(Engine::ShaderName::kMaskable));
    material->SetTexture(Engine::kMainTex, main.texture());
    material->SetTexture(Engine::kMaskTex, mask.texture());
    return material;
}

// Only the copy gets the mask, so one source can serve several nails with different masks. A null
// source gives null.
Engine::MaterialPtr SpriteFactorySO::MaskedCopy(const Engine::MaterialPtr& source,
                                                const Engine::TexturePtr& mask) {
    if (!source) return nullptr;
    Engine::MaterialPtr copy = Engine::Material::Copy(*source);
    copy->SetTexture(Engine::kMaskTex, mask);
    return copy;
}

// Looks in this asset, not in Current(). The pointer refers into the asset's own list, so it is
// valid only while the asset lives and that list is unchanged. With four skins, ids 0 to 3 give an
// entry and -1 or 4 give null.
const HandBGInfor* SpriteFactorySO::Skin(EDesignType design, int id) const {
    const std::vector<HandBGInfor>& skins = design == EDesignType::ToeNail ? footBG : handBG;
    return id >= 0 && id < static_cast<int>(skins.size()) ? &skins[id] : nullptr;
}

Engine::SpritePtr SpriteFactorySO::Mask(EDesignType design, int id) const {
    const std::vector<std::string>& masks =
        design == EDesignType::ToeNail ? maskToeNailTextures : maskNailTextures;
    // An id outside the list and a name without a picture both end as none, so the caller cannot
    // tell them apart.
    return id >= 0 && id < static_cast<int>(masks.size()) ? SpriteNamed(masks[id]) : nullptr;
}

// Chooses by the same rule as the main texture in ApplyFinishedPolish, but returns the picture's
// name from this asset; keep the two in step. The reference lasts as long as the asset.
const std::string& SpriteFactorySO::FinishedPolishPicture(EPaintType kind) const {
    switch (kind) {
        case EPaintType::Gradient:
            return textureGradientDefault;
        case EPaintType::Glitter:
            return textureGlitterDefault;
        case EPaintType::Glossy:
            break;
    }
    return textureSolidDefault;
}

// Collects the names as stored, without looking them up. Repeated and empty names stay in the
// list. A new picture field has to be added here as well, or it will be absent from the result.
std::vector<std::string> SpriteFactorySO::PictureNames() const {
    std::vector<std::string> names = ingameBackgrounds;
    names.insert(names.end(), maskNailTextures.begin(), maskNailTextures.end());
    names.insert(names.end(), maskToeNailTextures.begin(), maskToeNailTextures.end());
    for (const std::string* name :
         {&textureSolid, &textureGradient, &textureGlitter, &textureSolidDefault,
          &textureGradientDefault, &textureGlitterDefault, &shapeNailSprite, &shapeToeNailSprite,
          &solidColor, &gradientColor, &solidSprite, &gradientSprite, &glitterSprite}) {
        names.push_back(*name);
    }
    for (const auto* skins : {&handBG, &footBG}) {
        for (const HandBGInfor& skin : *skins) {
            names.push_back(skin.MainName());
            names.insert(names.end(), skin.ItemNames().begin(), skin.ItemNames().end());
        }
    }
    return names;
}

std::vector<MaterialAssetPtr> SpriteFactorySO::Materials() const {
    std::vector<MaterialAssetPtr> materials = {defaultMaterial, paintableMaterial, patternMaterial};
    materials.insert(materials.end(), boardMaterials.begin(), boardMaterials.end());
    // References that were not set are dropped, so positions here do not match those of
    // boardMaterials. A material used in two places appears twice.
    std::erase(materials, nullptr);
    return materials;
}

std::unique_ptr<SpriteFactorySO> SpriteFactorySO::Load(const nlohmann::json& document) {
    ContentProblems problems;
    auto asset =
        ReadContentDocument(document, LFramework::AssetSource::FileFor(ResourcePath()), problems,
                            [&](const Engine::ContentNode& root) { return Read(root, problems); });
    // Checked only after the whole document has been read, so the problems of all fields are
    // gathered first and an asset with any of them is not returned.
    problems.ThrowIfAny();
    return asset;
}

std::unique_ptr<SpriteFactorySO> SpriteFactorySO::Read(const Engine::ContentNode& root,
                                                       ContentProblems& problems) {
    auto asset = std::make_unique<SpriteFactorySO>();
    asset->ingameBackgrounds = ReadStringList(root["ingameBackgrounds"]);
    // Material files are loaded while the asset is read, and their problems join the same list.
    // Files go through the shared cache of MaterialAsset, so two fields naming the same file get
    // the same object.
    asset->defaultMaterial = MaterialAsset::LoadReferenced(root["defaultMaterial"], problems);
    asset->textureSolid = root["textureSolid"].String();
    asset->textureGradient = root["textureGradient"].String();
    asset->textureGlitter = root["textureGlitter"].String();
    asset->textureSolidDefault = root["textureSolidDefault"].String();
    asset->textureGradientDefault = root["textureGradientDefault"].String();
    asset->textureGlitterDefault = root["textureGlitterDefault"].String();
    asset->maskNailTextures = ReadStringList(root["maskNailTextures"]);
    asset->maskToeNailTextures = ReadStringList(root["maskToeNailTextures"]);
    asset->shapeNailSprite = root["shapeNailSprite"].String();
    asset->shapeToeNailSprite = root["shapeToeNailSprite"].String();
    asset->solidColor = root["solidColor"].String();
    asset->gradientColor = root["gradientColor"].String();
    // Shaders are looked up now, so an unknown name is a reading problem; picture names are stored
    // unchecked and resolved only when a getter asks for them.
    asset->paintAbleShader = ReadShader(root["paintAbleShader"]);
    asset->maskableShader = ReadShader(root["maskableShader"]);
    asset->solidSprite = root["solidSprite"].String();
    asset->gradientSprite = root["gradientSprite"].String();
    asset->glitterSprite = root["glitterSprite"].String();
    asset->handBG = ReadList<HandBGInfor>(root["handBG"], &HandBGInfor::Read);
    asset->footBG = ReadList<HandBGInfor>(root["footBG"], &HandBGInfor::Read);
    asset->paintableMaterial = MaterialAsset::LoadReferenced(root["paintableMaterial"], problems);
    asset->patternMaterial = MaterialAsset::LoadReferenced(root["patternMaterial"], problems);
    asset->boardMaterials =
        ReadList<MaterialAssetPtr>(root["boardMaterials"], [&](const Engine::ContentNode& node) {
            return MaterialAsset::LoadReferenced(node, problems);
        });
    asset->white40 = ReadColor(root["white40"]);
    return asset;
}

}  // namespace Game
