/*
 * Builds the home scene in code as a tree of objects joined by plain pointers and callbacks.
 * BuildHomeScene makes the camera, the row of maps and the scroller first, then hangs the level
 * panel, the design buttons and the mascot under the centre map, and last adds the input, the
 * driver and the screen interface. World objects ride with their map, while the panel's title and
 * timer live on a canvas and follow anchor objects in the world. Builders return the component
 * that later ones need, so the order of the calls matters. Press handlers keep an Engine::Ref to
 * their target and test it before each call.
 */
#include "game/scenes/home/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/gesture/CameraDrag.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/BackKey.h"
#include "framework/popups/PopupHelper.h"
#include "framework/popups/PopupRootSetter.h"
#include "game/data/AuthoredContent.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/home/CameraResolution.h"
#include "game/home/CanvasBehaviour.h"
#include "game/home/CenterButton.h"
#include "game/home/DesignButton.h"
#include "game/home/HomeGameManager.h"
#include "game/home/HomeInputManager.h"
#include "game/home/HomeLevel.h"
#include "game/home/HomeMascot.h"
#include "game/home/HomeUI.h"
#include "game/home/MapAnchoredUI.h"
#include "game/home/MapsManager.h"
#include "game/popups/PopupMascotTemplate.h"
#include "game/popups/PopupMessageTemplates.h"
#include "game/popups/PopupSettingTemplate.h"
#include "game/scenes/home/HomeLayout.h"
#include "game/scenes/home/HomeMapBuilder.h"
#include "game/scenes/home/HomeRewardBuilder.h"
#include "game/scenes/home/HomeTutorial.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/MascotTemplate.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;
using namespace HomeLayout;
namespace UI = IngameUILayout;

constexpr Engine::Color kSky{0.96f, 0.9f, 1.0f, 1};
constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};
// In the panel's own units (its picture is 7.2 x 4.6).
constexpr float kNailSpacing = 0.92f;
// The spacing of 0.92 less this width leaves a gap of 0.30 between nails. Five of them span 4 *
// 0.92 + 0.62 = 4.30 units.
constexpr float kNailWidth = 0.62f;
// Centred here, the row runs from -3.20 to 1.10 on a panel that reaches from -3.6 to 3.6, which
// leaves the right side to the gift at 2.35. Widening the nails or their spacing eats into that
// room.
constexpr Vector3 kNailsAt{-1.05f, -0.05f, 0};
constexpr Vector3 kGiftAt{2.35f, -1.35f, 0};
constexpr float kGiftScale = 0.48f;
// Also the touch area of the whole panel, so it has to change together with the picture.
constexpr Vector2 kPanelArt{7.2f, 4.6f};
// The panel swells a little while its level can be played, its gift more while it waits.
constexpr float kPanelPulse = 1.04f;
constexpr float kGiftPulse = 1.15f;

// The scale goes to x and y alone and z stays 1. It is a local scale, so whatever is hung below
// the child is measured in the child's own units.
GameObject* Child(Engine::Transform& parent, const std::string& name, Vector3 at, float scale = 1) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({scale, scale, 1});
    return go;
}

SpriteRenderer* AddSprite(Engine::Transform& parent, const std::string& name,
                          std::string_view picture, Vector3 at, float scale, int order) {
    auto* renderer = Child(parent, name, at, scale)->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Engine::SpriteLibrary::Find(picture));
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::Camera* BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetBackgroundColor(kSky);
    go->AddComponent<CameraResolution>()->m_Camera = camera;
    return camera;
}

