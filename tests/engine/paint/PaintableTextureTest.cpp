// Paintable textures: their start content, their place in the material, clearing.
#include "tests/engine/paint/PaintFixture.h"

using namespace Engine;

namespace {

using PaintableTextureTest = Testing::PaintFixture;

TEST_F(PaintableTextureTest, StartsAsTheStartPictureTintedByTheBaseColorInItsMaterialSlot) {
    auto picture = Texture::Create(8, 4, "ramp");
    for (int x = 0; x < 8; ++x) {
        // Red rises from 0 at x = 0 to 1 at x = 7, which lets the checks below tell the two ends
        // of the picture apart.
        for (int y = 0; y < 4; ++y) picture->SetPixel(x, y, {x / 7.0f, 1, 1, 1});
    }
    // Set so that the check below can show that the painted texture takes over the picture's wrap
    // mode.
    picture->SetWrap(WrapMode::Repeat);
    auto* go = GameObject::Create("Polish");
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto base = Material::Create(Shader::Sprite(), "base");
    auto top = Material::Create(Shader::Sprite(), "top");
    top->SetMainTexture(picture);
    renderer->SetSharedMaterials({base, top});
    auto* paintable = go->AddComponent<Paintable>();
    // The argument is the material slot: this texture belongs to `top`, and slot 0 must stay
    // without a texture.
    PaintableTexture* texture = paintable->AddTexture(1);
    texture->SetBaseColor({1, 1, 1, 0.5f});
    paintable->Reload();

    const TexturePtr& painted = texture->PaintedTexture();
    ASSERT_TRUE(painted);
    EXPECT_NE(painted, picture) << "painting never writes into the start picture";
    EXPECT_EQ(renderer->materials()[1]->MainTexture(), painted);
    // The painted texture is bound to the renderer's own material from materials(). Other users of
    // the shared material therefore keep seeing the unpainted picture.
    EXPECT_EQ(top->MainTexture(), picture) << "the shared material keeps its picture";
    EXPECT_EQ(renderer->materials()[0]->MainTexture(), nullptr);
    // No size was set on the component, so the width comes from the start picture.
    EXPECT_EQ(painted->Width(), 8);
    EXPECT_EQ(painted->Wrap(), WrapMode::Repeat);
    // The base colour multiplies the picture before the result is premultiplied. At x = 7 white
    // becomes half-transparent white, and at x = 0 red stays 0.
    EXPECT_EQ(painted->GetPixel32(7, 0), PremultipliedPixel({1, 1, 1, 0.5f}));
    EXPECT_EQ(painted->GetPixel32(0, 3), PremultipliedPixel({0, 1, 1, 0.5f}));
}

TEST_F(PaintableTextureTest, ClearBringsBackTheStartContentAndReloadRebindsAfterNewMaterials) {
    const Quad quad = MakeQuad({50, 50}, {20, 20}, {20, 20});
    MakeBrush(10, 1, Testing::kRed).painter->PaintAt(*quad.paintable, {50, 50, 0});
    // Copied rather than taken as a reference, so the comparison after Reload() is against the
    // texture that was painted before it.
    const TexturePtr painted = quad.texture->PaintedTexture();
    ASSERT_EQ(painted->GetPixel(10, 10), Testing::kRed);

    auto* renderer = quad.object->GetComponent<MeshRenderer>();
    // The fresh material has no texture until Reload() binds one. That must be the existing
    // texture, or the paint would be lost.
    renderer->SetMaterials({Material::Create(Shader::Sprite(), "fresh")});
    quad.paintable->Reload();
    EXPECT_EQ(renderer->materials()[0]->MainTexture(), painted) << "same texels, new material";

    quad.texture->Clear();
    // The fixture's base colour is clear, so the start content is zero in all channels.
    EXPECT_EQ(painted->GetPixel32(10, 10), 0u);
}

TEST_F(PaintableTextureTest, TexturesOnTheObjectAreReloadedWhenThePaintableStarts) {
    auto* go = GameObject::Create("Polish");
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Sprite()));
    go->AddComponent<Paintable>();
    auto* texture = go->AddComponent<PaintableTexture>();
    texture->SetSize(4, 4);
    // Neither Reload() nor Activate() has been called, so the frame stepped next is what activates
    // the texture.
    EXPECT_FALSE(texture->IsActivated());
    StepFrames(1);
    EXPECT_TRUE(texture->IsActivated());
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->materials()[0]->MainTexture(),
              texture->PaintedTexture());
}

}  // namespace
