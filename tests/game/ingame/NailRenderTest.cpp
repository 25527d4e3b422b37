// The nail layers drawn by the renderer's nail shaders, in a hand set built from the
// authored content and the baked art as the content lays it out (the set's unit is 250
// picture pixels, each nail one nail width at its anchor on the hand picture, 1 x 1 layer
// quads under a shape root scaled to the nail's aspect): finished targets show their
// table colour inside the nail shape only, and a painted polish shows its colour, never
// the marker the brush lays.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/paint/DecalPainter.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorTable.h"
#include "engine/render/FramePng.h"
#include "engine/render/Pixel.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/IngameManager.h"
#include "tests/game/ingame/FakeSteps.h"
#include "tests/support/TestWorld.h"

using namespace Game;

namespace {

using Testing::kPhoneHeight;
using Testing::kPhoneWidth;
// The picture has 100 pixels to a unit, so 250 pixels are 2.5 units, and 2.5 x 0.4 makes one unit
// of the set. The set's own scale of 2.5 cancels this again, leaving the picture at scale 1 in the
// world.
constexpr float kPictureInSet = 0.4f;

// The constructor sets up the camera, and a test calls BuildHand() for its level before it uses
// `hand` or `driver`. Colours are checked by drawing a frame with Render() and reading it with
// PixelOn() at points given in a nail's own space, so the checks do not depend on where a nail
// lies or how it is turned.
class NailRenderTest : public Testing::TestWorld {
protected:
    NailRenderTest() {
        world().Service<Engine::RenderService>().SetScreenSize(kPhoneWidth, kPhoneHeight);
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        camera->SetOrthographicSize(9.6f);
        // With a plain white ground, the bare parts of a frame do not depend on any background
        // picture.
        camera->SetBackgroundColor(Engine::Color::White());
        camera->SetMain(true);
        GameStatic::SetGameplayType(EGameplayType::Level);
        for (int i = 0; i < 5; ++i) DataMain::FinishNail(i);
    }

    // The hand of level `levelIndex`, with the driver that runs it.
    void BuildHand(int levelIndex = 0) {
        // The current level is set first, and the same index picks the level data, so the skin
        // drawn here and the level the driver runs belong together.
        GameStatic::SetCurrentLevel(levelIndex);
        const LevelInforDataSO& level = LevelDataSO::Main()->GetLevel(levelIndex);
        const HandBGInfor skin = SpriteFactorySO::HandBG().at(level.SkinID());
        auto* set = Engine::GameObject::Create("Hand");
        set->transform().SetPosition({0, 2, 0});
        set->transform().SetLocalScale({2.5f, 2.5f, 1});
        hand = set->AddComponent<TotalNail>();
        auto* picture = Engine::GameObject::Create("Picture", &set->transform());
        picture->transform().SetLocalScale({kPictureInSet, kPictureInSet, 1});
        picture->AddComponent<Engine::SpriteRenderer>()->SetSprite(skin.Main());

        const auto anchors = Engine::SpriteLibrary::Anchors(skin.MainName());
        const nlohmann::json sizes = Engine::SpriteLibrary::Meta(skin.MainName())["nailSize"];
        for (int i = 0; i < 5; ++i) {
            const std::string key = "nail" + std::to_string(i);
            const auto& anchor = anchors.at(key);
            // The size is given in pixels and turned into picture units: a nail 80 pixels wide
            // gets a width of 0.8.
            const float width = sizes[key][0].get<float>() / 100;
            // Only the ratio of the root scale is used, since the width comes from the picture: a
            // root of 2 x 3 gives an aspect of 1.5.
            const Engine::Vector2 root = GameConfigSO::HandShapeRootScale().at(i);
            // The nails are added in the order of their ids, so the list position and the id
            // agree, as NailAt(i) expects.
            hand->nailList.emplace_back(
                MakeNail(picture->transform(), i, anchor, width, root.y / root.x));
        }
        // The driver gets its hand and level data before the first frame runs, because the level
        // is loaded during the frames stepped below.
        driver = Engine::GameObject::Create("Ingame")->AddComponent<IngameManager>();
        driver->hand = hand;
        driver->levelDataSO = LevelDataSO::Main();
        StepFrames(2);  // the level loads and the nails take its nail shape
    }