// Puts the drag and the scroller on the camera's own object. The scroller takes the map transforms
// in the order of the given list, so that list must already be in row order.
ScrollManager* BuildScroller(Engine::Camera& camera, const std::vector<MapUI*>& maps) {
    auto* drag = camera.gameObject().AddComponent<Engine::CameraDrag>();
    drag->SetCamera(&camera);
    // Accepts a press only where no interface element lies under the pointer. Without this,
    // pressing the settings or centre button could also start dragging the map.
    drag->SetPressFilter(
        [](Vector2 at) { return !Engine::EventSystem::Current().IsPointerOverUI(at); });
    // The map moves once the home screen has started it.
    drag->SetEnabled(false);
    auto* scroller = camera.gameObject().AddComponent<ScrollManager>();
    scroller->moveScript = drag;
    for (MapUI* map : maps) scroller->listTranPoints.emplace_back(&map->transform());
    return scroller;
}

// Adds one picture layer of a nail. The width comes from the nail object's scale and only the
// height is stretched here: a nail 0.62 wide with an aspect of 1.4 is 0.868 high. A null material
// is skipped and leaves the renderer as it was created.
Engine::MeshRenderer* AddLayer(Engine::Transform& nail, const std::string& name, float aspect,
                               Engine::MaterialPtr material, int order) {
    GameObject* go = Child(nail, name, {0, 0, 0});
    go->transform().SetLocalScale({1, aspect, 1});
    auto* mesh = go->AddComponent<Engine::MeshRenderer>();
    if (material) mesh->SetSharedMaterial(std::move(material));
    mesh->SetSortingOrder(order);
    return mesh;
}

// Makes a new maskable material on every call, so no two layers share one. When the picture isn't
// found the material is still returned, just without a texture.
Engine::MaterialPtr PictureMaterial(std::string_view picture) {
    auto material = Engine::Material::Create(Engine::ShaderName::kMaskable);
    if (const Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(picture))
        material->SetMainTexture(sprite->texture());
    return material;
}

// Gives the caller a material of its own, so that changing the colour or pattern of one nail
// leaves the source material and the other nails alone. A null source yields an empty maskable
// material in place of a crash on the dereference.
Engine::MaterialPtr CopyOf(const Engine::MaterialPtr& material) {
    return material ? Engine::Material::Copy(*material)
                    : Engine::Material::Create(Engine::ShaderName::kMaskable);
}

// Builds one row of five preview nails, for a hand or a foot. Both rows are placed at the same
// spot on the panel, and each gets its own UINail, which lists its nails from left to right.
UINail* BuildPreview(Engine::Transform& panel, EDesignType design) {
    GameObject* go =
        Child(panel, design == EDesignType::ToeNail ? "ToeNailUI" : "NailUI", kNailsAt);
    auto* preview = go->AddComponent<UINail>();
    const auto& shapes = design == EDesignType::ToeNail ? GameConfigSO::FootShapeRootScale()
                                                        : GameConfigSO::HandShapeRootScale();
    for (int i = 0; i < 5; ++i) {
        // The shape table may hold fewer than five entries; the nails beyond its end take a root
        // of 1 by 1.4.
        const Vector2 root = i < static_cast<int>(shapes.size())
                                 ? shapes[static_cast<std::size_t>(i)]
                                 : Vector2{1, 1.4f};
        // Only the proportion of the root is used, not its size: {0.5, 0.8} and {1, 1.6} both give
        // 1.6. A zero width would divide by zero, so it falls back to 1.4.
        const float aspect = root.x != 0 ? root.y / root.x : 1.4f;
        // Subtracting 2 centres the row on its parent: nails 0 to 4 stand at -1.84, -0.92, 0, 0.92
        // and 1.84.
        GameObject* nail = Child(go->transform(), "Nail" + std::to_string(i),
                                 {(static_cast<float>(i) - 2) * kNailSpacing, 0, 0}, kNailWidth);
        auto* item = nail->AddComponent<UINailItem>();
        Engine::Transform& t = nail->transform();
        // Each nail owns a block of eight sorting orders and uses seven. Nail 0 takes 2 to 8 above
        // kPanelOrder, nail 1 takes 10 to 16 and nail 4 ends at 40. An eighth layer still fits; a
        // ninth would run into the next nail's block.
        int order = kPanelOrder + 2 + i * 8;
        // The order of these statements is the drawing order, since each takes the next number:
        // shape, polish, pattern, sticker, icon, shadow, shine. Moving a line moves its layer, and
        // the shadow and shine have to stay last to lie over the paint.
        item->shapeMesh = AddLayer(t, "Shape", aspect, PictureMaterial("nail/shape"), order++);
        item->paintMesh =
            AddLayer(t, "Polish", aspect, CopyOf(SpriteFactorySO::PaintableMaterial()), order++);
        item->patternMesh =
            AddLayer(t, "Pattern", aspect, CopyOf(SpriteFactorySO::PatternMaterial()), order++);
        item->stickerRenderer = AddSprite(t, "Sticker", "", {0, 0, 0}, 1, order++);
        item->iconRenderer = AddSprite(t, "Icon", "", {0, 0, 0}, 1, order++);
        item->shadownMesh = AddLayer(t, "Shadow", aspect, PictureMaterial("nail/shadow"), order++);
        item->shinigMesh = AddLayer(t, "Shine", aspect, PictureMaterial("nail/shine"), order++);
        GameObject* mask = Child(t, "Mask", {0, 0, 0});
        mask->transform().SetLocalScale({1, aspect * 0.5f, 1});
        item->mask = mask->AddComponent<Engine::SpriteMask>();
        preview->listUINailItem.emplace_back(item);
    }
    return preview;
}

