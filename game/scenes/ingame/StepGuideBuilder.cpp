/*
 * Builds the step panel in the canvas's top left corner with two overviews inside, one of the hand
 * and one of the foot, each a skin picture with a stack of layers per nail. BuildStepGuide makes
 * the panel and its motions, then calls BuildStepNailOverview twice; that reads the nails' places
 * and sizes from the skin picture's metadata and has BuildNail lay out each nail. World units,
 * picture pixels and canvas units meet here, with kOverviewPictureScale leading from pixels to
 * canvas units.
 */
#include "game/scenes/ingame/StepGuideBuilder.h"

#include <string>

#include "engine/render/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ImageMask.h"
#include "engine/ui/RectMask2D.h"
#include "game/data/GameConfigSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game {

namespace {

using namespace IngameUILayout;

constexpr float kGuideSlideOutX = -700;
constexpr Engine::Vector2 kFinishVFXSize{80, 80};
constexpr float kPanelPadding = 40;

// A nail layer drawn with its own copy of the maskable nail material.
Engine::Image* AddNailLayer(Engine::Transform& parent, const std::string& name,
                            std::string_view mainPicture) {
    Engine::Image* image = AddImage(parent, name, {}, kCentre, {0, 0}, {0, 0});
    image->rectTransform().StretchToParent();
    image->SetRaycastTarget(false);
    Engine::MaterialPtr material =
        Engine::Material::Create(Engine::ShaderName::kMaskable, "Overview" + name);
    // Without a name, or when the library has no such picture, the main texture is left as the
    // material was created; the shape, polish and pattern layers start this way.
    if (!mainPicture.empty()) {
        if (const Engine::SpritePtr picture = Engine::SpriteLibrary::Find(mainPicture))
            material->SetMainTexture(picture->texture());
    }
    // Each layer has a material of its own, so a colour or texture set on one nail does not show
    // on the others.
    image->SetMaterial(std::move(material));
    return image;
}

// The decal gets a square as wide as the nail, and keeping the aspect fits any picture into it
// undistorted. It is drawn inside the nail's mask and starts hidden.
Engine::Image* AddDecal(Engine::Transform& parent, const std::string& name, float nailWidth) {
    Engine::Image* image = AddImage(parent, name, {}, kCentre, {nailWidth, nailWidth}, {0, 0});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    image->SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    image->gameObject().SetActive(false);
    return image;
}

// Later children are drawn over earlier ones, so the order of the calls matters: shadow and shine
// come last to lie over polish, pattern and decals. The rotation is on the root and turns them all
// together.
StepNailItemUI* BuildNail(Engine::Transform& parent, int id, Engine::Vector2 at, float rotation,
                          Engine::Vector2 size, float nailWidth) {
    Engine::RectTransform& root = AddRect(parent, "Nail" + std::to_string(id), kCentre, size, at);
    root.SetLocalEulerAngles({0, 0, rotation});
    auto* item = root.gameObject().AddComponent<StepNailItemUI>();
    item->id = id;
    Engine::RectTransform& layers = AddStretched(root, "Container");
    item->container = &layers.gameObject();
    item->shapeImage = AddNailLayer(layers, "Shape", {});
    item->paintableImage = AddNailLayer(layers, "Polish", {});
    item->patternImage = AddNailLayer(layers, "Pattern", {});
    item->patternImage->gameObject().SetActive(false);
    auto* mask = AddStretched(layers, "Mask").gameObject().AddComponent<Engine::ImageMask>();
    item->maskImage = mask;
    item->stickerImage = AddDecal(layers, "Sticker", nailWidth);
    item->iconImage = AddDecal(layers, "Icon", nailWidth);
    item->shadownImage = AddNailLayer(layers, "Shadow", "nail/shadow");
    item->shiningImage = AddNailLayer(layers, "Shine", "nail/shine");

    // Half the nail's size from its centre is the upper right corner: (30, 40) for a nail of 60 x
    // 80. The effect hangs on the root and not on the Container, so hiding the layers does not
    // hide it.
    Engine::Image* vfx = AddImage(root, "FinishVFX", "fx/twinkle-1", kCentre, kFinishVFXSize,
                                  {size.x * 0.5f, size.y * 0.5f});
    vfx->SetRaycastTarget(false);
    vfx->transform().SetLocalScale({0, 0, 0});
    vfx->gameObject().SetActive(false);
    item->finishVFXTrans = &vfx->transform();
    return item;
}

// The first skin's picture: where its nails sit and how large they are.
std::string LayoutPicture(EDesignType design) {
    const std::vector<HandBGInfor> skins =
        design == EDesignType::ToeNail ? SpriteFactorySO::FootBG() : SpriteFactorySO::HandBG();
    // An empty skin list gives an empty name; the caller copes with a picture that is not found.
    return skins.empty() ? std::string() : skins.front().MainName();
}

}  // namespace

