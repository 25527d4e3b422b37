// Shared materials versus a renderer's own copies, and drawing every material of a
// mesh renderer's list in order.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class RendererMaterialTest : public Testing::RenderFixture {
protected:
    MeshRenderer* Mesh(const char* name) {
        return GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
};

TEST_F(RendererMaterialTest, FirstOwnAccessCopiesAndLaterAccessSeesTheCopies) {
    auto shared = Material::Create(ShaderName::kMaskable, "polish");
    shared->SetFloat(kColorID, 0.25f);
    MeshRenderer* a = Mesh("a");
    MeshRenderer* b = Mesh("b");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    a->sharedMaterial()->SetFloat(kColorID, 0.5f);  // shared: both see it
    EXPECT_EQ(b->sharedMaterial()->GetFloat(kColorID), 0.5f);

    const MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->GetFloat(kColorID), 0.5f);
    own->SetFloat(kColorID, 0.75f);
    EXPECT_EQ(shared->GetFloat(kColorID), 0.5f);
    EXPECT_EQ(a->sharedMaterial(), own);  // from now on both ways see the copy
    EXPECT_EQ(a->material(), own);        // and it is not copied again
    EXPECT_EQ(b->sharedMaterial(), shared);
}

TEST_F(RendererMaterialTest, OwnCopiesCoverTheWholeListAndSurviveReassigningIt) {
    auto first = Material::Create(ShaderName::kMaskable);
    auto second = Material::Create(ShaderName::kPaintable);
    MeshRenderer* r = Mesh("polish");
    r->SetSharedMaterials({first, second});
    std::vector<MaterialPtr> own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], first);
    EXPECT_NE(own[1], second);
    EXPECT_EQ(&own[1]->shader(), &second->shader());

    auto added = Material::Create(ShaderName::kPaintable);
    own.push_back(added);
    r->SetSharedMaterials(own);  // the copies are still this renderer's; the new one is shared
    const std::vector<MaterialPtr>& again = r->materials();
    EXPECT_EQ(again[0], own[0]);
    EXPECT_EQ(again[1], own[1]);
    EXPECT_NE(again[2], added);
    EXPECT_EQ(r->MaterialCount(), 3);

    r->SetMaterial(added);  // assigned as its own: not copied
    EXPECT_EQ(r->material(), added);
}

TEST_F(RendererMaterialTest, MeshDrawsEachMaterialOnTopOfTheOneBefore) {
    MakePixelCamera();
    MeshRenderer* r = Mesh("stack");
    r->transform().SetPosition({5, 5, 0});
    r->transform().SetLocalScale({4, 4, 1});
    auto base = Material::Create(ShaderName::kSprite);
    base->SetMainTexture(SolidTexture(1, 1, {1, 0, 0, 1}));
    auto half = Material::Create(ShaderName::kSprite);
    half->SetMainTexture(SolidTexture(1, 1, {0, 0, 1, 0.5f}));
    r->SetSharedMaterials({base, half});
    EXPECT_EQ(RenderAndRead(5, 5), PackPixel(127, 0, 128, 255));
    r->SetSharedMaterials({half, base});
    EXPECT_EQ(RenderAndRead(5, 5), PackPixel(255, 0, 0, 255));
}

}  // namespace