    // Builds one nail as a small tree: the nail object carries place, turn and width, a shape root
    // below it adds the aspect, and the drawn layers hang under that root. The step controls are
    // test fakes, apart from the paintable surface and its counter, which are the engine's own.
    Nail* MakeNail(Engine::Transform& picture, int id, const Engine::SpriteLibrary::Anchor& at,
                   float width, float aspect) {
        auto* go = Engine::GameObject::Create("Nail" + std::to_string(id), &picture);
        go->transform().SetLocalPosition({at.position.x, at.position.y, 0});
        go->transform().SetLocalEulerAngles({0, 0, at.rotation});
        go->transform().SetLocalScale({width, width, 1});
        auto* nail = go->AddComponent<Nail>();
        nail->id = id;
        auto* shape = Engine::GameObject::Create("ShapeRoot", &go->transform());
        // The aspect sits on the shape root and not on the nail, so the nail's own space stays
        // evenly scaled: x runs from -0.5 to 0.5 across, and y from minus to plus half the aspect.
        shape->transform().SetLocalScale({1, aspect, 1});
        // Nail 0 starts at 10, nail 1 at 20 and so on, and a layer takes the next number: shape
        // 10, polish 11, pattern 12. A nail's layers thus stay together and do not mix with its
        // neighbour's.
        int order = 10 * (id + 1);
        // The calls must come in drawing order from bottom to top, because each one takes the next
        // sorting number. It also creates a new material each time, so a colour or picture set on
        // one nail's layer does not show on another's.
        const auto layer = [&](const char* name, std::string_view shader,
                               const Engine::TexturePtr& picture) {
            auto* layerObject = Engine::GameObject::Create(name, &shape->transform());
            auto* mesh = layerObject->AddComponent<Engine::MeshRenderer>();
            auto material = Engine::Material::Create(shader, name);
            if (picture) material->SetMainTexture(picture);
            mesh->SetSharedMaterial(material);
            mesh->SetSortingOrder(order++);
            auto* nailLayer = layerObject->AddComponent<NailLayer>();
            nailLayer->mainMesh = mesh;
            return nailLayer;
        };
        nail->shapeLayer = layer("Shape", Engine::ShaderName::kMaskable,
                                 SpriteFactorySO::ShapeNailSprite()->texture());
        // The bare polish layer: a marker texture nobody sees until a polish is chosen.
        nail->paintAbleLayer = layer("Polish", Engine::ShaderName::kPaintable, nullptr);
        nail->paintAbleLayer->MainMesh()->sharedMaterial()->SetColor(Engine::kColor,
                                                                     Engine::Color::Clear());
        Engine::GameObject& polish = nail->paintAbleLayer->gameObject();
        nail->paintable = polish.AddComponent<Engine::Paintable>();
        // The brush paints into this texture, not into the visible colour. It starts clear, so
        // nothing counts as painted.
        Engine::PaintableTexture* marker = nail->paintable->AddTexture(0);
        marker->SetBaseColor(Engine::Color::Clear());
        auto* counter = polish.AddComponent<Engine::ColorCounter>();
        counter->SetTarget(marker);
        // The counter looks for pure red, the colour the brush lays in the painting test. The two
        // must stay the same for painted area to be counted.
        counter->SetColors({{1, 0, 0, 1}});
        auto* polishUI = polish.AddComponent<Testing::FakePaintableUI>();
        polishUI->counter = counter;
        nail->paintableUI = polishUI;
        nail->patternLayer = layer("Pattern", Engine::ShaderName::kPattern, nullptr);
        nail->patternUI = nail->patternLayer->gameObject().AddComponent<Testing::FakePatternUI>();
        // The decal controls hang from the nail object and not from the shape root, so the aspect
        // does not stretch them.
        nail->stickerUI = Engine::GameObject::Create("StickerUI", &go->transform())
                              ->AddComponent<Testing::FakeDecalUI>();
        nail->iconsUI = Engine::GameObject::Create("IconsUI", &go->transform())
                            ->AddComponent<Testing::FakeDecalUI>();
        return nail;
    }

    Nail& NailAt(int i) { return *hand->NailAt(i); }

    void Render() { world().Service<Engine::RenderService>().RenderFrameNow(); }