// The pulse works on the object it is added to, so two pulses can run at once only on different
// objects. On the panel one goes to the container and one to the gift inside it.
AutoScale* AddPulse(GameObject& go, float scale) {
    auto* pulse = go.AddComponent<AutoScale>();
    pulse->trans = &go.transform();
    pulse->scaleTo = {scale, scale};
    return pulse;
}

// A world button on `go`, which carries its layout scale; what swells when it is pressed
// is `art`, a child resting at scale 1.
GButton* AddWorldButton(GameObject& go, Vector2 size, GameObject& art) {
    go.AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    auto* button = go.AddComponent<GButton>();
    button->target = &art.transform();
    return button;
}

// Twinkles about a design button, a short burst each time the button shows them.
Engine::ParticleSystem* AddSparkles(Engine::Transform& button) {
    GameObject* go = Child(button, "VFX", {0.9f, 1.2f, 0});
    auto* sparkles = go->AddComponent<Engine::ParticleSystem>();
    sparkles->SetSprite(Engine::SpriteLibrary::Find("fx/twinkle-1"));
    sparkles->SetSortingOrder(kPanelOrder + 2);
    Engine::ParticleSettings& s = sparkles->settings();
    // Nothing may play by itself here: the object also starts inactive, and the twinkles wait
    // until the button switches them on.
    s.playOnAwake = false;
    s.duration = 1.2f;
    s.rateOverTime = 0;
    // With a steady rate of 0 these bursts are the only source: 4 twinkles at the start and 3 more
    // after 0.6 seconds, 7 in one run. A twinkle of the second burst can live 1.4 seconds, so the
    // last may fade 2.0 seconds after the start, beyond the 1.2 second duration.
    s.bursts = {{0, 4}, {0.6f, 3}};
    s.spreadDegrees = 360;
    s.startLifetime = {0.8f, 1.4f};
    s.startSpeed = {0.6f, 1.4f};
    s.startSize = {0.35f, 0.7f};
    s.sizeAtDeath = 0.2f;
    s.colorAtDeath = {1, 1, 1, 0};
    go->SetActive(false);
    return sparkles;
}

// The interface over the map that moves with the level panel: its title, counter and
// skip button.
struct PanelOverlay {
    Engine::Text* title = nullptr;
    LevelTimer* timer = nullptr;
};

