/*
 * Turns a nail's design record into the two material assets that show it finished.
 * MakeTargetMaterials names them through TargetMaterialPath and fits the pattern with
 * PatternTiling. It reads the paint kind, colours and pattern scale from the record, so these must
 * be set first, and the materials made again when they change.
 */
#include "tools/content/TargetMaterials.h"

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tools::Content {

Tiling PatternTiling(Game::EPatternType type, float value, float aspect) {
    if (type == Game::EPatternType::Move) return {{1, 1 / aspect}, {0, value * 0.5f}};
    // Value 0.5 is the unzoomed pattern. At value 1 and aspect 1.5 the scale is (1.5, 2.25) and
    // the offset (-0.25, -0.375), so the middle stays put: 0.5 x 1.5 - 0.25 = 0.5.
    const float zoom = value + 0.5f;
    const Engine::Vector2 root(1, aspect);
    const Engine::Vector2 scale = root * zoom;
    return {scale, (root - scale) * 0.5f};
}

std::string TargetMaterialPath(const std::string& levelPath, int nail, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(levelPath).parent_path();
    return (folder / (std::to_string(nail) + "_" + name)).generic_string();
}

void MakeTargetMaterials(Game::NailLevelInfor& nail, const std::string& levelPath,
                         const Game::SpriteFactorySO& sprites, const std::string& patternPicture,
                         Game::EPatternType patternType, float aspect) {
    const std::string colorID(Engine::kColorID);
    auto polish =
        std::make_shared<Game::MaterialAsset>(TargetMaterialPath(levelPath, nail.ID(), "polish"));
    polish->SetShaderName(std::string(Engine::ShaderName::kMaskable));
    const Game::EPaintType kind = nail.PaintType();
    polish->SetTexture(std::string(Engine::kMainTex),
                       {sprites.FinishedPolishPicture(kind), {1, 1}, {0, 0}});
    polish->SetTexture(std::string(Engine::kColorTex),
                       {kind == Game::EPaintType::Glossy ? sprites.SolidColorPicture()
                                                         : sprites.GradientColorPicture(),
                        {1, 1},
                        {0, 0}});
    polish->SetFloat(colorID, nail.ColorID());
    nail.SetNailMaterial(polish);

    auto pattern =
        std::make_shared<Game::MaterialAsset>(TargetMaterialPath(levelPath, nail.ID(), "pattern"));
    pattern->SetShaderName(std::string(Engine::ShaderName::kPattern));
    // Without a picture the pattern material is still made and assigned, only with no main
    // texture.
    if (!patternPicture.empty()) {
        const Tiling tiling = PatternTiling(patternType, nail.PatternScale(), aspect);
        pattern->SetTexture(std::string(Engine::kMainTex),
                            {patternPicture, tiling.scale, tiling.offset});
    }
    // Pattern colours use the solid table whatever the polish kind, so PatternColor must be an
    // identifier of that table.
    pattern->SetTexture(std::string(Engine::kColorTex),
                        {sprites.SolidColorPicture(), {1, 1}, {0, 0}});
    pattern->SetFloat(colorID, nail.PatternColor());
    nail.SetPatternMaterial(pattern);
}

}  // namespace Tools::Content
