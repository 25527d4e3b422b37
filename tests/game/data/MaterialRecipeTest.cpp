/*
 * Checks the materials that SpriteFactorySO builds and the values the asset catalogs hand out by
 * name. The fixture is SmallContent itself, so the expected pictures, shaders and numbers come
 * from the documents its constructor writes. The getters are static and read from the content
 * folder, which is why the last test resets the static state before it looks for changed values.
 */
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "game/data/GameConfigSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/data/TemplateFactorySO.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;

namespace {

using MaterialRecipeTest = Testing::SmallContent;

TEST_F(MaterialRecipeTest, ColourMaterialsTakeTheGradientTableForGradientAndGlitter) {
    const Engine::SpritePtr main = Engine::SpriteLibrary::Find("bottle/solid");
    const Engine::SpritePtr mask = Engine::SpriteLibrary::Find("mask/nail");
    ASSERT_TRUE(main && mask);
    const Engine::TexturePtr solid = SpriteFactorySO::SolidColor();
    const Engine::TexturePtr gradient = SpriteFactorySO::GradientColor();
    // The two tables must be different textures, or the loop below could not tell which one a
    // material took.
    ASSERT_TRUE(solid && gradient && solid != gradient);
    struct Case {
        EPaintType type;
        Engine::TexturePtr table;
    };
    // Glossy takes the solid table, the other two share the gradient one. The picture, mask,
    // shader and colour are handled alike for all three kinds.
    for (const Case& c : {Case{EPaintType::Glossy, solid}, Case{EPaintType::Gradient, gradient},
                          Case{EPaintType::Glitter, gradient}}) {
        const Engine::MaterialPtr material =
            SpriteFactorySO::CreateColorMaterial(*main, *mask, c.type, 0.37f);
        EXPECT_EQ(&material->shader(), SpriteFactorySO::MaskableShader());
        EXPECT_EQ(material->GetTexture(Engine::kMainTex), main->texture());
        EXPECT_EQ(material->GetTexture(Engine::kMaskTex), mask->texture());
        EXPECT_EQ(material->GetTexture(Engine::kColorTex), c.table) << NameOf(c.type);
        EXPECT_EQ(material->GetFloat(Engine::kColorID), 0.37f);
    }
    // A mask material has no colour table at all. Since each call makes a new material, changing
    // one leaves the others as they were.
    const Engine::MaterialPtr masked = SpriteFactorySO::CreateMaskMaterial(*main, *mask);
    EXPECT_FALSE(masked->HasTexture(Engine::kColorTex));
    EXPECT_NE(masked, SpriteFactorySO::CreateMaskMaterial(*main, *mask)) << "each one is new";
}

TEST_F(MaterialRecipeTest, TheCatalogsGivePicturesSharedMaterialsAndShadersByName) {
    EXPECT_EQ(SpriteFactorySO::MaskNailTextures().at(0), Engine::SpriteLibrary::Find("mask/nail"));
    EXPECT_EQ(SpriteFactorySO::TextureGlitterDefault(),
              Engine::SpriteLibrary::Find("texture/glitter")->texture());
    EXPECT_EQ(SpriteFactorySO::HandBG().at(0).Items().at(0)->Name(), "hand/finger0");
    EXPECT_EQ(SpriteFactorySO::PaintAbleShader(), &Engine::Shader::Get("Nail/Paintable"));
    // SmallContent names "Materials/Icon" for both, so equal pointers show that the file was
    // loaded once and shared.
    EXPECT_EQ(SpriteFactorySO::DefaultMaterial(), SpriteFactorySO::PatternMaterial())
        << "one material file is one shared material";
    // The colour is written as "#ffffff66"; its last two digits are the alpha, 102 of 255, or 0.4.
    EXPECT_EQ(SpriteFactorySO::White40().a, 0x66 / 255.0f);

    // This has to run before Register below. The catalog supplies the name "PopupRate", but the
    // lookup finds nothing until a template of that name exists.
    EXPECT_EQ(TemplateFactorySO::PopupRate(), nullptr) << "until its template is registered";
    Engine::TemplateLibrary::Register({"PopupRate", [] { return nullptr; }});
    ASSERT_NE(TemplateFactorySO::PopupRate(), nullptr);
    EXPECT_EQ(TemplateFactorySO::PopupRate()->name, "PopupRate");
}

TEST_F(MaterialRecipeTest, PlacementTolerancesAndListLengthHaveTheirDefaults) {
    // The config document of SmallContent has no keys for these four values, so the getters fall
    // back on their defaults.
    EXPECT_EQ(GameConfigSO::DifferenceScale(), 0.1f);
    EXPECT_EQ(GameConfigSO::DifferencePosition(), 0.1f);
    EXPECT_EQ(GameConfigSO::DifferenceRotatiton(), 15.0f);
    EXPECT_EQ(GameConfigSO::ItemListLength(), 20);
    EXPECT_EQ(GameConfigSO::RotationOfFoot().size(), 5u);
    EXPECT_EQ(GameConfigSO::MascotInfors().at(1).MascotName(), "Blue");
    // The clamps are 1 in the world and 2 in the overview, so a position is doubled: 0.25 becomes
    // 0.5 and -0.5 becomes -1.
    EXPECT_EQ(GameConfigSO::HandUIWorldClamp().at(0).ToOverview({0.25f, -0.5f}),
              Engine::Vector2(0.5f, -1.0f));

    // The values read above are held in static state, so a rewritten file alone would not show.
    // After the reset the content folder is set again, and the file is written before the next
    // getter reads it.
    Engine::StaticState::ResetAll();
    Engine::Resources::SetContentFolder(ContentPath());
    config["differenceRotatiton"] = 20;
    config["itemListLength"] = 12;
    Write();
    EXPECT_EQ(GameConfigSO::DifferenceRotatiton(), 20.0f);
    EXPECT_EQ(GameConfigSO::ItemListLength(), 12);
}

}  // namespace