// Adds a rect to the canvas and ties it to a world object through a MapAnchoredUI. The rect's own
// position is left at zero, because the place comes from the target as seen by the given camera.
Engine::RectTransform& FollowOnMap(Engine::RectTransform& parent, const std::string& name,
                                   Vector2 size, Engine::Transform& target,
                                   Engine::Camera& camera) {
    Engine::RectTransform& rect = UI::AddRect(parent, name, UI::kCentre, size, {0, 0});
    auto* follow = rect.gameObject().AddComponent<MapAnchoredUI>();
    follow->target = &target;
    follow->cam = &camera;
    return rect;
}

// Builds the text and the skip button on a canvas of their own. The two anchors are children of
// the pressed art, not of the container inside it, so they follow the press swell but stay put
// while the container pulses.
PanelOverlay BuildPanelOverlay(Engine::Camera& camera, Engine::Transform& panel) {
    Engine::Canvas* canvas = UI::AddCanvas("CanvasMap", kMapUICanvasOrder);
    canvas->gameObject().AddComponent<CanvasBehaviour>();
    Engine::RectTransform& root = UI::AddStretched(canvas->rectTransform(), "Overlay");
    PanelOverlay overlay;
    GameObject* titleAt = Child(panel, "TitleAnchor", {0, 1.62f, 0});
    Engine::RectTransform& title =
        FollowOnMap(root, "Title", {600, 110}, titleAt->transform(), camera);
    overlay.title = UI::AddLabel(title, "Text", "", UI::kCentre, {600, 110}, {0, 0}, 70, kInk);

    GameObject* timerAt = Child(panel, "TimerAnchor", {-0.6f, -1.72f, 0});
    Engine::RectTransform& timerRoot =
        FollowOnMap(root, "LevelTimer", {520, 130}, timerAt->transform(), camera);
    auto* timer = timerRoot.gameObject().AddComponent<LevelTimer>();
    // Inside the 520 wide root the counter covers x from -235 to 95 and the skip button from 105
    // to 255, which leaves 10 between them. Resizing either means moving the other.
    Engine::Image* box =
        UI::AddImage(timerRoot, "Counter", "home/timer", UI::kCentre, {330, 104}, {-70, 0});
    box->SetType(Engine::Image::Type::Sliced);
    // The container is the counter box alone. The skip button is its sibling, so switching the box
    // off doesn't take the button with it.
    timer->container = &box->gameObject();
    timer->txtTime = UI::AddLabel(box->rectTransform(), "Time", "00:00:00", UI::kCentre, {300, 90},
                                  {0, 0}, 56, Engine::Color::White());
    Engine::Button* skip = UI::AddButton(timerRoot, "SkipButton", "home/skip-button", UI::kCentre,
                                         {150, 158}, {180, 0});
    timer->skipButton = &skip->transform();
    timer->touchArea = skip;
    Engine::Ref<LevelTimer> target(timer);
    skip->onClick.Subscribe([target] {
        if (target) target->OnClick();
    });
    overlay.timer = timer;
    return overlay;
}