    // The pixel of the last rendered frame under a point of the nail's own space (x
    // across, y to its tip).
    Engine::Pixel32 PixelOn(const Nail& nail, Engine::Vector2 local) {
        const Engine::Vector3 at = nail.transform().TransformPoint({local.x, local.y, 0});
        const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
        return world().Service<Engine::RenderService>().Framebuffer().color().GetPixel32(
            static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // The solid table's colour of a polish number.
    static Engine::Pixel32 PolishColor(float colorID) {
        std::array<Engine::Pixel32, 256> palette{};
        Engine::FillColorTablePalette(*SpriteFactorySO::SolidColor(), colorID, palette);
        return palette[255];
    }

    static std::string Picture(const std::string& name) {
        // The pictures go into a folder next to the built content, made on first use; if it is
        // already there, nothing happens.
        const std::filesystem::path folder =
            std::filesystem::path(GLAMORIA_BUILD_CONTENT) / ".." / "test-pictures";
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    // Compares the four 8-bit channels one by one and allows a difference of 3 for rounding in the
    // drawing: 200 against 203 passes, 204 does not. Comparing the packed numbers would make a
    // tiny step in a high channel look huge.
    static void ExpectNear(Engine::Pixel32 got, Engine::Pixel32 want, const char* what) {
        for (int shift : {0, 8, 16, 24}) {
            const int a = static_cast<int>((got >> shift) & 0xff);
            const int b = static_cast<int>((want >> shift) & 0xff);
            EXPECT_NEAR(a, b, 3) << what << " channel at bit " << shift;
        }
    }

    Engine::Camera* camera = nullptr;
    TotalNail* hand = nullptr;
    IngameManager* driver = nullptr;
};

TEST_F(NailRenderTest, FinishedTargetsShowTheirTableColourInsideTheNailShapeOnly) {
    // The level's overview stands right of the origin.
    camera->transform().SetPosition({IngameManager::kLevelOverviewPosition.x, 0, -10});
    BuildHand();
    driver->CallFinish();
    // Lets the finish run to its end before the frame is drawn; the Done check below fails if the
    // time is too short.
    StepSeconds(5.5f);
    Render();
    ASSERT_EQ(Engine::SaveFramePng(world(), Picture("finished-level-0.png")), "");
    for (int i = 0; i < 5; ++i) {
        const Nail& nail = NailAt(i);
        SCOPED_TRACE("nail " + std::to_string(i));
        EXPECT_EQ(nail.CurrentStepState(), ENailStepState::Done);
        ExpectNear(PixelOn(nail, {0, 0}), PolishColor(nail.LevelInfor().ColorID()),
                   "the nail's middle");
        // This point is just inside the right edge and far up towards the tip, in the part of the
        // quad that the rounded nail shape cuts away. If the mask were ignored, the polish would
        // fill it.
        EXPECT_NE(PixelOn(nail, {0.49f, 0.6f}), PolishColor(nail.LevelInfor().ColorID()))
            << "the mask's corner stays bare";
    }
}

TEST_F(NailRenderTest, APassedPatternStepShowsTheTargetPatternOverThePolish) {
    camera->transform().SetPosition({IngameManager::kLevelOverviewPosition.x, 0, -10});
    BuildHand(10);
    const Nail& nail = NailAt(3);
    // These guard the choice of level and nail: if the authored content no longer gives this nail
    // a pattern and a sticker, the test stops here instead of failing later over colours.
    ASSERT_NE(nail.LevelInfor().PatternID(), -1);
    ASSERT_NE(nail.LevelInfor().StickerID(), -1);
    driver->CallFinish();
    StepSeconds(5.5f);
    Render();
    ASSERT_EQ(Engine::SaveFramePng(world(), Picture("finished-level-10.png")), "");
    const Engine::Pixel32 polish = PolishColor(nail.LevelInfor().ColorID());
    int patterned = 0;
    // Samples a grid of about 13 by 17 points around the nail's middle and counts those whose
    // colour is not exactly the polish. More than 10 of these roughly 220 points must differ, so a
    // few stray pixels do not pass for a pattern.
    for (float x = -0.3f; x <= 0.3f; x += 0.05f) {
        for (float y = -0.4f; y <= 0.4f; y += 0.05f) patterned += PixelOn(nail, {x, y}) != polish;
    }
    EXPECT_GT(patterned, 10) << "the pattern's motifs lie over the polish";
}

TEST_F(NailRenderTest, APaintedPolishShowsItsColourWhereverTheMarkerLies) {
    BuildHand();
    Nail& nail = NailAt(2);
    driver->SelectNail(2);
    // Lets the move to the nail finish, so the camera stands still between the frames compared
    // below.
    StepSeconds(1);
    const float polish = 0.22f;
    LFramework::Messenger::Broadcast(GameEvent::SelectPaint, EPaintType::Glossy, polish, true);
    StepFrames(1);
    Render();
    // Both samples are taken after the polish was chosen but before the brush touches the nail, so
    // they show what choosing alone does.
    const Engine::Pixel32 bare = PixelOn(nail, {0, 0.55f});
    const Engine::Pixel32 middle = PixelOn(nail, {0, 0});

    auto* brush = Engine::GameObject::Create("Brush")->AddComponent<Engine::DecalPainter>();
    // The brush size is in world units, so half a nail width has to be multiplied by the nail's
    // scale in the world. The stroke at the middle then stays clear of the sample at 0.55.
    brush->SetSize(0.5f * nail.transform().LossyScale().x);
    // Full hardness gives the stroke a sharp edge, with no soft rim reaching towards the sample
    // beside it.
    brush->SetHardness(1);
    // The red is a marker and not a colour to be seen: where it lies, the shader shows the chosen
    // polish, which the check under the stroke confirms.
    brush->SetPaintColor({1, 0, 0, 1});
    brush->PaintAt(*nail.paintable, nail.transform().TransformPoint({0, 0, 0}));
    StepFrames(1);
    Render();
    ASSERT_EQ(Engine::SaveFramePng(world(), Picture("painted-nail-2.png")), "");
    EXPECT_NE(middle, PolishColor(polish)) << "a chosen polish shows only where painted";
    ExpectNear(PixelOn(nail, {0, 0}), PolishColor(polish), "under the stroke");
    // An exact comparison with the earlier frame: outside the stroke the pixel must not have
    // changed at all.
    EXPECT_EQ(PixelOn(nail, {0, 0.55f}), bare) << "beside the stroke the bare nail shows";
}

}  // namespace
