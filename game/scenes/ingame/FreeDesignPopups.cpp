/*
 * Builds the free design's dialogs from code and offers each as a template, a name paired with a
 * function that makes the objects when called. The three grids share BuildGrid for the frame and
 * scrolling area and RowTemplate for their rows; they differ in popup type, cell types and the
 * small function that puts pictures into a slot. The hand-or-foot choice is built on its own. Taps
 * go from a button through a checked reference to the slot or popup component, which does the
 * actual work.
 */
#include "game/scenes/ingame/FreeDesignPopups.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame/ui/FDCellViews.h"
#include "game/ingame/ui/PopupFreeDesign.h"
#include "game/ingame/ui/PopupPaint.h"
#include "game/ingame/ui/PopupPattern.h"
#include "game/ingame/ui/PopupSticker.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/PickerCells.h"
#include "game/scenes/ingame/PickerStrips.h"

namespace Game {

namespace {

namespace Frame = PopupFrameTemplate;
using namespace IngameUILayout;

// Side of a square slot; row width, dialog width and the pattern band are all derived from it.
constexpr float kSlot = 220;
// A sliding pattern's band stands inside its slot's tile.
constexpr float kBandShare = 0.7f;
// Four slots make 880 units, and the extra 120 makes the dialog 1000 wide.
constexpr Engine::Vector2 kGridDialogSize{kSlot * kGridSlotsPerRow + 120, 1180};
// The grid dialog sits low on the canvas, under the header of the design scene, just
// above the banner (its y from the canvas's middle).
constexpr float kGridDialogY =
    kBannerHeight + kControlGap + (kGridDialogSize.y - kCanvasSize.y) / 2;
constexpr float kGridInset = 50;
constexpr float kGridPadding = 20;
constexpr Engine::Vector2 kCloseSize{120, 126};
constexpr Engine::Vector2 kChoiceDialogSize{900, 820};
constexpr Engine::Vector2 kChoiceSize{330, 346};
constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};

// The closing button in the dialog's top-right corner.
void AddCloseButton(LFramework::PopupBehaviour& behaviour, Engine::Vector2 dialogSize) {
    // The offset is measured from the dialog's middle: a 1000 x 1180 grid puts the button at (450,
    // 540), the 900 x 820 choice at (400, 360).
    Engine::Button* close =
        Frame::AddButton(behaviour.gameObject(), "Close", "ui/button/close", kCloseSize,
                         {dialogSize.x * 0.5f - 50, dialogSize.y * 0.5f - 50});
    // The handler keeps a Ref and tests it, so a click with no popup left to close does nothing.
    Engine::Ref<LFramework::PopupBehaviour> popup(&behaviour);
    close->onClick.Subscribe([popup] {
        if (popup) popup->Close();
    });
}

// A slot of a row: the whole slot takes the tap; `container` holds the body with the
// slot's pictures.
template <class TSlot>
TSlot* AddSlot(Engine::Transform& row, int column) {
    // Centres the row on x = 0: columns 0 to 3 land at -330, -110, 110 and 330.
    const float x = (static_cast<float>(column) - (kGridSlotsPerRow - 1) * 0.5f) * kSlot;
    Engine::RectTransform& rect =
        AddRect(row, "Slot" + std::to_string(column), kCentre, {kSlot, kSlot}, {x, 0});
    // A fully clear image gives the button a surface to hit across the whole slot, including the
    // gaps around the pictures.
    auto* hit = rect.gameObject().AddComponent<Engine::Image>();
    hit->SetColor(Engine::Color::Clear());
    auto* slot = rect.gameObject().AddComponent<TSlot>();
    rect.gameObject().AddComponent<Engine::Button>()->onClick.Subscribe(
        [ref = Engine::Ref<TSlot>(slot)] {
            if (ref) ref->OnClick();
        });
    // The hit image and button sit on the slot itself, outside the container, so switching the
    // container off would not remove them.
    Engine::RectTransform& container = AddStretched(rect, "Container");
    slot->container = &container.gameObject();
    slot->body = &AddStretched(container, "Body");
    return slot;
}

// TCell is the component of a whole row and TSlot that of one slot; `fill` adds the pictures
// particular to one kind of grid.
template <class TCell, class TSlot, class FillSlot>
Engine::Template RowTemplate(std::string name, FillSlot fill) {
    // The name and `fill` are captured by copy because the template's function runs after this
    // call has returned.
    return {name, [name, fill] {
                auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
                root->SetLayer(Engine::kUILayer);
                RectOf(*root).SetSizeDelta({kSlot * kGridSlotsPerRow, kSlot});
                auto* cell = root->AddComponent<TCell>();
                for (int column = 0; column < kGridSlotsPerRow; ++column) {
                    TSlot* slot = AddSlot<TSlot>(root->transform(), column);
                    // AddSlot has to come first: the fill functions dereference slot.body, which
                    // it sets.
                    fill(*slot);
                    // Slots are appended from left to right, so rows[i] is column i.
                    cell->rows.emplace_back(slot);
                }
                return root;
            }};
}

Engine::Template PaintRow() {
    return RowTemplate<FDPaintCellView, FDPaintRowCellView>(
        "FDPaintCell", [](FDPaintRowCellView& slot) {
            const PickerCells::Bottle bottle = PickerCells::AddBottle(*slot.body);
            slot.imgColor = bottle.polish;
            slot.bottleMain = bottle.shape;
            slot.cap = bottle.cap;
        });
}

Engine::Template PatternRow() {
    return RowTemplate<FDPatternCellView, FDPatternRowCellView>(
        "FDPatternCell", [](FDPatternRowCellView& slot) {
            slot.imgItem = PickerCells::AddPatternTile(*slot.body);
            // Keeps the size the tile was built with, so imgItem must be assigned before this
            // line.
            slot.pictureSize = slot.imgItem->rectTransform().SizeDelta();
            // 220 * 0.7 gives a band 154 units high.
            slot.bandHeight = kSlot * kBandShare;
        });
}

Engine::Template StickerRow() {
    return RowTemplate<FDStickerCellView, FDStickerRowCellView>(
        "FDStickerCell",
        [](FDStickerRowCellView& slot) { slot.imgItem = PickerCells::AddDecalTile(*slot.body); });
}

template <class TPopup>
Engine::GameObject* BuildGrid(std::string_view name, std::string_view art, const char* title,
                              Engine::Template row) {
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(name), art, kGridDialogSize, title);
    Engine::GameObject& root = behaviour->gameObject();
    // With the 1920-unit canvas, y is banner height + gap - 370. Half the dialog is 590, so its
    // lower edge lies exactly the banner height plus the gap above the canvas's bottom.
    RectOf(root).SetAnchoredPosition({0, kGridDialogY});
    auto* popup = root.AddComponent<TPopup>();
    popup->popupBehaviour = behaviour;
    // The rows scroll inside the frame, below its header.
    Engine::RectTransform& area = AddRect(root.transform(), "Grid", kCentre,
                                          {kGridDialogSize.x, kGridDialogSize.y - 120}, {0, -60});
    // The area is 1060 high and shifted down by 60, so it spans y = 470 to -590: it reaches the
    // dialog's lower edge and leaves the top 120 units to the header.
    const PickerStrips::ScrollingList grid =
        PickerStrips::AddScrollingList(area.gameObject(), kGridInset, kGridPadding);
    popup->scroller = grid.list;
    popup->scrollRect = grid.scroll;
    popup->cellTemplate = std::move(row);
    // Must equal the number of slots RowTemplate puts in a row; both take it from
    // kGridSlotsPerRow.
    popup->slotsPerRow = kGridSlotsPerRow;
    AddCloseButton(*behaviour, kGridDialogSize);
    return &root;
}