// The panel is nested in three levels, each with one job: the root holds the layout scale and the
// touch area, Press swells under a finger, and Container pulses and can give way to Full. Putting
// two of these on one object would have them fight over the same scale.
HomeLevel* BuildLevelPanel(MapUI& centre, Engine::Camera& camera) {
    GameObject* go = Child(centre.transform(), "HomeLevel", kPanelAt, kPanelScale);
    auto* level = go->AddComponent<HomeLevel>();
    level->allLevel = LevelDataSO::Main();
    GameObject* pressed = Child(go->transform(), "Press", {0, 0, 0});
    Engine::Transform& panel = pressed->transform();

    GameObject* content = Child(panel, "Container", {0, 0, 0});
    AddSprite(content->transform(), "Panel", "home/level-panel", {0, 0, 0}, 1, kPanelOrder);
    level->container = content;
    level->nailUI = BuildPreview(content->transform(), EDesignType::Nail);
    level->toeNailUI = BuildPreview(content->transform(), EDesignType::ToeNail);
    // Orders 50 to 52 stack the glow, the rays and the gift in that sequence, all above the nails,
    // whose layers end at 40.
    SpriteRenderer* glow = AddSprite(content->transform(), "Glow", "fx/soft-glow",
                                     kGiftAt + Vector3{0, 0.7f, 0}, 1.1f, kPanelOrder + 50);
    glow->SetColor({1, 1, 1, 0.4f});
    level->autoFade = glow;
    level->autoRotate = &AddSprite(content->transform(), "Rays", "fx/rays",
                                   kGiftAt + Vector3{0, 0.7f, 0}, 0.5f, kPanelOrder + 51)
                             ->transform();
    Engine::PuppetAnimation* gift =
        AddPuppet(content->transform(), "Gift", kGiftBoxPuppetPath, kGiftScale);
    gift->transform().SetLocalPosition(kGiftAt);
    gift->Initialize(true);
    gift->gameObject().GetComponent<Engine::SortingGroup>()->SetSortingOrder(kPanelOrder + 52);
    level->skeletonGift = gift;
    auto* drop = gift->gameObject().AddComponent<GiftAnim>();
    drop->skeletonAnimation = gift;
    level->giftDrop = drop;
    level->autoScaleLevel = AddPulse(*content, kPanelPulse);
    level->autoScaleFree = AddPulse(gift->gameObject(), kGiftPulse);

    GameObject* full = Child(panel, "Full", {0, 0, 0});
    AddSprite(full->transform(), "Panel", "home/level-full", {0, 0, 0}, 1, kPanelOrder);
    // The full board covers the same spot as the container at the same sorting order, so it starts
    // hidden and the two are meant as alternatives.
    full->SetActive(false);
    level->full = full;

    // The collider sits on the root and the swell goes to the Press child, so the touch area keeps
    // its size while the picture grows.
    GButton* press = AddWorldButton(*go, kPanelArt, *pressed);
    press->scaleTo = {1.04f, 1.04f};
    Engine::Ref<HomeLevel> target(level);
    press->onClick = [target] {
        if (target) target->PlayLevelMode();
    };
    level->btnSelf = press;

    const PanelOverlay overlay = BuildPanelOverlay(camera, panel);
    level->txtLevel = overlay.title;
    level->levelTimer = overlay.timer;
    return level;
}

// Builds the row of three buttons and wires them: the level button starts the same level mode as a
// press on the panel, the other two go through the DesignButton itself.
DesignButton* BuildDesignButtons(MapUI& centre, HomeLevel& level) {
    GameObject* go = Child(centre.transform(), "DesignButton", {0, kDesignButtonsY, 0});
    auto* design = go->AddComponent<DesignButton>();
    // The three sparkle one after the other.
    const auto button = [&](const std::string& name, std::string_view picture, float x,
                            float sparkleDelay) {
        // The layout scale stays on the outer object and the picture rests at 1 on the inner one,
        // as AddWorldButton requires. The touch size of 3.2 by 3.4 is therefore in unscaled units
        // and shrinks or grows with kDesignButtonScale.
        GameObject* b = Child(go->transform(), name, {x, 0, 0}, kDesignButtonScale);
        GameObject* art = Child(b->transform(), "Art", {0, 0, 0});
        auto* sprite = art->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Engine::SpriteLibrary::Find(picture));
        sprite->SetSortingOrder(kPanelOrder);
        GButton* g = AddWorldButton(*b, {3.2f, 3.4f}, *art);
        g->vfx = AddSparkles(art->transform());
        g->delayVFXTime = sparkleDelay;
        return g;
    };
    design->levelButton = button("ButtonLevel", "home/design-level", -kDesignButtonsGap, 0);
    design->freeButton = button("ButtonFreeDesign", "home/design-free-design", 0, 1);
    design->collectionButton =
        button("ButtonCollection", "home/design-collection", kDesignButtonsGap, 2);
    // The gift hangs from the button's root, not from its art, so it doesn't swell with a press.
    // Its order lies one above the picture and one below the twinkles.
    design->gift = &AddSprite(design->levelButton->transform(), "Gift", "ui/icon/gift",
                              {1.15f, 1.25f, 0}, 0.9f, kPanelOrder + 1)
                        ->transform();
    Engine::Ref<HomeLevel> panel(&level);
    Engine::Ref<DesignButton> self(design);
    design->levelButton->onClick = [panel] {
        if (panel) panel->PlayLevelMode();
    };
    // The template is fetched once, while the scene is built, and kept in the handler; later
    // clicks reuse it.
    design->freeButton->onClick = [self, popup = PopupFreeDesignTemplate()] {
        if (self) self->PlayFreeMode(popup);
    };
    design->collectionButton->onClick = [self] {
        if (self) self->OpenCollectionPopup();
    };
    return design;
}

