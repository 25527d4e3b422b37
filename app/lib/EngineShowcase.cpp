/*
 * Builds a fixed demonstration scene out of small helpers that create an object, give it one
 * component and return it for further setup. LoadEngineShowcase registers BuildEngineShowcase as
 * the scene's builder, which fills the six cards by index and then lays a canvas over the same
 * frame. Both halves share the card positions: the camera's objects use them as world units, and
 * CanvasPointOf turns them into canvas units for the labels. The particle system is built before
 * the canvas because the button there emits from it. Two components finish their work in Start,
 * once the objects exist: one runs the particles ahead, the other scrolls the list.
 */
#include "app/lib/EngineShowcase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Game::App {

namespace {

using namespace Engine;

// ---- layout: world units of a 1080 x 1920 frame at 100 pixels per unit ----
constexpr Vector2 kFrame{10.8f, 19.2f};
// Card middles are 3.6 apart across, so a width of 3.3 leaves a gap of 0.3; the outer cards end at
// 3.6 + 1.65 = 5.25, just inside the frame's half width of 5.4.
constexpr Vector2 kCardSize{3.3f, 3.9f};
constexpr float kCardLabelStrip = 0.6f;
// Ties the canvas to the camera's frame: 10.8 x 19.2 world units become 1080 x 1920 canvas units.
// Changing kFrame or this alone would slide the labels off their cards.
constexpr float kCanvasUnitsPerWorldUnit = 100;

// The middle of each card, left to right and top to bottom.
constexpr std::array<Vector2, 6> kCards{
    {{-3.6f, 5.45f}, {0, 5.45f}, {3.6f, 5.45f}, {-3.6f, 1.1f}, {0, 1.1f}, {3.6f, 1.1f}}};
// In the order of kCards, and the builders below pass the same indices to CardContent, so moving a
// label here means changing the index its builder uses as well.
constexpr std::array<std::string_view, 6> kCardLabels{
    "Sprites", "Nail masks", "Polish layers", "Pattern zoom", "Sprite mask", "Particles"};

// Polish colour identifiers, two decimals as the levels write them (k / 100 is band k).
constexpr float kSolidPink = 0.00f, kSolidDeepPink = 0.01f, kSolidPalePink = 0.02f;
// An identifier only has meaning together with its table: 0.01 is the deep pink in
// polish/solidColor but the sky to lilac gradient in polish/gradientColor.
constexpr float kGradientSkyLilac = 0.01f, kGradientLemonPink = 0.03f;

constexpr Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};
constexpr Color kSky{0xd6 / 255.0f, 0xef / 255.0f, 0xff / 255.0f, 1};

// Hue counts in turns, so 0 and 1 give the same colour. The channels are cosines about a third of
// a turn apart, each kept between 0.62 and 0.98, which is what keeps the colour pale: hue 0 gives
// roughly (0.98, 0.71, 0.71).
Color Pastel(float hue) {
    auto channel = [&](float offset) {
        return 0.8f + 0.18f * std::cos(6.2831853f * (hue + offset));
    };
    return {channel(0), channel(0.33f), channel(0.67f), 1};
}

// Content area of a card: below its label strip.
Vector2 CardContent(int card) {
    // The strip takes 0.6 off the top of a card, so the middle of what remains lies 0.3 lower:
    // card 0 at y 5.45 has its content centred on 5.15, with 1.65 free above and below.
    return kCards[static_cast<size_t>(card)] - Vector2(0, kCardLabelStrip * 0.5f);
}

// The canvas point (1080 x 1920 reference units, origin lower left) over a world point.
Vector2 CanvasPointOf(Vector2 world) {
    // Adding half the frame moves the origin from the middle of the screen to its lower left
    // corner: (-3.6, 7.04) becomes (1.8, 16.64) and then (180, 1664).
    return (world + kFrame * 0.5f) * kCanvasUnitsPerWorldUnit;
}

// Materials take textures while the library hands out sprites, so this bridges the two. A name the
// library does not find gives a null texture rather than a dereferenced null sprite.
TexturePtr TextureOf(std::string_view picture) {
    const SpritePtr sprite = SpriteLibrary::Find(picture);
    return sprite ? sprite->texture() : nullptr;
}

