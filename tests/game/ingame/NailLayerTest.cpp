// Nail layers: which edits reach the shared materials and which the layer's own copies,
// the edits of a layer without materials, stacking and clearing the polish, the sorting
// layer; the material copy with a new mask and the colour-table command.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/ColorCreator.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/Utils.h"
#include "tests/game/data/SmallContent.h"
#include "tests/game/ingame/FakeSteps.h"

using namespace Game;
using Engine::Material;
using Engine::MaterialPtr;

namespace {

class NailLayerTest : public Testing::SmallContent {
protected:
    // Wires the mesh by hand and hands the list over as shared materials, so two layers given the
    // same pointer really edit one object. The list may be empty, which one test relies on.
    NailLayer* Layer(const std::string& name, std::vector<MaterialPtr> materials) {
        auto* go = Engine::GameObject::Create(name);
        auto* layer = go->AddComponent<NailLayer>();
        layer->mainMesh = go->AddComponent<Engine::MeshRenderer>();
        layer->mainMesh->SetSharedMaterials(std::move(materials));
        return layer;
    }
    static MaterialPtr Polish(const std::string& name) {
        return Material::Create(Engine::ShaderName::kPaintable, name);
    }
    // The tests compare textures by pointer or by name, so the size and the pixels do not matter.
    static Engine::TexturePtr Texture(const std::string& name) {
        return Engine::Texture::Create(2, 2, name);
    }
};

TEST_F(NailLayerTest, SharedEditsReachEveryUserOwnEditsOnlyTheLayersCopies) {
    const MaterialPtr shared = Polish("shared");
    NailLayer& a = *Layer("A", {shared});
    NailLayer& b = *Layer("B", {shared});
    // At this point neither layer has a copy, so the write lands in the one material both hold and
    // B reads it back.
    a.SetFloat(Engine::kColorID, 0.3f);
    EXPECT_FLOAT_EQ(b.GetFloat(Engine::kColorID), 0.3f) << "the same material object";

    const Engine::TexturePtr mask = Texture("mask");
    // ChangeMask gives A its own copy and puts the mask there. From here on A's reads and writes
    // go to the copy, while B still holds the shared material with no mask.
    a.ChangeMask(mask);
    EXPECT_EQ(a.GetTexture(Engine::kMaskTex), mask) << "the copy is seen both ways";
    EXPECT_NE(a.GetMaterial(), shared);
    EXPECT_EQ(b.GetTexture(Engine::kMaskTex), nullptr);
    // The same call as before the copy, now with another reach: A takes 0.6 and B keeps 0.3.
    a.SetFloat(Engine::kColorID, 0.6f);
    EXPECT_FLOAT_EQ(b.GetFloat(Engine::kColorID), 0.3f);

    const Engine::TexturePtr other = Texture("other");
    // Unlike ChangeMask, SetMask makes no copy. B still holds the shared material, so the new mask
    // can be read from it directly.
    b.SetMask(other);
    EXPECT_EQ(shared->GetTexture(Engine::kMaskTex), other) << "SetMask edits the shared material";
    a.ChangeMain(other);
    EXPECT_EQ(a.MainTexName(), "other");
    // A texture slot that was never filled has no name, and the answer is nullopt rather than an
    // empty text.
    EXPECT_EQ(a.GetTextureName(Engine::kColorTex), std::nullopt);
}

TEST_F(NailLayerTest, ALayerWithoutMaterialsIgnoresEditsAndAnswersNone) {
    // Two different ways to have nothing: this layer has no mesh at all, the next one has a mesh
    // with an empty material list. Both must pass through every call without a crash.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<NailLayer>();
    NailLayer* empty = Layer("Empty", {});
    for (NailLayer* layer : {bare, empty}) {
        layer->SetTexture(Engine::kMainTex, Texture("t"));
        layer->SetFloat(Engine::kColorID, 1);
        layer->SetMask(Texture("m"));
        EXPECT_EQ(layer->GetMaterial(), nullptr);
        EXPECT_EQ(layer->GetTexture(Engine::kMainTex), nullptr);
        EXPECT_EQ(layer->GetTextureName(Engine::kMainTex), std::nullopt);
        EXPECT_EQ(layer->MainTexName(), std::nullopt);
        // With no material to ask, the number read is -1, so callers can tell it from the 1 that
        // was just written.
        EXPECT_EQ(layer->GetFloat(Engine::kColorID), -1);
    }
    EXPECT_EQ(empty->MaterialsCount(), 0);
}

TEST_F(NailLayerTest, PolishStacksOneMaterialPerChoiceAndCollapsesToOne) {
    NailLayer& layer = *Layer("Polish", {Polish("base")});
    const MaterialPtr second = Polish("second"), third = Polish("third");
    // Each call appends to the list: one base material and two additions make three, the last one
    // drawn on top.
    layer.AddMaterials(second);
    layer.AddMaterials(third);
    ASSERT_EQ(layer.MaterialsCount(), 3);
    EXPECT_EQ(layer.MainMesh()->materials().back(), third) << "the newest is on top";
    const MaterialPtr target = Polish("target");
    layer.ChangeMaterial(target);
    // Compares pointers: the whole stack is replaced by the target object itself, not by a copy of
    // it.
    EXPECT_EQ(layer.MainMesh()->sharedMaterials(), std::vector<MaterialPtr>{target});
    EXPECT_EQ(layer.MaterialsCount(), 1);
}

TEST_F(NailLayerTest, ClearingThePolishShowsTheFinishedPictureOfTheBrushKind) {
    // The driver exists but has no brush manager yet, which is the case the first ChangeMainTex
    // call covers.
    auto* driver = Engine::GameObject::Create("Ingame")->AddComponent<IngameManager>();
    NailLayer& layer = *Layer("Polish", {Polish("base"), Polish("painted")});
    auto* paintable = layer.gameObject().AddComponent<Engine::Paintable>();
    // The marker paints into material slot 0, the slot that remains after the stack is dropped.
    Engine::PaintableTexture* marker = paintable->AddTexture(0);

    layer.ChangeMainTex();
    EXPECT_EQ(layer.MaterialsCount(), 1) << "stacked polish is dropped";
    EXPECT_EQ(layer.GetTexture(Engine::kMainTex), SpriteFactorySO::TextureSolidDefault())
        << "no brush: solid";
    EXPECT_FALSE(marker->Enabled()) << "strokes no longer reach the layer";

    auto* brushes =
        Engine::GameObject::Create("Brushes")->AddComponent<Testing::FakeBrushManager>();
    driver->brushManager = brushes;
    // The same layer is used for all kinds, so each call has to replace the picture of the call
    // before. Glossy comes after Gradient, so the solid picture it expects cannot be a leftover.
    for (const auto& [kind, picture] :
         {std::pair{EPaintType::Glitter, SpriteFactorySO::TextureGlitterDefault()},
          std::pair{EPaintType::Gradient, SpriteFactorySO::TextureGradientDefault()},
          std::pair{EPaintType::Glossy, SpriteFactorySO::TextureSolidDefault()}}) {
        brushes->paintType = kind;
        layer.ChangeMainTex();
        EXPECT_EQ(layer.GetTexture(Engine::kMainTex), picture) << NameOf(kind);
    }
}

TEST_F(NailLayerTest, TheLayerSortsAmongTheItemsOrAboveTheInterface) {
    auto& layers = world().Service<Engine::RenderService>().sortingLayers();
    // Both names are registered before a sorting group is given one of them.
    layers.Add(std::string(NailLayer::kItemSortingLayer));
    layers.Add(std::string(NailLayer::kUISortingLayer));
    NailLayer& layer = *Layer("Layer", {Polish("p")});
    layer.sortingGroup = layer.gameObject().AddComponent<Engine::SortingGroup>();
    layer.SetLayer(true);
    // Compared with the written-out names rather than the constants, so a changed constant shows
    // up here.
    EXPECT_EQ(layer.sortingGroup->SortingLayerName(), "UI");
    layer.SetLayer(false);
    EXPECT_EQ(layer.sortingGroup->SortingLayerName(), "Item");
}

TEST_F(NailLayerTest, ACloneTakesTheNewMaskAndLeavesTheOriginalAlone) {
    const MaterialPtr original = Polish("thumb");
    original->SetFloat(Engine::kColorID, 0.4f);
    const Engine::TexturePtr oldMask = Texture("old"), mask = Texture("new");
    original->SetTexture(Engine::kMaskTex, oldMask);
    // The copy takes over the other properties, here the 0.4, and differs only in the mask. The
    // mask checks on both sides show that the two no longer share state.
    const MaterialPtr copy = Utils::CloneMaterial(*original, mask);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->GetTexture(Engine::kMaskTex), mask);
    EXPECT_FLOAT_EQ(copy->GetFloat(Engine::kColorID), 0.4f);
    EXPECT_EQ(original->GetTexture(Engine::kMaskTex), oldMask);
}

