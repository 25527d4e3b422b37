// The pattern layer's tiling: the root tiling from the layer's shape, the slider on both
// kinds of pattern, a level's stored tiling, a target preview's tiling from a stored
// scale, and the pattern step's work state.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ingame/PatternUI.h"
#include "game/scenes/ingame/PatternAssembly.h"
#include "tests/game/data/SmallContent.h"

using namespace Game;
using Engine::Vector2;

namespace {

// Checks how a pattern layer turns its shape, the slider and stored values into a texture scale
// and offset. Layer() builds a layer and points mesh at it, and Scale() and Offset() read whatever
// material that mesh holds at the moment, so they describe the newest layer. Two paths are kept
// apart: the slider and a level's tiling change the layer's own material, while SetInput writes to
// the shared one.
class PatternPlacementTest : public Testing::SmallContent {
protected:
    PatternPlacementTest() {
        AddPicture("pattern/slide");
        nlohmann::json slide = Testing::PatternRecord(1, "pattern/slide");
        slide["patternType"] = "Move";
        catalog["listPattern"].push_back(slide);
        // Index 3 holds mirrored values for hand and foot, so reading the wrong table shows up as
        // a wrong tiling. Tests that need these scales use nail 3.
        config["handShapeRootScale"][3] = {1, 2};
        config["footShapeRootScale"][3] = {2, 1};
        Write();
    }

    // A pattern layer 0.8 wide and 1.6 tall: the root tiling is (1, 2).
    PatternUI& Layer(Engine::MaterialPtr shared = nullptr) {
        // PatternUI is added last because it takes its tiling from the object's scale and the
        // mesh's material as it wakes. Here 1.6 / 0.8 = 2 gives the root (1, 2).
        auto* go = Engine::GameObject::Create("Pattern");
        go->transform().SetLocalScale({0.8f, 1.6f, 1});
        mesh = go->AddComponent<Engine::MeshRenderer>();
        mesh->SetSharedMaterial(shared ? shared : PatternMaterial("pattern/a"));
        return *go->AddComponent<PatternUI>();
    }
    static Engine::MaterialPtr PatternMaterial(const std::string& picture) {
        // Each call makes a new material, so comparing pointers tells a layer's own material from
        // the shared one. A picture that is not found leaves the texture unset.
        auto material = Engine::Material::Create(Engine::ShaderName::kPattern, "Pattern");
        if (const Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(picture))
            material->SetMainTexture(sprite->texture());
        return material;
    }
    Vector2 Scale() const { return mesh->sharedMaterial()->MainTextureScale(); }
    Vector2 Offset() const { return mesh->sharedMaterial()->MainTextureOffset(); }