// The mascot on the centre map, below the design buttons, with its own button beside
// it that opens the mascot choice; both come and go together.
HomeMascot* BuildHomeMascot(MapUI& centre) {
    // This object is the mascot's container. The puppet, the touch area and the choice button all
    // hang on it, which is what lets them appear and vanish as one.
    GameObject* go = Child(centre.transform(), "HomeMascot", kMascotAt);
    Engine::PuppetAnimation* puppet =
        AddPuppet(go->transform(), "Puppet", kMascotPuppetPath, kMascotScale);
    puppet->transform().SetLocalPosition(kMascotFeetAt);
    puppet->gameObject().AddComponent<Engine::SortingGroup>()->SetSortingOrder(kPanelOrder);
    Engine::BoxCollider2D* body = go->AddComponent<Engine::BoxCollider2D>();
    body->SetSize(kMascotTouchSize);
    auto* mascot = go->AddComponent<HomeMascot>();
    mascot->skeletonAnimation = puppet;
    mascot->container = &go->transform();

    // The button swells from and settles back to scale 1; its picture carries the size.
    GameObject* badge = Child(go->transform(), "ButtonMascot", kMascotButtonAt);
    AddSprite(badge->transform(), "Picture", "ui/button/mascot", {0, 0, 0}, kMascotButtonScale,
              kPanelOrder + 1);
    // Here the badge is its own swelling art and rests at scale 1, so the picture's scale doesn't
    // reach the collider. The size has to be multiplied by hand to match what is drawn.
    GButton* choose = AddWorldButton(*badge, kMascotButtonSize * kMascotButtonScale, *badge);
    choose->scaleTo = {1.1f, 1.1f};
    choose->onClick = [] {
        if (const Engine::Template* popup = Engine::TemplateLibrary::Find(kPopupMascotTemplateName))
            LFramework::PopupHelper::Create(*popup);
    };
    return mascot;
}

// The player's progress and settings are written when the game quits.
void QuitIfYes(bool yes) {
    if (yes) Engine::World::Current().Quit();
}