// One of the two choices: a picture button with its label.
void AddChoice(Engine::GameObject& root, PopupFreeDesign& popup, const char* name,
               std::string_view icon, const char* label, int val, float x) {
    // The picture is placed at y = 20 and its label at -346 / 2 - 40 = -213, both at the same x so
    // that they stay in one column.
    Engine::Button* button = Frame::AddButton(root, name, icon, kChoiceSize, {x, 20});
    Frame::AddText(root, std::string(name) + "Label", label, 64, {kChoiceSize.x, 100},
                   {x, -kChoiceSize.y * 0.5f - 40})
        ->SetColor(kInk);
    Engine::Ref<PopupFreeDesign> target(&popup);
    // `val` is copied into the handler and is all that tells the choices apart when Click runs: 0
    // for the hand, 1 for the foot.
    button->onClick.Subscribe([target, val] {
        if (target) target->Click(val);
    });
}

Engine::GameObject* BuildFreeDesignChoice() {
    LFramework::PopupBehaviour* behaviour = Frame::BuildDialog(
        std::string(kPopupFreeDesignTemplateName), "free-design", kChoiceDialogSize, "Free design");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupFreeDesign>();
    popup->popupBehaviour = behaviour;
    AddChoice(root, *popup, "ButtonHand", "ui/button/hand", "Hand", 0, -200);
    AddChoice(root, *popup, "ButtonFoot", "ui/button/foot", "Foot", 1, 200);
    // The hint points at the hand.
    Engine::Image* hint = Frame::AddPicture(root, "Tut", "ui/hand-point", {150, 190}, {-120, -90});
    hint->SetPreserveAspect(true);
    // The pointing hand overlaps the Hand button, so as a raycast target it would catch taps meant
    // for the button.
    hint->SetRaycastTarget(false);
    // The popup gets the hint as an object, so it can show or hide the whole picture.
    popup->tut = &hint->gameObject();
    AddCloseButton(*behaviour, kChoiceDialogSize);
    return &root;
}

}  // namespace

// Nothing is built here. Each call of the template's function makes a new dialog along with its
// own row template, whose rows are in turn made only when that template is called.
Engine::Template PopupPaintTemplate() {
    return {std::string(kPopupPaintTemplateName), [] {
                return BuildGrid<PopupPaint>(kPopupPaintTemplateName, "paint", "Polish",
                                             PaintRow());
            }};
}

Engine::Template PopupPatternTemplate() {
    return {std::string(kPopupPatternTemplateName), [] {
                return BuildGrid<PopupPattern>(kPopupPatternTemplateName, "pattern", "Pattern",
                                               PatternRow());
            }};
}

Engine::Template PopupStickerTemplate() {
    return {std::string(kPopupStickerTemplateName), [] {
                return BuildGrid<PopupSticker>(kPopupStickerTemplateName, "sticker", "Sticker",
                                               StickerRow());
            }};
}

// No captures or arguments are needed, so the builder function itself serves as the template's
// function.
Engine::Template PopupFreeDesignTemplate() {
    return {std::string(kPopupFreeDesignTemplateName), &BuildFreeDesignChoice};
}

// Registering stores the templates without making a dialog; it has to run before a popup is looked
// up by one of these names.
void RegisterFreeDesignTemplates() {
    Engine::TemplateLibrary::Register(PopupPaintTemplate());
    Engine::TemplateLibrary::Register(PopupPatternTemplate());
    Engine::TemplateLibrary::Register(PopupStickerTemplate());
    Engine::TemplateLibrary::Register(PopupFreeDesignTemplate());
}

}  // namespace Game