// ---- the camera's part ----

GameObject* Place(std::string name, Transform* parent, Vector2 position, float degrees = 0,
                  float scale = 1) {
    // The position is local to the parent, or to the world when the parent is null, and z is set
    // to 0; the camera has to be moved back afterwards for that reason.
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform().SetLocalPosition({position.x, position.y, 0});
    go->transform().SetLocalEulerAngles({0, 0, degrees});
    go->transform().SetLocalScale({scale, scale, 1});
    return go;
}

// Returns the renderer so that a caller can add the one setting it needs, such as a flip, a mask
// interaction or a sliced size.
SpriteRenderer* AddSprite(GameObject& go, std::string_view picture, int order,
                          Color color = Color::White()) {
    auto* renderer = go.AddComponent<SpriteRenderer>();
    renderer->SetSprite(SpriteLibrary::Find(picture));
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    return renderer;
}

// A nail-layer material: a picture coloured by a colour-table row, clipped to a nail mask.
MaterialPtr NailLayer(std::string_view shader, std::string_view picture, std::string_view table,
                      float colorID, std::string_view mask) {
    // The picture, the colour table and the mask are separate textures, so one grey or patterned
    // picture can serve several colours and nail shapes. The mask here must be the same for all
    // layers of a nail, or their outlines will not line up.
    MaterialPtr material = Material::Create(shader, std::string(picture));
    material->SetMainTexture(TextureOf(picture));
    material->SetTexture(kColorTex, TextureOf(table));
    material->SetFloat(kColorID, colorID);
    material->SetTexture(kMaskTex, TextureOf(mask));
    return material;
}

// A nail-sized quad (the masks are 1 x 2) drawing its materials in order.
MeshRenderer* NailQuad(std::string name, Vector2 position, float scale,
                       std::vector<MaterialPtr> layers) {
    GameObject* go = Place(std::move(name), nullptr, position);
    // Place can only scale evenly, so its scale is replaced here by one twice as tall as it is
    // wide, matching the masks: 1.15 gives a nail of 1.15 x 2.3 units.
    go->transform().SetLocalScale({scale, 2 * scale, 1});
    auto* quad = go->AddComponent<MeshRenderer>();
    quad->SetSharedMaterials(std::move(layers));
    return quad;
}

// The marker texture of a French tip painted across the top of the nail: its alpha is the
// polish, its colour the marker red the fill check counts.
TexturePtr FrenchTipMarker() {
    constexpr int kWidth = 64, kHeight = 128;
    auto marker = Texture::Create(kWidth, kHeight, "showcase/french-tip");
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Half a texel is added so that u and v are taken at texel centres, which makes the
            // curve symmetrical about the middle of the nail.
            const float u = (static_cast<float>(x) + 0.5f) / kWidth;
            const float v = (static_cast<float>(y) + 0.5f) / kHeight;
            // The bracket runs from about -1 to 1 across the width, so its square is 0 in the
            // middle and nearly 1 at the sides: the edge lies at 0.6 of the height in the middle
            // and climbs to about 0.72 at the sides.
            const float edge = 0.6f + 0.12f * (2 * u - 1) * (2 * u - 1);  // the smile line
            // Multiplying by half the height spreads the change from 0 to 1 over 1/64 of the nail,
            // which is two texel rows, so the line is softened instead of stepped.
            const float coverage = std::clamp((v - edge) * kHeight * 0.5f, 0.0f, 1.0f);
            marker->SetPixel(x, y, {1, 0, 0, coverage});
        }
    }
    return marker;
}

// Runs a particle system ahead before the first frame, so a still frame shows it flowing.
class ParticlePrewarm : public Component {
public:
    float seconds = 2;

protected:
    void Start() override {
        constexpr float kStep = 1.0f / 30;
        if (auto* particles = GetComponent<ParticleSystem>()) {
            // Two seconds are run in about sixty short steps instead of one long one, so that
            // particles are emitted and moved along the way as they would be in ordinary frames.
            for (float t = 0; t < seconds; t += kStep) particles->Simulate(kStep);
        }
        // The work is needed once, so the component removes itself and leaves the particle system
        // running.
        Destroy(this);
    }
};