// ColorCreator writes into the working directory, so the fixture moves the process into a
// temporary folder. The working directory belongs to the whole process, which is why it must be
// put back after each test.
class ColorCreatorTest : public ::testing::Test {
protected:
    ColorCreatorTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.Path());
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // folder by the time folder_ goes away.
    ~ColorCreatorTest() override { std::filesystem::current_path(previous_); }

    // Must stay a member that is complete before the constructor body, which enters its path.
    Testing::TempFolder folder_;
    std::filesystem::path previous_;
};

// Each colour fills five rows, counted down from the top row 511. Colour i covers rows 511 - 5i to
// 507 - 5i: red 511 to 507, green 506 to 502, blue 501 to 497. Row 496 is the first one left
// clear.
TEST_F(ColorCreatorTest, ThreeColoursFillTheTopFifteenRowsOfTheWrittenTable) {
    ColorCreator creator;
    creator.cls = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    creator.fileName = "table";
    ASSERT_EQ(creator.MakeColor(), "");
    const Engine::PngDecodeResult png = Engine::LoadPng((folder_.Path() / "table.png").string());
    ASSERT_TRUE(png.texture) << png.error;
    const Engine::Texture& table = *png.texture;
    ASSERT_EQ(table.Width(), 256);
    ASSERT_EQ(table.Height(), 512);
    struct Row {
        int row;  // counted from the bottom
        Engine::Color color;
    };
    // Takes the first and the last row of every band, so a band one row too long or too short
    // fails, then the first clear row and the bottom one.
    for (const Row r : {Row{511, {1, 0, 0, 1}}, Row{507, {1, 0, 0, 1}}, Row{506, {0, 1, 0, 1}},
                        Row{502, {0, 1, 0, 1}}, Row{501, {0, 0, 1, 1}}, Row{497, {0, 0, 1, 1}},
                        Row{496, {0, 0, 0, 0}}, Row{0, {0, 0, 0, 0}}}) {
        // The outermost columns stand for the full width of 256.
        for (int x : {0, 255}) EXPECT_EQ(table.GetPixel(x, r.row), r.color) << r.row << " " << x;
    }
}

TEST_F(ColorCreatorTest, OnlyAPlainFileNameIsWritten) {
    ColorCreator creator;
    creator.cls = {{1, 1, 1, 1}};
    // Names that carry a folder part or name no file at all; each must be answered with an error.
    for (const char* name : {"../escape", "sub/table", "", ".."}) {
        creator.fileName = name;
        EXPECT_NE(creator.MakeColor(), "") << name;
    }
    // A refused name must not leave a partly written file behind either. The check sees this
    // folder only, so the returned error is what covers names that lead out of it.
    EXPECT_TRUE(folder_.Names().empty());
}

}  // namespace