void BuildInterface(HomeGameManager& driver) {
    Engine::Canvas* canvas = UI::AddCanvas("CanvasHome", kHomeUICanvasOrder);
    canvas->gameObject().AddComponent<CanvasBehaviour>();
    auto* home = canvas->gameObject().AddComponent<HomeUI>();
    home->canvas = canvas;

    Engine::Button* settings =
        UI::AddButton(canvas->rectTransform(), "ButtonSetting", "ui/button/settings", UI::kTopRight,
                      {150, 158}, {-110, -120});
    // The first number repeats the button's resting x from the call above, so the two must change
    // together. The second lies beyond the right edge to which the button is anchored.
    home->uiTweens.emplace_back(
        &UI::AddHorizontalSlide(UI::RectOf(settings->gameObject()), -110, 200));
    settings->onClick.Subscribe([] {
        if (const Engine::Template* popup =
                Engine::TemplateLibrary::Find(kPopupSettingTemplateName))
            LFramework::PopupHelper::Create(*popup);
    });

    // The centre button rests on the banner, in the middle of the bottom edge.
    constexpr Vector2 kCentreButtonSize{150, 158};
    // The y is that of the button's middle, hence the half height: its lower edge ends up
    // kControlGap above the banner.
    constexpr float kCentreButtonY = UI::kBannerHeight + UI::kControlGap + kCentreButtonSize.y / 2;
    Engine::Button* centre =
        UI::AddButton(canvas->rectTransform(), "ButtonCenter", "home/center-button", UI::kBottom,
                      kCentreButtonSize, {0, kCentreButtonY});
    auto* centreButton = centre->gameObject().AddComponent<CenterButton>();
    // This slide is handed to the CenterButton and not added to the HomeUI list, so the button can
    // come and go apart from the rest of the interface.
    centreButton->uiTween =
        &UI::AddVerticalSlide(UI::RectOf(centre->gameObject()), kCentreButtonY, -200);
    Engine::Ref<HomeGameManager> target(&driver);
    centre->onClick.Subscribe([target] {
        if (target) target->ScrollToCenter();
    });

    // With no dialog open, the back key asks whether to leave the game.
    canvas->gameObject().AddComponent<LFramework::BackKey>()->otherwise = [] {
        const Engine::Template* confirm = Engine::TemplateLibrary::Find(kPopupConfirmTemplateName);
        // Without the confirm template no question can be asked, and the back key then does
        // nothing instead of quitting at once.
        if (!confirm) return;
        LFramework::PopupHelper::CreateConfirm(*confirm, "Leave Glamoria?",
                                               "Your designs and progress are kept.",
                                               LFramework::Callback<bool>(&QuitIfYes));
    };

    // The dialogs get a canvas with its own sorting order, apart from the buttons. The stretched
    // child is the root under which they open.
    Engine::Canvas* popups = UI::AddCanvas("CanvasPopup", kPopupCanvasOrder);
    UI::AddStretched(popups->rectTransform(), "Popups")
        .gameObject()
        .AddComponent<LFramework::PopupRootSetter>();
}

}  // namespace

// Each step uses pointers made by an earlier one: the scroller needs the maps, the design buttons
// need the level panel, the hint needs both and the scroller's drag, and the interface needs the
// driver.
void BuildHomeScene(Engine::Scene&) {
    Engine::Camera* camera = BuildCamera();
    GameObject* root = GameObject::Create("Maps");
    const std::vector<MapUI*> maps = BuildHomeMaps(root->transform());
    auto* mapsManager = root->AddComponent<MapsManager>();
    for (MapUI* map : maps) {
        mapsManager->mapUIList.emplace_back(map);
        // Every map is given the camera here, since the maps are built without being passed one.
        map->view = camera;
    }
    ScrollManager* scroller = BuildScroller(*camera, maps);

    // The lookup is checked: a row too short to hold kCenterMap throws here instead of giving a
    // bad reference to all the builders below.
    MapUI& centre = *maps.at(kCenterMap);
    HomeLevel* level = BuildLevelPanel(centre, *camera);
    BuildHomeReward(*camera, *scroller, *mapsManager);
    DesignButton* design = BuildDesignButtons(centre, *level);
    ClubDeasignHand* hint = BuildClubDeasignHand(*design, *level, *camera, *scroller->moveScript);
    HomeMascot* mascot = BuildHomeMascot(centre);
    // A new player's hint at the free-design button follows the mascot's arrival.
    mascot->clubDeasignHand = [hint = Engine::Ref<ClubDeasignHand>(hint)] {
        // The saved flag is read when the mascot calls this, not while the scene is built, so a
        // tutorial finished in between is respected.
        if (hint && !DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton)) hint->Play();
    };

    auto* input = GameObject::Create("HomeInputManager")->AddComponent<HomeInputManager>();
    input->cam = camera;
    auto* driver = GameObject::Create("HomeGameManager")->AddComponent<HomeGameManager>();
    driver->scrollManager = scroller;
    driver->homeMascot = mascot;
    BuildInterface(*driver);
}

}  // namespace Game::Scenes