void BuildBackdrop() {
    auto* camera = Place("Main Camera", nullptr, {0, 0})->AddComponent<Camera>();
    camera->SetMain(true);
    // The orthographic size is half the visible height: 9.6 shows the full 19.2 units of the
    // frame.
    camera->SetOrthographicSize(kFrame.y * 0.5f);
    camera->SetBackgroundColor(kSky);
    // Place left the camera at z 0, the same plane as the sprites; moving it back puts them in
    // front of it.
    camera->transform().SetLocalPosition({0, 0, -10});

    // Sorting orders stack the scene: the background at -100, the card panels at -50, and card
    // contents from 0 upwards. New content needs an order above -50 to show on its card.
    AddSprite(*Place("Background", nullptr, {0, 0}), "bg/ingame/lavender", -100);
    for (int card = 0; card < static_cast<int>(kCards.size()); ++card) {
        SpriteRenderer* panel =
            AddSprite(*Place("Card", nullptr, kCards[static_cast<size_t>(card)]), "ui/panel/soft",
                      -50, {1, 1, 1, 0.92f});
        // Sliced drawing lets the panel take the card's size without stretching its corners, so
        // the size is set on the renderer and the object's scale stays 1.
        panel->SetDrawMode(SpriteDrawMode::Sliced);
        panel->SetSize(kCardSize);
    }
}

void BuildTurnedSprites() {
    const Vector2 c = CardContent(0);
    struct Turned {
        std::string_view picture;
        Vector2 offset;
        float degrees, scale;
        bool flip;
    };
    // Each row differs in angle and size, and the butterfly alone is flipped, so turning, scaling
    // and mirroring can be told apart in one picture. Offsets are from the middle of the card's
    // content.
    for (const Turned& s : {Turned{"sticker/heart-pink", {-0.72f, 0.7f}, 18, 0.95f, false},
                            Turned{"sticker/bunny", {0.78f, 0.78f}, -24, 0.7f, false},
                            Turned{"sticker/crown", {-0.6f, -0.82f}, -8, 0.6f, false},
                            Turned{"sticker/butterfly", {0.66f, -0.7f}, 32, 1.05f, true}}) {
        GameObject* go = Place(std::string(s.picture), nullptr, c + s.offset, s.degrees, s.scale);
        AddSprite(*go, s.picture, 0)->SetFlipX(s.flip);
    }
}

// Both nails use the same shader and mask and differ in picture and colour table. At 0.75 either
// side of the middle and 1.15 wide, they stand 0.35 apart and stay inside the card.
void BuildMaskedNails() {
    const Vector2 c = CardContent(1);
    NailQuad("Solid nail", c + Vector2(-0.75f, 0), 1.15f,
             {NailLayer(ShaderName::kMaskable, "polish/texture/textureSolid", "polish/solidColor",
                        kSolidPink, "nail/mask/almond")});
    NailQuad("Gradient nail", c + Vector2(0.75f, 0), 1.15f,
             {NailLayer(ShaderName::kMaskable, "polish/texture/textureGradient",
                        "polish/gradientColor", kGradientSkyLilac, "nail/mask/almond")});
}

void BuildStackedPolish() {
    constexpr std::string_view kMask = "nail/mask/coffin";
    MaterialPtr glitter = NailLayer(ShaderName::kMaskable, "polish/texture/textureGlitter",
                                    "polish/gradientColor", kGradientSkyLilac, kMask);
    MaterialPtr tip = NailLayer(ShaderName::kPaintable, "polish/texture/textureGradient",
                                "polish/gradientColor", kGradientLemonPink, kMask);
    // The order matters: NailLayer put the polish picture in the main texture, and the paintable
    // shader is given it as the polish texture instead. It has to be copied over before the
    // marker, which says where the polish has been painted, takes the main slot.
    tip->SetTexture(kPolishTex, tip->MainTexture());
    tip->SetMainTexture(FrenchTipMarker());
    // Without a colour table the shine shows as drawn.
    MaterialPtr shine = Material::Create(ShaderName::kMaskable, "nail/shine");
    shine->SetMainTexture(TextureOf("nail/shine"));
    shine->SetTexture(kMaskTex, TextureOf(kMask));
    // The list order is the drawing order: glitter at the bottom, the painted tip over it and the
    // shine on top. Putting the shine first would let the polish cover it.
    NailQuad("Stacked nail", CardContent(2), 1.35f, {glitter, tip, shine});
}

