/*
 * Builds the right-edge picker strips on a canvas. Each strip's function hands its picker type,
 * place and cell template to BuildStrip, which makes the panel, the clipped list, the slide
 * motion, the picker and the hint hand, and ties them together. From then on the picker is the
 * list's data source and hears of every scroll. BuildPickerStrips makes the colour strip before
 * the pattern strip, because the pattern picker is given the colour picker.
 */
#include "game/scenes/ingame/PickerStrips.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ingame/ui/HandMoveUI.h"
#include "game/ingame/ui/UIMove.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/PickerCells.h"

namespace Game::PickerStrips {

namespace {

// The panel's rim, inside which the cells scroll.
constexpr float kInset = 15;
constexpr float kListPadding = 10;
// The hint hand swipes up the middle of the strip.
constexpr float kHintReach = 330;
constexpr Engine::Vector2 kHandSize{150, 190};
constexpr float kHintSeconds = 1;

// The cast is unchecked, so pass only objects created with a RectTransform, as AddRect creates
// them.
Engine::RectTransform& Rect(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

Engine::GameObject* AddRect(Engine::Transform& parent, const std::string& name) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    go->SetLayer(Engine::kUILayer);
    return go;
}

// Where a strip stands while shown: its width and the distance of its right side from the
// right edge of the canvas.
struct StripPlace {
    float width;
    float fromRight;
};
// Four strips share the place at the edge and would cover one another, so they have to take turns
// being in. The colour strip's right side stands 250 + 12 = 262 units further in, which is the
// pattern strip's width and the gap.
constexpr StripPlace kAtEdge{kStripSize.x, kEdgeMargin};
constexpr StripPlace kInsidePatternStrip{kColorStripWidth, kEdgeMargin + kStripSize.x + kStripGap};

// Shown at its place, hidden just past the right edge.
float ShownX(StripPlace place) {
    return -place.fromRight;
}
// The x is that of the strip's right side, so moving it out by the full width puts the left side
// on the canvas edge, and the margin takes it clear of it. The colour strip hides at 190 plus the
// margin, however far in it stood.
float HiddenX(StripPlace place) {
    return place.width + kEdgeMargin;
}

// Anchors and pivot are all the middle of the right side. ShownX and HiddenX rely on this: x is
// then the distance of the strip's right side from the canvas's right edge, negative inwards. The
// root starts at its shown place.
Engine::GameObject& MakeStripRoot(Engine::Canvas& canvas, const std::string& name,
                                  StripPlace place) {
    Engine::GameObject* root = AddRect(canvas.transform(), name);
    Engine::RectTransform& rect = Rect(*root);
    const Engine::Vector2 rightMiddle{1, 0.5f};
    rect.SetAnchors(rightMiddle, rightMiddle);
    rect.SetPivot(rightMiddle);
    rect.SetSizeDelta({place.width, kStripSize.y});
    rect.SetAnchoredPosition({ShownX(place), kStripY});
    auto* panel = root->AddComponent<Engine::Image>();  // also takes drags between cells
    panel->SetSprite(Engine::SpriteLibrary::Find("ui/panel/soft"));
    panel->SetType(Engine::Image::Type::Sliced);
    return *root;
}

// The hint fills the strip, so its two ends count from the strip's middle: the hand travels from
// 330 below to 330 above, 660 units in one second. Call it after the list is made, so that the
// hint is the later sibling and draws over the cells.
HandMoveUI& AddHint(Engine::GameObject& root) {
    Engine::GameObject* hint = AddRect(root.transform(), "Hint");
    Rect(*hint).StretchToParent();
    auto* from = AddRect(hint->transform(), "HintFrom");
    Rect(*from).SetAnchoredPosition({0, -kHintReach});
    auto* to = AddRect(hint->transform(), "HintTo");
    Rect(*to).SetAnchoredPosition({0, kHintReach});
    Engine::GameObject* hand = AddRect(hint->transform(), "Hand");
    Rect(*hand).SetSizeDelta(kHandSize);
    auto* icon = hand->AddComponent<Engine::Image>();
    icon->SetSprite(Engine::SpriteLibrary::Find("ui/hand-point"));
    icon->SetPreserveAspect(true);
    // The hand lies over the cells, so touches and drags have to pass through it to the list.
    icon->SetRaycastTarget(false);
    hand->SetActive(false);
    auto* hintHand = hint->AddComponent<HandMoveUI>();
    hintHand->icon = icon;
    hintHand->moveTrans = &hand->transform();
    hintHand->fromTrans = &from->transform();
    hintHand->toTrans = &to->transform();
    hintHand->moveTime = kHintSeconds;
    return *hintHand;
}

// TPicker must be a component that can serve as the list's data source, with an OnScroll and the
// fields filled in below. Those fields are set after AddComponent, so a picker must not read them
// before it wakes with the scene.
template <class TPicker>
TPicker& BuildStrip(Engine::Canvas& canvas, const std::string& name, StripPlace place,
                    DataIntent& dataIntent, Engine::Template cell) {
    Engine::GameObject& root = MakeStripRoot(canvas, name, place);
    const ScrollingList strip = AddScrollingList(root, kInset, kListPadding);
    Engine::ListView& list = *strip.list;
    // The motion first: the pickers that choose it by gameplay type find it as number 0,
    // the level mode's.
    UIMove& slide = IngameUILayout::AddHorizontalSlide(Rect(root), ShownX(place), HiddenX(place),
                                                       kSlideSeconds);
    auto* picker = root.AddComponent<TPicker>();
    list.SetDataSource(picker);
    picker->dataIntent = &dataIntent;
    picker->scroller = &list;
    picker->scrollRect = strip.scroll;
    picker->cellTemplate = std::move(cell);
    picker->container = &root;
    picker->uiTween = &slide;
    picker->handMoveUI = &AddHint(root);
    // The Ref is tested on each call, so a scroll that arrives after the picker is gone does
    // nothing.
    strip.scroll->onValueChanged.Subscribe(
        [self = Engine::Ref<TPicker>(picker)](Engine::Vector2 position) {
            if (self) self->OnScroll(position);
        });
    return *picker;
}

// The guided design points at the second cell once the strip is in and its cells exist.
template <class TPicker>
void ShowClickTutorialWhenIn(TPicker& picker) {
    // Relies on the UIMove that BuildStrip puts on the root, so call it only on a strip that
    // BuildStrip has finished.
    picker.gameObject().template GetComponent<UIMove>()->onInDone.Subscribe(
        [self = Engine::Ref<TPicker>(&picker)] {
            if (self) self->ShowClickTutorial();
        });
}

}  // namespace

// The inset is taken off all four sides; the upper offsets are negative because they count inwards
// from the far corner. A 250 wide strip with an inset of 15 leaves 220, the width of the cells.
// The content hangs under the viewport so that the mask clips it, while the scroll rect and the
// list sit on the root, whose panel catches drags between the cells.
ScrollingList AddScrollingList(Engine::GameObject& root, float inset, float padding) {
    Engine::GameObject* viewport = AddRect(root.transform(), "Viewport");
    Engine::RectTransform& viewportRect = Rect(*viewport);
    viewportRect.StretchToParent();
    viewportRect.SetOffsetMin({inset, inset});
    viewportRect.SetOffsetMax({-inset, -inset});
    viewport->AddComponent<Engine::RectMask2D>();
    Engine::GameObject* content = AddRect(viewportRect, "Content");
    auto* scroll = root.AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(&viewportRect);
    scroll->SetContent(&Rect(*content));
    auto* list = root.AddComponent<Engine::ListView>();
    list->SetScrollDirection(Engine::ListView::ScrollDirection::Vertical);
    list->SetPadding(padding, padding);
    return {scroll, list};
}

PaintScrollerManager& BuildPaintStrip(Engine::Canvas& canvas, DataIntent& dataIntent,
                                      PaintCapUISeam* paintCap) {
    auto& picker = BuildStrip<PaintScrollerManager>(canvas, "PaintStrip", kAtEdge, dataIntent,
                                                    PickerCells::PaintCell());
    picker.paintCapUI = paintCap;
    return picker;
}

ColorScrollerManager& BuildColorStrip(Engine::Canvas& canvas, DataIntent& dataIntent) {
    return BuildStrip<ColorScrollerManager>(canvas, "ColorStrip", kInsidePatternStrip, dataIntent,
                                            PickerCells::ColorCell());
}

PatternScrollerManager& BuildPatternStrip(Engine::Canvas& canvas, DataIntent& dataIntent,
                                          ColorScrollerManager& colors) {
    auto& picker = BuildStrip<PatternScrollerManager>(canvas, "PatternStrip", kAtEdge, dataIntent,
                                                      PickerCells::PatternCell());
    picker.colorScrollerManager = &colors;
    return picker;
}

StickerScrollerManager& BuildStickerStrip(Engine::Canvas& canvas, DataIntent& dataIntent) {
    auto& picker = BuildStrip<StickerScrollerManager>(canvas, "StickerStrip", kAtEdge, dataIntent,
                                                      PickerCells::StickerCell());
    ShowClickTutorialWhenIn(picker);
    return picker;
}

IconScrollerManager& BuildIconStrip(Engine::Canvas& canvas, DataIntent& dataIntent) {
    auto& picker = BuildStrip<IconScrollerManager>(canvas, "IconStrip", kAtEdge, dataIntent,
                                                   PickerCells::IconCell());
    ShowClickTutorialWhenIn(picker);
    return picker;
}

// The order also sets how the strips overlap: the colour strip comes before the pattern strip, so
// it slides in and out beneath it.
Strips BuildPickerStrips(Engine::Canvas& canvas, DataIntent& dataIntent, PaintCapUISeam* paintCap) {
    Strips strips;
    strips.paint = &BuildPaintStrip(canvas, dataIntent, paintCap);
    strips.color = &BuildColorStrip(canvas, dataIntent);
    strips.pattern = &BuildPatternStrip(canvas, dataIntent, *strips.color);
    strips.sticker = &BuildStickerStrip(canvas, dataIntent);
    strips.icon = &BuildIconStrip(canvas, dataIntent);
    auto* placements = AddRect(canvas.transform(), "ScrollUI");
    strips.scrollUI = placements->AddComponent<ScrollUI>();
    strips.scrollUI->color1 = &strips.color->gameObject();
    strips.scrollUI->pattern1 = &strips.pattern->gameObject();
    return strips;
}

}  // namespace Game::PickerStrips