    Engine::MeshRenderer* mesh = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
}

TEST_F(PatternPlacementTest, WakesWithTheRootTilingOnItsOwnMaterial) {
    const Engine::MaterialPtr shared = PatternMaterial("pattern/a");
    PatternUI& pattern = Layer(shared);
    ExpectNear(pattern.RootScale(), {1, 2}, "root");
    ExpectNear(Scale(), {1, 2}, "own tiling");
    EXPECT_NE(mesh->sharedMaterial(), shared) << "the shared material is left alone";
    ExpectNear(shared->MainTextureScale(), {1, 1}, "shared tiling");
}

// A Scale pattern multiplies the root by value + 0.5 and shifts by half the difference. At 1 the
// scale is 1.5 x (1, 2) = (1.5, 3) and the offset ((1 - 1.5) / 2, (2 - 3) / 2) = (-0.25, -0.5), so
// the middle stays put: 0.5 x 1.5 - 0.25 = 0.5. A Move pattern keeps its scale and shifts only y,
// by half the value.
TEST_F(PatternPlacementTest, SliderZoomsAScalePatternAboutTheCentreAndSlidesAMovePattern) {
    struct Case {
        EPatternType type;
        float value;
        Vector2 scale, offset;
    };
    // Root tiling (1, 2).
    const Case cases[] = {
        {EPatternType::Scale, 0.0f, {0.5f, 1.0f}, {0.25f, 0.5f}},
        {EPatternType::Scale, 0.5f, {1.0f, 2.0f}, {0.0f, 0.0f}},
        {EPatternType::Scale, 1.0f, {1.5f, 3.0f}, {-0.25f, -0.5f}},
        {EPatternType::Move, 0.0f, {1.0f, 0.5f}, {0.0f, 0.0f}},
        {EPatternType::Move, 0.5f, {1.0f, 0.5f}, {0.0f, 0.25f}},
        {EPatternType::Move, 1.0f, {1.0f, 0.5f}, {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(NameOf(c.type)) + " at " + std::to_string(c.value);
        // A fresh layer for each case, so no tiling carries over from the one before.
        PatternUI& pattern = Layer();
        pattern.SetPatternType(c.type);
        pattern.Slider(c.value);
        EXPECT_FLOAT_EQ(pattern.SliderValue(), c.value) << what;
        ExpectNear(Scale(), c.scale, what + ": scale");
        ExpectNear(Offset(), c.offset, what + ": offset");
    }
}

TEST_F(PatternPlacementTest, ANewPatternKeepsTheSliderSetting) {
    PatternUI& pattern = Layer();
    pattern.Slider(1);
    pattern.SetPatternType(EPatternType::Move);
    // The type changed after the slider was set, so the remembered 1 is applied again under the
    // Move rule: 1 x 0.5 = 0.5 along y.
    pattern.ApplyScaleFromOld();
    ExpectNear(Offset(), {0, 0.5f}, "slid by the old value");
    EXPECT_FLOAT_EQ(pattern.SliderValue(), 1);
}

TEST_F(PatternPlacementTest, ALevelsTilingIsTakenOverOnTheOwnMaterial) {
    const Engine::MaterialPtr shared = PatternMaterial("pattern/a");
    PatternUI& pattern = Layer(shared);
    Engine::Material stored(*PatternMaterial("pattern/a"));
    stored.SetMainTextureScale({3, 4});
    stored.SetMainTextureOffset({0.1f, -0.2f});
    // Scale and offset are both taken over as they are, without regard to the root tiling.
    pattern.Scale(stored);
    ExpectNear(Scale(), {3, 4}, "scale");
    ExpectNear(Offset(), {0.1f, -0.2f}, "offset");
    ExpectNear(shared->MainTextureScale(), {1, 1}, "shared untouched");
}

// No type is set here: the layer's picture decides between zooming and sliding. A foot's (2, 1) is
// first brought to width 1, giving (1, 0.5). At 0 that is halved to (0.5, 0.25), with the offset
// ((1 - 0.5) / 2, (0.5 - 0.25) / 2) = (0.25, 0.125).
TEST_F(PatternPlacementTest, SetInputTilesThePreviewOnTheSharedMaterialByTheNailsRootScale) {
    struct Case {
        std::string picture;
        EDesignType design;
        float value;
        Vector2 scale, offset;
    };
    // Nail 3's root scale: (1, 2) on a hand, (2, 1) on a foot.
    const Case cases[] = {
        {"pattern/a", EDesignType::Nail, 0.5f, {1, 2}, {0, 0}},
        {"pattern/a", EDesignType::Nail, 1.0f, {1.5f, 3}, {-0.25f, -0.5f}},
        {"pattern/a", EDesignType::ToeNail, 0.0f, {0.5f, 0.25f}, {0.25f, 0.125f}},
        {"pattern/slide", EDesignType::Nail, 1.0f, {1, 0.5f}, {0, 0.5f}},
        {"pattern/slide", EDesignType::ToeNail, 0.5f, {0.5f, 1}, {0, 0.25f}},
    };
    for (const Case& c : cases) {
        const std::string what =
            c.picture + " " + std::string(NameOf(c.design)) + " at " + std::to_string(c.value);
        PatternUI& pattern = Layer();
        // A preview shows the target's own material, which other renderers may share.
        const Engine::MaterialPtr shared = PatternMaterial(c.picture);
        // Set after Layer(), because waking swaps the mesh's material for the layer's own copy.
        // The nail and design must also be in place before SetInput, which picks the root scale by
        // them.
        mesh->SetSharedMaterial(shared);
        pattern.nailID = 3;
        pattern.designType = c.design;
        pattern.SetInput(c.value);
        EXPECT_FLOAT_EQ(pattern.Input(), c.value) << what;
        ExpectNear(shared->MainTextureScale(), c.scale, what + ": scale");
        ExpectNear(shared->MainTextureOffset(), c.offset, what + ": offset");
    }
}

// The picture exists but no catalog pattern uses it, so there is no type to tile by and the
// material keeps its default scale and offset.
TEST_F(PatternPlacementTest, SetInputOnAPictureOfNoPatternOnlyRecordsTheValue) {
    AddPicture("pattern/stray");
    PatternUI& pattern = Layer();
    const Engine::MaterialPtr shared = PatternMaterial("pattern/stray");
    mesh->SetSharedMaterial(shared);
    pattern.SetInput(1);
    EXPECT_FLOAT_EQ(pattern.Input(), 1);
    ExpectNear(shared->MainTextureScale(), {1, 1}, "scale");
    ExpectNear(shared->MainTextureOffset(), {0, 0}, "offset");
}

// Once Done, both Working and None are ignored, but Construct still records the pattern and
// colour.
TEST_F(PatternPlacementTest, DoneIsFinalAndTheChoiceIsRemembered) {
    PatternUI& pattern = Layer();
    pattern.SetWorkState(EWorkState::Working);
    EXPECT_EQ(pattern.WorkState(), EWorkState::Working);
    pattern.SetWorkState(EWorkState::Done);
    pattern.SetWorkState(EWorkState::Working);
    pattern.SetWorkState(EWorkState::None);
    EXPECT_EQ(pattern.WorkState(), EWorkState::Done);

    pattern.Construct(1, 0.25f);
    EXPECT_EQ(pattern.PatternID(), 1);
    EXPECT_FLOAT_EQ(pattern.ColorID(), 0.25f);
}

// The component must land on the existing layer object and use that layer's mesh, so mainMesh is
// filled in before the build.
TEST_F(PatternPlacementTest, TheSceneBuilderPutsItOnTheNailsPatternLayer) {
    auto* go = Engine::GameObject::Create("Nail");
    Nail& nail = *go->AddComponent<Nail>();
    nail.id = 3;
    auto* layerObject = Engine::GameObject::Create("Pattern", &go->transform());
    layerObject->transform().SetLocalScale({0.5f, 2, 1});
    auto* layer = layerObject->AddComponent<NailLayer>();
    layer->mainMesh = layerObject->AddComponent<Engine::MeshRenderer>();
    layer->mainMesh->SetSharedMaterial(PatternMaterial("pattern/a"));
    nail.patternLayer = layer;

    PatternUI& pattern = BuildPatternUI(nail, EDesignType::ToeNail);
    EXPECT_EQ(nail.PatternUI(), &pattern);
    EXPECT_EQ(&pattern.gameObject(), layerObject);
    EXPECT_EQ(pattern.render.Get(), layer->MainMesh());
    EXPECT_EQ(pattern.nailID, 3);
    EXPECT_EQ(pattern.designType, EDesignType::ToeNail);
    // The root comes from this layer's own shape, 2 / 0.5 = 4, and not from the foot's stored (2,
    // 1).
    ExpectNear(layer->MainMesh()->sharedMaterial()->MainTextureScale(), {1, 4}, "root tiling");
}

}  // namespace