void BuildPatternZoom() {
    const Vector2 c = CardContent(3);
    constexpr std::string_view kMask = "nail/mask/squoval";
    struct Zoom {
        Vector2 offset;
        float tiles;  // pattern tiles across the nail
    };
    for (const Zoom z : {Zoom{{-0.75f, 0}, 1}, Zoom{{0.75f, 0}, 2.5f}}) {
        MaterialPtr base = NailLayer(ShaderName::kMaskable, "polish/texture/textureSolid",
                                     "polish/solidColor", kSolidPalePink, kMask);
        MaterialPtr pattern = NailLayer(ShaderName::kPattern, "pattern/hearts", "polish/solidColor",
                                        kSolidDeepPink, kMask);
        // The nail is twice as tall as it is wide, so it needs twice as many tiles upwards. With
        // 2.5 tiles across there are 5 up, and on a 1.15 x 2.3 nail each tile is 0.46 units
        // square.
        pattern->SetMainTextureScale({z.tiles, 2 * z.tiles});  // square tiles on a 1 x 2 nail
        NailQuad("Pattern nail", c + z.offset, 1.15f, {base, pattern});
    }
}

// One nail sprite serves as the visible nail and, through SpriteMask, as the clipping shape, so
// the sticker's cut follows the drawn outline. The children share a parent with a SortingGroup,
// and their orders 0, 1 and 2 place the sticker over the nail.
void BuildMaskedSticker() {
    GameObject* group = Place("Masked sticker", nullptr, CardContent(4));
    group->AddComponent<SortingGroup>();
    GameObject* nail = Place("Nail", &group->transform(), {0, 0}, 0, 1.3f);
    AddSprite(*nail, "nail/mask/almond", 0, Pastel(0.45f));
    nail->AddComponent<SpriteMask>()->SetSprite(SpriteLibrary::Find("nail/mask/almond"));

    // The whole sticker faintly, and the part over the nail in full.
    const Vector2 stickerAt{0.45f, 0.55f};
    GameObject* ghost = Place("Sticker outside", &group->transform(), stickerAt, -12, 1.7f);
    AddSprite(*ghost, "sticker/sunflower", 1, {1, 1, 1, 0.3f})
        ->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    // Position, angle and scale must equal those of the faint copy: the two show complementary
    // parts of one sticker, and any difference would break the picture at the nail's edge.
    GameObject* sticker = Place("Sticker inside", &group->transform(), stickerAt, -12, 1.7f);
    AddSprite(*sticker, "sticker/sunflower", 2)
        ->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
}

ParticleSystem* BuildParticles() {
    // Starts the sparkles 1.35 below the middle of the content, which is 0.3 above the card's
    // lower edge, leaving them the height of the card to rise through.
    GameObject* go = Place("Sparkles", nullptr, CardContent(5) - Vector2(0, 1.35f));
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->SetSprite(SpriteLibrary::Find("fx/star-pink"));
    particles->SetSortingOrder(5);
    // A reference to the system's own settings, so the assignments below take effect without being
    // handed back. At 22 a second and lifetimes around 2 seconds, some 44 particles are alive once
    // the flow has settled.
    ParticleSettings& s = particles->settings();
    s.startLifetime = {1.6f, 2.4f};
    s.startSpeed = {1.5f, 2.1f};
    s.startSize = {0.22f, 0.42f};
    s.spreadDegrees = 44;
    s.gravity = 0.9f;
    s.rateOverTime = 22;
    s.sizeAtDeath = 0.4f;
    s.colorAtDeath = {1, 1, 1, 0};
    go->AddComponent<ParticlePrewarm>();
    return particles;
}

