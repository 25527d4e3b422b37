#pragma once
// The pictures, textures, shaders and template materials of the design scenes, loaded
// once from SingletonAssets/Game.SpriteFactorySO.json, plus the recipe of polish-icon
// materials. Pictures are named as the sprite library names them and found there when
// asked for; a texture is given as the picture whose texture it is; materials are
// material files (MaterialAsset) and shaders are named.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/lifecycle/SingletonAsset.h"
#include "game/data/ContentProblems.h"
#include "game/data/EDesignType.h"
#include "game/data/EPaintType.h"
#include "game/data/HandBGInfor.h"
#include "game/data/MaterialAsset.h"

namespace Engine {
class Image;
}

namespace Game {

class SpriteFactorySO : public LFramework::SingletonAsset<SpriteFactorySO> {
public:
    static constexpr std::string_view kFullTypeName = "Game.SpriteFactorySO";

    // The accessors reach the loaded asset; while it cannot be loaded they give none.
    // The level's backgrounds: how many there are, and one of them (none outside
    // 0 .. count - 1); only the one asked for is decoded.
    static int IngameBackgroundCount();
    static Engine::SpritePtr IngameBackground(int id);
    static Engine::MaterialPtr DefaultMaterial();
    static Engine::TexturePtr TextureSolid();
    static Engine::TexturePtr TextureGradient();
    static Engine::TexturePtr TextureGlitter();
    static Engine::TexturePtr TextureSolidDefault();
    static Engine::TexturePtr TextureGradientDefault();
    static Engine::TexturePtr TextureGlitterDefault();
    static std::vector<Engine::SpritePtr> MaskNailTextures();
    static std::vector<Engine::SpritePtr> MaskToeNailTextures();
    static Engine::SpritePtr ShapeNailSprite();
    static Engine::SpritePtr ShapeToeNailSprite();
    // The bare nail's picture of a hand (fingernail) or foot (toenail) design.
    static Engine::SpritePtr ShapeSprite(EDesignType design);
    static Engine::TexturePtr SolidColor();
    static Engine::TexturePtr GradientColor();
    static const Engine::Shader* PaintAbleShader();
    static const Engine::Shader* MaskableShader();
    static Engine::SpritePtr SolidSprite();
    static Engine::SpritePtr GradientSprite();
    static Engine::SpritePtr GlitterSprite();
    static std::vector<HandBGInfor> HandBG();
    static std::vector<HandBGInfor> FootBG();
    static Engine::MaterialPtr PaintableMaterial();
    static Engine::MaterialPtr PatternMaterial();
    static std::vector<Engine::MaterialPtr> BoardMaterials();
    static Engine::Color White40();

    // A new polish-icon material: the maskable shader, "_MainTex" the texture of
    // `main`, "_MaskTex" the texture of `mask`, "_ColorTex" the gradient table for
    // Gradient and Glitter polish (the solid table for Glossy), "_ColorID" colorID.
    static Engine::MaterialPtr CreateColorMaterial(const Engine::Sprite& main,
                                                   const Engine::Sprite& mask, EPaintType paintType,
                                                   float colorID);
    // The fill picture of a polish icon of that kind (solid, gradient or glitter).
    static Engine::SpritePtr FillSprite(EPaintType paintType);
    // A polish icon on `image`: the kind's fill picture, clipped to `bottle` and
    // coloured as the polish (CreateColorMaterial).
    static void ShowPolishIcon(Engine::Image& image, const Engine::Sprite& bottle,
                               EPaintType paintType, float colorID);
    // A copy of PatternMaterial clipped to `mask` ("_MaskTex"), coloured from the solid
    // table: a pattern shown on a nail of that shape; none without a pattern material.
    static Engine::MaterialPtr CreatePatternMaterial(const Engine::Sprite* mask);
    // A finished polish of that kind on a paintable material: "_MainTex" the kind's
    // default texture, "_ColorTex" its colour table (gradient for Gradient and Glitter,
    // solid for Glossy), "_ColorID" colorID.
    static void ApplyFinishedPolish(Engine::Material& material, EPaintType paintType,
                                    float colorID);
    // A new material of the maskable shader with "_MainTex" the texture of `main` and
    // "_MaskTex" the texture of `mask`.
    static Engine::MaterialPtr CreateMaskMaterial(const Engine::Sprite& main,
                                                  const Engine::Sprite& mask);
    // A nail miniature layer's own copy of its template material, drawn within the
    // nail's mask ("_MaskTex"); none without a template.
    static Engine::MaterialPtr MaskedCopy(const Engine::MaterialPtr& source,
                                          const Engine::TexturePtr& mask);

    // Every picture name the asset refers to, for the content check.
    std::vector<std::string> PictureNames() const;
    // Every material it refers to.
    std::vector<MaterialAssetPtr> Materials() const;
    // This asset's pictures by design type (the static accessors reach the loaded one).
    const std::vector<std::string>& BackgroundNames() const { return ingameBackgrounds; }
    // Skin `id` of the hand or foot; none when there is no such skin.
    const HandBGInfor* Skin(EDesignType design, int id) const;
    // Nail shape `id` of the fingernail or toenail masks; none when there is no such mask.
    Engine::SpritePtr Mask(EDesignType design, int id) const;
    const std::string& ShapePicture(EDesignType design) const {
        return design == EDesignType::ToeNail ? shapeToeNailSprite : shapeNailSprite;
    }
    // The picture of a finished polish layer of that kind, by name.
    const std::string& FinishedPolishPicture(EPaintType kind) const;
    // The pictures of the two colour tables, by name.
    const std::string& SolidColorPicture() const { return solidColor; }
    const std::string& GradientColorPicture() const { return gradientColor; }
    int HandSkinCount() const { return static_cast<int>(handBG.size()); }
    int FootSkinCount() const { return static_cast<int>(footBG.size()); }
    int NailMaskCount() const { return static_cast<int>(maskNailTextures.size()); }
    int ToeNailMaskCount() const { return static_cast<int>(maskToeNailTextures.size()); }
    int BackgroundCount() const { return static_cast<int>(ingameBackgrounds.size()); }

    static std::unique_ptr<SpriteFactorySO> Load(const nlohmann::json& document);
    // Reads the asset and loads the material files it names.
    static std::unique_ptr<SpriteFactorySO> Read(const Engine::ContentNode& root,
                                                 ContentProblems& problems);

private:
    static const SpriteFactorySO* Current() { return Instance(); }

    std::vector<std::string> ingameBackgrounds;
    MaterialAssetPtr defaultMaterial;
    std::string textureSolid;
    std::string textureGradient;
    std::string textureGlitter;
    std::string textureSolidDefault;
    std::string textureGradientDefault;
    std::string textureGlitterDefault;
    std::vector<std::string> maskNailTextures;
    std::vector<std::string> maskToeNailTextures;
    std::string shapeNailSprite;
    std::string shapeToeNailSprite;
    std::string solidColor;
    std::string gradientColor;
    const Engine::Shader* paintAbleShader = nullptr;
    const Engine::Shader* maskableShader = nullptr;
    std::string solidSprite;
    std::string gradientSprite;
    std::string glitterSprite;
    std::vector<HandBGInfor> handBG;
    std::vector<HandBGInfor> footBG;
    MaterialAssetPtr paintableMaterial;
    MaterialAssetPtr patternMaterial;
    std::vector<MaterialAssetPtr> boardMaterials;
    Engine::Color white40;
};

}  // namespace Game