StepNailUI* BuildStepNailOverview(Engine::Transform& parent, EDesignType design,
                                  Engine::Ref<UIMascotSeam> mascot) {
    const bool foot = design == EDesignType::ToeNail;
    Engine::RectTransform& root = AddStretched(parent, foot ? "FootOverview" : "HandOverview");
    auto* overview = root.gameObject().AddComponent<StepNailUI>();
    overview->designType = design;
    overview->uiMascot = mascot;

    const std::string pictureName = LayoutPicture(design);
    const Engine::SpritePtr picture = Engine::SpriteLibrary::Find(pictureName);
    // If the picture is missing, 100 stands in for its pixels per unit and the container gets no
    // size.
    const float ppu = picture ? picture->PixelsPerUnit() : 100;
    // Leads from world units to canvas units. At 100 pixels per unit and a picture scale of 0.5,
    // for example, it is 50, and a picture 8 units wide becomes 400.
    const float toCanvas = ppu * kOverviewPictureScale;
    const Engine::Vector2 pictureSize = picture ? picture->Size() * toCanvas : Engine::Vector2{};

    Engine::RectTransform& container = AddRect(root, "Container", kCentre, pictureSize, {0, 0});
    overview->container = &container;
    overview->rootAnchor = {0, 0};
    Engine::Image* skin = AddImage(container, "Skin", {}, kCentre, {0, 0}, {0, 0});
    skin->rectTransform().StretchToParent();
    skin->SetSprite(picture);
    skin->SetRaycastTarget(false);
    overview->bg = skin;

    const auto anchors = Engine::SpriteLibrary::Anchors(pictureName);
    const nlohmann::json nailSizes =
        Engine::SpriteLibrary::Meta(pictureName).value("nailSize", nlohmann::json::object());
    const auto& clamps = foot ? GameConfigSO::FootUIWorldClamp() : GameConfigSO::HandUIWorldClamp();
    // An item is added for every index, even where the metadata lacks the nail, so
    // stepNailItems[i] keeps the id i.
    for (int i = 0; i < GameConfigSO::kNailCount; ++i) {
        const std::string key = "nail" + std::to_string(i);
        const auto anchor = anchors.find(key);
        const Engine::SpriteLibrary::Anchor place =
            anchor != anchors.end() ? anchor->second : Engine::SpriteLibrary::Anchor{};
        Engine::Vector2 size{0, 0};
        // These sizes are in picture pixels already, so they take just the picture scale, while
        // anchor positions take toCanvas. The contains test must come first, because reading a
        // missing key of a const json object is undefined. A missing or malformed entry leaves the
        // size at zero.
        if (nailSizes.contains(key) && nailSizes[key].size() == 2)
            size = Engine::Vector2{nailSizes[key][0].get<float>(), nailSizes[key][1].get<float>()} *
                   kOverviewPictureScale;
        // The decals' width comes from the config's clamp for this nail; past the end of that list
        // the nail's own width serves.
        const float nailWidth = i < static_cast<int>(clamps.size())
                                    ? clamps[static_cast<std::size_t>(i)].UIClamp().x
                                    : size.x;
        overview->stepNailItems.emplace_back(
            BuildNail(container, i, place.position * toCanvas, place.rotation, size, nailWidth));
    }
    return overview;
}

ButtonStepGuide* BuildStepGuide(Engine::Canvas& canvas, Engine::Ref<UIMascotSeam> mascot) {
    // A point of zero size in the corner, which uiMove slides sideways as a whole between 0 and
    // -700. The panel's own scaling acts on a child, so the two motions do not fight over one
    // transform.
    Engine::RectTransform& self =
        AddRect(canvas.transform(), "StepGuide", kTopLeft, {0, 0}, {0, 0});
    auto* guide = self.gameObject().AddComponent<ButtonStepGuide>();
    guide->self = &self;
    guide->uiMove = &AddHorizontalSlide(self, 0, kGuideSlideOutX);

    Engine::Button* panelButton = AddButton(self, "Panel", "ui/panel/soft", kTopLeft,
                                            kStepGuideSize, ButtonStepGuide::kOutPosition);
    auto* panelImage = panelButton->gameObject().GetComponent<Engine::Image>();
    panelImage->SetType(Engine::Image::Type::Sliced);
    Engine::RectTransform& panel = panelImage->rectTransform();
    // With the top left corner as pivot, the panel grows to the right and down while that corner
    // stays put. The position is set again afterwards, so that kOutPosition is where this corner
    // lies.
    panel.SetPivot({0, 1});
    panel.SetAnchoredPosition(ButtonStepGuide::kOutPosition);
    panel.SetLocalScale({kStepGuideOutScale, kStepGuideOutScale, 1});
    guide->container = &panel;
    auto* scale = panel.gameObject().AddComponent<UIScale>();
    scale->container = &panel;
    // The same scale the panel was just given, so the tween begins without a jump.
    scale->startValue = {kStepGuideOutScale, kStepGuideOutScale, 1};
    scale->finalValue = {1, 1, 1};
    scale->tweenTime = ButtonStepGuide::kMoveSeconds;
    guide->uiScale = scale;
    panelButton->onClick.Subscribe([guide = Engine::Ref<ButtonStepGuide>(guide)] {
        if (guide) guide->ShowForAWhile();
    });

    // 40 units less than the panel in both directions and centred, which leaves 20 on each side.
    Engine::RectTransform& view =
        AddRect(panel, "View", kCentre,
                kStepGuideSize - Engine::Vector2{kPanelPadding, kPanelPadding}, {0, 0});
    view.gameObject().AddComponent<Engine::RectMask2D>();
    guide->hand = BuildStepNailOverview(view, EDesignType::Nail, mascot);
    guide->foot = BuildStepNailOverview(view, EDesignType::ToeNail, mascot);
    // Both overviews fill the same view, so one has to be off; the hand is the one that starts
    // visible.
    guide->foot->gameObject().SetActive(false);
    return guide;
}

}  // namespace Game