// ---- the canvas's part ----

RectTransform* UiRect(std::string name, Transform& parent, Vector2 size, Vector2 position,
                      Vector2 anchor = {0.5f, 0.5f}) {
    // Created with a RectTransform in place of a plain transform, which is what makes the cast
    // below valid.
    GameObject* go = GameObject::Create<RectTransform>(std::move(name), &parent);
    go->SetLayer(kUILayer);
    auto& rect = static_cast<RectTransform&>(go->transform());
    // Both anchors are the same point, so the size delta is the rectangle's actual size and the
    // position is its distance from that point. Callers that pass a CanvasPointOf position must
    // anchor at {0, 0}, since that is where those coordinates start.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return &rect;
}

RectTransform* Stretched(std::string name, RectTransform& parent, float inset = 0) {
    RectTransform* rect = UiRect(std::move(name), parent, {0, 0}, {0, 0});
    rect->StretchToParent();
    rect->SetOffsetMin({inset, inset});
    // The upper right offset is measured from the parent's upper right corner, so moving inwards
    // is negative there. An inset of 26 in a 960 x 230 parent leaves 908 x 178.
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

Image* AddImage(RectTransform& rect, std::string_view picture, Image::Type type,
                Color color = Color::White()) {
    auto* image = rect.gameObject().AddComponent<Image>();
    image->SetSprite(SpriteLibrary::Find(picture));
    image->SetType(type);
    image->SetColor(color);
    return image;
}

Text* AddText(RectTransform& rect, std::string text, float size, Color color,
              FontWeight weight = FontWeight::Bold) {
    auto* label = rect.gameObject().AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFont(FontLibrary::Current().DefaultFont(weight));
    // Labels lie over things that take the pointer, such as the button, so they are kept from
    // catching presses meant for what is below.
    label->SetRaycastTarget(false);
    return label;
}

class SwatchCell : public ListCellView {
public:
    Image* swatch = nullptr;
    Image* highlight = nullptr;
    Text* number = nullptr;

    // Repaints the cell from its data index alone. Cells are recycled, so each part is set on
    // every call; the highlight in particular has to be switched off as well as on, or it would
    // travel with the reused cell. Dividing by the number of cells spreads the hues once round the
    // circle: cell 12 of 30 gets hue 0.4.
    void RefreshCellView() override {
        swatch->SetColor(Pastel(static_cast<float>(DataIndex()) / kEngineShowcaseListCells));
        highlight->SetEnabled(DataIndex() == kEngineShowcaseListCell);
        number->SetText(std::to_string(DataIndex()));
    }

protected:
    bool WantsFrameCalls() const override { return false; }
};

// Thirty numbered swatches; the list opens scrolled to the showcase's cell.
class SwatchSource : public Component, public IListViewDataSource {
public:
    // The width of a cell, since the list runs sideways. With the spacing of 12 set in BuildList,
    // cells repeat every 182 units, so 30 of them far exceed the 908 unit viewport and there is
    // something to scroll.
    static constexpr float kCellSize = 170;

    int GetNumberOfCells(ListView&) override { return kEngineShowcaseListCells; }
    float GetCellViewSize(ListView&, int) override { return kCellSize; }
    ListCellView* GetCellView(ListView& list, int, int) override {
        // The list supplies the cell, new or reused, from the template; refreshing it here
        // replaces whatever it showed before.
        ListCellView* cell = list.GetCellView(cellTemplate_);
        cell->RefreshCellView();
        return cell;
    }

protected:
    // Turning the list reloads it and jumping needs its cells, so both wait for the
    // list to be awake with its data source.
    void Start() override {
        auto* list = GetComponent<ListView>();
        list->SetScrollDirection(ListView::ScrollDirection::Horizontal);
        list->JumpToDataIndex(kEngineShowcaseListCell);
    }

private:
    // Builds the pattern for a cell and hands the cell its three parts, which RefreshCellView uses
    // without checking. The highlight fills the whole cell while the chip is inset by 8, so the
    // highlight reaches past the chip on each side.
    static GameObject* BuildCell() {
        GameObject* go = GameObject::Create<RectTransform>("Swatch");
        go->SetLayer(kUILayer);
        auto* cell = go->AddComponent<SwatchCell>();
        auto& rect = static_cast<RectTransform&>(go->transform());
        RectTransform* chip = Stretched("Chip", rect, 8);
        cell->swatch = AddImage(*chip, "ui/cell/swatch-fill", Image::Type::Simple);
        cell->swatch->SetPreserveAspect(true);
        cell->highlight =
            AddImage(*Stretched("Selected", rect), "ui/cell/selected", Image::Type::Simple);
        cell->highlight->SetPreserveAspect(true);
        cell->number = AddText(*Stretched("Number", *chip), "", 60, kInk);
        return go;
    }

    Template cellTemplate_{"Swatch", &SwatchSource::BuildCell};
};

Canvas* BuildCanvas() {
    GameObject* go = GameObject::Create<RectTransform>("Canvas");
    go->SetLayer(kUILayer);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

void BuildLabels(RectTransform& canvas) {
    RectTransform* title = UiRect("Title", canvas, {1000, 120}, CanvasPointOf({0, 8.55f}), {0, 0});
    AddText(*title, "Glamoria engine", 76, kInk);
    for (int card = 0; card < static_cast<int>(kCards.size()); ++card) {
        // The middle of the label strip is 1.65 above the card's middle; taking off 0.06 sets the
        // text slightly lower, away from the card's top edge.
        const Vector2 top = kCards[static_cast<size_t>(card)] +
                            Vector2(0, (kCardSize.y - kCardLabelStrip) * 0.5f - 0.06f);
        RectTransform* label =
            UiRect("Label", canvas, {kCardSize.x * 100, 60}, CanvasPointOf(top), {0, 0});
        AddText(*label, std::string(kCardLabels[static_cast<size_t>(card)]), 42, kInk);
    }
}

void BuildTimerAndButton(RectTransform& panel, ParticleSystem& particles) {
    RectTransform* timer = UiRect("Timer", panel, {420, 130}, {-235, 200});
    AddImage(*timer, "home/timer", Image::Type::Sliced);
    RectTransform* time = Stretched("Time", *timer);
    time->SetOffsetMin({80, 0});  // clear of the clock face on the left
    AddText(*time, "01:00:05", 66, Color::White());

    RectTransform* buttonRect = UiRect("Button", panel, {380, 130}, {235, 200});
    AddImage(*buttonRect, "ui/pill/pink", Image::Type::Sliced);
    auto* button = buttonRect->gameObject().AddComponent<Button>();
    AddText(*Stretched("Label", *buttonRect), "Sparkle", 58, Color::White());
    // The handler keeps a Ref and tests it before emitting, so it does not rely on the particle
    // system outliving the button. Each click adds 24 particles to the steady flow.
    Ref<ParticleSystem> sparkles(&particles);
    button->onClick.Subscribe([sparkles] {
        if (sparkles) sparkles->Emit(24);
    });
}

void BuildBar(RectTransform& panel) {
    RectTransform* track = UiRect("Bar", panel, {760, 64}, {-70, 55});
    AddImage(*track, "ui/slider/track", Image::Type::Sliced);
    Image* fill = AddImage(*Stretched("Fill", *track, 6), "ui/slider/fill", Image::Type::Filled);
    fill->SetFillAmount(kEngineShowcaseBarFill);
    // Rounded before the conversion, because a plain cast cuts off the fraction and a product just
    // under a whole number would print one percent too low.
    const int percent = static_cast<int>(std::lround(kEngineShowcaseBarFill * 100));
    AddText(*UiRect("Percent", panel, {170, 80}, {400, 55}), std::to_string(percent) + " %", 48,
            kInk);
}

void BuildList(RectTransform& panel) {
    RectTransform* listRect = UiRect("List", panel, {960, 230}, {0, -150});
    AddImage(*listRect, "ui/panel/popup", Image::Type::Sliced, {1, 0.97f, 0.99f, 1});
    RectTransform* viewport = Stretched("Viewport", *listRect, 26);
    viewport->gameObject().AddComponent<RectMask2D>();
    AddImage(*viewport, "ui/white", Image::Type::Simple, Color::Clear());  // catches drags
    RectTransform* content = UiRect("Content", *viewport, {0, 0}, {0, 0});
    auto* scroll = listRect->gameObject().AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The source sits on the same object as the list because its Start looks the ListView up
    // there. It is handed to the list here, while the direction and the jump to the opening cell
    // wait for that Start.
    auto* source = listRect->gameObject().AddComponent<SwatchSource>();
    auto* list = listRect->gameObject().AddComponent<ListView>();
    list->SetSpacing(12);
    list->SetDataSource(source);

    AddText(*UiRect("Caption", panel, {960, 50}, {0, -310}),
            std::to_string(kEngineShowcaseListCells) + " cells, scrolled to cell " +
                std::to_string(kEngineShowcaseListCell),
            36, kInk, FontWeight::Medium);
}

void BuildInterface(ParticleSystem& particles) {
    Canvas* canvas = BuildCanvas();
    RectTransform& root = canvas->rectTransform();
    BuildLabels(root);
    RectTransform* panel = UiRect("Panel", root, {1040, 790}, {540, 445}, {0, 0});
    AddImage(*panel, "ui/panel/soft", Image::Type::Sliced);
    AddText(*UiRect("Heading", *panel, {900, 70}, {0, 320}), "Canvas", 48, kInk);
    BuildTimerAndButton(*panel, particles);
    BuildBar(*panel);
    BuildList(*panel);
}

}  // namespace

void BuildEngineShowcase(Scene&) {
    BuildBackdrop();
    BuildTurnedSprites();
    BuildMaskedNails();
    BuildStackedPolish();
    BuildPatternZoom();
    BuildMaskedSticker();
    // Kept for the interface, whose button needs the finished particle system.
    ParticleSystem* particles = BuildParticles();
    BuildInterface(*particles);
}

std::span<const std::string_view> EngineShowcasePictures() {
    // Has to be kept in step with the names used above: a picture added to a builder belongs here
    // too, and the size must grow with it, as too small a size does not compile and too large a
    // one leaves empty names. Being static, the array outlives the call, so the returned span
    // stays valid.
    static constexpr std::array<std::string_view, 26> kPictures = {"bg/ingame/lavender",
                                                                   "ui/panel/soft",
                                                                   "ui/panel/popup",
                                                                   "ui/pill/pink",
                                                                   "ui/slider/track",
                                                                   "ui/slider/fill",
                                                                   "ui/cell/swatch-fill",
                                                                   "ui/cell/selected",
                                                                   "ui/white",
                                                                   "home/timer",
                                                                   "fx/star-pink",
                                                                   "sticker/heart-pink",
                                                                   "sticker/bunny",
                                                                   "sticker/crown",
                                                                   "sticker/butterfly",
                                                                   "sticker/sunflower",
                                                                   "nail/mask/almond",
                                                                   "nail/mask/coffin",
                                                                   "nail/mask/squoval",
                                                                   "nail/shine",
                                                                   "pattern/hearts",
                                                                   "polish/solidColor",
                                                                   "polish/gradientColor",
                                                                   "polish/texture/textureSolid",
                                                                   "polish/texture/textureGradient",
                                                                   "polish/texture/textureGlitter"};
    return kPictures;
}

void LoadEngineShowcase(World& world) {
    SceneManager& scenes = world.scenes();
    // Registered only the first time, so calling this again simply loads the scene once more.
    if (!scenes.IsRegistered(kEngineShowcaseBuildIndex)) {
        scenes.Register(kEngineShowcaseBuildIndex, std::string(kEngineShowcaseSceneName),
                        BuildEngineShowcase);
    }
    scenes.LoadScene(kEngineShowcaseBuildIndex);
}

}  // namespace Game::App
