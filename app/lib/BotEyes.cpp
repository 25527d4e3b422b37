/*
 * Reads the running game and turns what it finds into answers the bot can act on: tests of whether
 * a screen is ready, and screen points to tap or drag between. Objects are looked up anew on each
 * call and nothing is kept between calls, so an answer holds for the moment it was given.
 * Something missing usually comes back as nullopt, false or an empty path, and the caller decides
 * how long to go on asking. Interface points come straight from the corners of a RectTransform,
 * while points of world objects pass through the main camera in ScreenPointOf.
 */
#include "app/lib/BotEyes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TwoFingerTracker.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/scenes/SceneTransition.h"
#include "game/data/DataMain.h"
#include "game/home/DesignButton.h"
#include "game/home/HomeGameManager.h"
#include "game/home/HomeInputManager.h"
#include "game/home/HomeLevel.h"
#include "game/home/HomeMascot.h"
#include "game/home/MascotSkin.h"
#include "game/ingame/HandEventManager.h"
#include "game/ingame/IconsUI.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/StickerUI.h"
#include "game/ingame/ui/ColorCellView.h"
#include "game/ingame/ui/ColorScrollerManager.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/FDCellViews.h"
#include "game/ingame/ui/IconCellView.h"
#include "game/ingame/ui/IconScrollerManager.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PaintScrollerManager.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/PatternScrollerManager.h"
#include "game/ingame/ui/PickerCellView.h"
#include "game/ingame/ui/PopupPaint.h"
#include "game/ingame/ui/PopupPattern.h"
#include "game/ingame/ui/PopupSticker.h"
#include "game/ingame/ui/StickerCellView.h"
#include "game/ingame/ui/StickerScrollerManager.h"
#include "game/popups/BasePopup.h"
#include "game/popups/CollectionCellView.h"
#include "game/popups/PopupCollection.h"

namespace Game::App::BotEyes {

// A missing cover, or one without a canvas, counts as open, so a scene that runs without a
// transition does not block the bot.
bool CoverOpen() {
    const LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
    return !cover || !cover->canvas || !cover->canvas->Enabled();
}

namespace {

// Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot is. The
// result is used as a screen point without a camera, which suits canvases whose world units are
// screen pixels.
Engine::Vector2 CentreOf(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// The one active object of that name in the loaded scenes, or none.
Engine::GameObject* Find(std::string_view name) {
    // The visitor returns false once something is found, which ends the walk. If two objects share
    // a name, the first one met is taken.
    Engine::GameObject* found = nullptr;
    Engine::World::Current().ForEachObject(false, [&](Engine::GameObject& go) {
        if (go.Name() == name) found = &go;
        return found == nullptr;
    });
    return found;
}

// The picker whose strip serves the step (the pattern step's colour strip with
// `colourStrip`).
const ItemScrollerBase* PickerOf(EIngameState step, bool colourStrip) {
    // colourStrip matters for the pattern step alone. The result is null when the scene has no
    // such picker, so callers test it first.
    switch (step) {
        case EIngameState::Drawing:
            return Engine::FindObjectOfType<PaintScrollerManager>();
        case EIngameState::Pattern:
            if (colourStrip) return Engine::FindObjectOfType<ColorScrollerManager>();
            return Engine::FindObjectOfType<PatternScrollerManager>();
        case EIngameState::Sticker:
            return Engine::FindObjectOfType<StickerScrollerManager>();
        case EIngameState::Icon:
            return Engine::FindObjectOfType<IconScrollerManager>();
        default:
            return nullptr;
    }
}

// A tap there reaches the cell: nothing of the interface lies over it.
bool Uncovered(const Engine::ListCellView& cell, Engine::Vector2 point) {
    // The front hit is the topmost one. It may be a child of the cell, such as an image, so the
    // walk climbs the parents until it meets the cell. Reaching the root means that something else
    // lies on top.
    const auto hits = Engine::EventSystem::Current().RaycastAll(point);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (const Engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->Parent()) {
        if (t == &cell.transform()) return true;
    }
    return false;
}

// Points on the border count as inside. The corners are compared as an upright box, so the area
// must not be rotated.
bool Inside(const Engine::RectTransform& area, Engine::Vector2 point) {
    const auto corners = area.GetWorldCorners();
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y &&
           point.y <= corners[2].y;
}

// The cell shows the target's item of the step: the polish of the target's kind and
// colour, the target pattern, pattern colour, sticker or icon.
bool ShowsTarget(const PickerCellView& cell, EIngameState step, bool colourStrip,
                 const NailLevelInfor& target) {
    // A cell of another kind, or one without a record, counts as no match and is passed over.
    // Polish compares two values, kind and colour; the other cases compare a single id.
    switch (step) {
        case EIngameState::Drawing: {
            const auto* view = dynamic_cast<const PaintCellView*>(&cell);
            const PaintData* record = view ? view->Record() : nullptr;
            // The bottle of the target's kind and colour, as the guide shows it.
            return record && record->paintType == target.PaintType() &&
                   record->colorIndex == target.ColorID();
        }
        case EIngameState::Pattern: {
            if (colourStrip) {
                const auto* view = dynamic_cast<const ColorCellView*>(&cell);
                const ColorData* record = view ? view->Record() : nullptr;
                return record && record->colorID == target.PatternColor();
            }
            const auto* view = dynamic_cast<const PatternCellView*>(&cell);
            const PatternData* record = view ? view->Record() : nullptr;
            return record && record->id == target.PatternID();
        }
        case EIngameState::Sticker: {
            const auto* view = dynamic_cast<const StickerCellView*>(&cell);
            const StickerData* record = view ? view->Record() : nullptr;
            return record && record->id == target.StickerID();
        }
        case EIngameState::Icon: {
            const auto* view = dynamic_cast<const IconCellView*>(&cell);
            const IconData* record = view ? view->Record() : nullptr;
            return record && record->id == target.IconID();
        }
        default:
            return false;
    }
}

// The draggable decal the player places now, with the target placement it belongs at.
struct DecalInPlay {
    // Points at the game's own object, so it is used at once and not kept.
    const StickerUIItem* decal = nullptr;
    StickerObjectInfor target;
};

// Any step but Sticker is treated as the icon step, so pass one of those two. Nothing comes back
// while the decal's item does not exist.
std::optional<DecalInPlay> DecalOf(const Nail& nail, EIngameState step) {
    const NailLevelInfor& goal = nail.LevelInfor();
    if (step == EIngameState::Sticker) {
        const auto* ui = dynamic_cast<const StickerUI*>(nail.StickerUI());
        if (!ui || !ui->piece.uiItem) return std::nullopt;
        return DecalInPlay{ui->piece.uiItem.Get(), goal.StickerInfor()};
    }
    const auto* ui = dynamic_cast<const IconsUI*>(nail.IconsUI());
    if (!ui || ui->pieces.empty()) return std::nullopt;
    // Keeps the slot within the list: a negative index becomes 0, and with 3 pieces an index of 3
    // becomes min(3, 2) = 2. The empty list has to be turned away first, or size() - 1 would wrap
    // round to a huge number.
    const std::size_t slot = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(ui->CurrentStickerIndex(), 0)), ui->pieces.size() - 1);
    if (!ui->pieces[slot].uiItem) return std::nullopt;
    return DecalInPlay{ui->pieces[slot].uiItem.Get(), goal.IconInfor()};
}

// Brings an angle into the range -180 to 180. fmod keeps the sign, so 270 becomes -90 and -200
// becomes 160.
float Turn180(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

}  // namespace

// Without a main camera the result is (0, 0) and not an empty value, so ask once a scene is known
// to be ready.
Engine::Vector2 ScreenPointOf(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {0, 0};
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// OverviewReady builds on this test and then uses the driver, its set and the hand manager without
// testing them for null.
bool LevelReady() {
    const IngameManager* driver = IngameManager::Instance();
    return driver && driver->UsedSet() && Engine::FindObjectOfType<HandEventManager>() &&
           CoverOpen();
}

// The overview is told by all nails being shown, where ZoomedOnto wants the others hidden, so with
// several nails the two do not hold together. Locked hand input also keeps the answer false, as a
// tap on a nail would come too early.
bool OverviewReady() {
    if (!LevelReady()) return false;
    const auto* router = Engine::FindObjectOfType<HandEventManager>();
    const TotalNail* set = IngameManager::Instance()->UsedSet();
    const bool allShown = std::all_of(set->NailList().begin(), set->NailList().end(),
                                      [](const Engine::Ref<Nail>& nail) {
                                          return nail && nail->gameObject().ActiveInHierarchy();
                                      });
    return !router->LockInput() && allShown;
}

// Judged by the driver's current nail and by which nails are active, not by the camera. The
// comparison is by address, so the nail must be the object from the used set and not a copy.
bool ZoomedOnto(const Nail& nail) {
    const IngameManager* driver = IngameManager::Instance();
    if (!driver || driver->CurrentNail() != &nail || !driver->UsedSet()) return false;
    for (const Engine::Ref<Nail>& other : driver->UsedSet()->NailList()) {
        if (other && other.Get() != &nail && other->gameObject().ActiveInHierarchy()) return false;
    }
    return nail.gameObject().ActiveInHierarchy();
}

// Searches the open popups, and the first button with that name wins. Finding it does not mean
// that it takes taps yet, which is why the bot pauses for the opening animation before it taps.
std::optional<Engine::Vector2> OpenDialogButton(std::string_view name) {
    for (const LFramework::PopupBehaviour* dialog :
         Engine::FindObjectsOfType<LFramework::PopupBehaviour>()) {
        for (const Engine::Button* button :
             dialog->gameObject().GetComponentsInChildren<Engine::Button>()) {
            if (button->gameObject().Name() == name)
                return CentreOf(static_cast<const Engine::RectTransform&>(button->transform()));
        }
    }
    return std::nullopt;
}

// A dialog whose button has another name is not seen here, so IECloseDialogs leaves it alone.
std::optional<Engine::Vector2> OpenDialogClose() {
    return OpenDialogButton("Close");
}

// False while no home scene is loaded, so the bot can use it both as the sign to start and as the
// sign that a level or design is over.
bool HomeReady() {
    const HomeGameManager* home = Engine::FindObjectOfType<HomeGameManager>();
    const HomeInputManager* input = Engine::FindObjectOfType<HomeInputManager>();
    return home && home->Uncovered() && input && !input->IsLocked() && CoverOpen();
}

// The panel's position goes through the camera, unlike the skip button's, which is read from its
// corners. No point is given when no level is left or the panel's button is disabled.
std::optional<Engine::Vector2> HomePlayButton() {
    const HomeLevel* panel = Engine::FindObjectOfType<HomeLevel>();
    if (!panel || !panel->HasLevel() || !panel->btnSelf || !panel->btnSelf->Enabled())
        return std::nullopt;
    return ScreenPointOf(panel->transform().Position());
}

std::optional<Engine::Vector2> HomeFreeDesignButton() {
    const DesignButton* buttons = Engine::FindObjectOfType<DesignButton>();
    // A locked button counts as missing, so the bot reports it instead of tapping without effect.
    if (!buttons || !buttons->freeButton || buttons->freeButton->IsLock()) return std::nullopt;
    return ScreenPointOf(buttons->freeButton->transform().Position());
}

// Also false when there is no panel or timer at all, which is why IESkipTheWait asks HomeReady
// together with it.
bool HomeLevelWaiting() {
    const HomeLevel* panel = Engine::FindObjectOfType<HomeLevel>();
    return panel && panel->levelTimer && panel->levelTimer->LockByTime();
}

// Gives the point whether or not the level is waiting; IEGoOnFromHome asks HomeLevelWaiting first.
std::optional<Engine::Vector2> HomeSkipButton() {
    const HomeLevel* panel = Engine::FindObjectOfType<HomeLevel>();
    if (!panel || !panel->levelTimer || !panel->levelTimer->skipButton) return std::nullopt;
    return CentreOf(static_cast<const Engine::RectTransform&>(*panel->levelTimer->skipButton));
}

std::optional<Engine::Vector2> HomeCollectionButton() {
    const DesignButton* buttons = Engine::FindObjectOfType<DesignButton>();
    if (!buttons || !buttons->collectionButton) return std::nullopt;
    return ScreenPointOf(buttons->collectionButton->transform().Position());
}

std::optional<Engine::Vector2> HomeMascotButton() {
    const HomeMascot* mascot = Engine::FindObjectOfType<HomeMascot>();
    // Found by its name under the mascot, so renaming that object hides the button from the bot.
    const Engine::Transform* button = mascot ? mascot->transform().Find("ButtonMascot") : nullptr;
    if (!button) return std::nullopt;
    return ScreenPointOf(button->Position());
}

// Empty until the popup has loaded, so that 0 means a collection without pictures and not one
// still loading.
std::optional<int> CollectionListed() {
    const PopupCollection* collection = Engine::FindObjectOfType<PopupCollection>();
    if (!collection || !collection->Loaded() || !collection->scroller) return std::nullopt;
    return collection->scroller->NumberOfCells();
}

std::optional<Engine::Vector2> CollectionPicture(int index) {
    // A value here proves that the popup and its scroller exist, which is why the chain below has
    // no null tests of its own.
    if (!CollectionListed()) return std::nullopt;
    const auto* cell = dynamic_cast<const CollectionCellView*>(
        Engine::FindObjectOfType<PopupCollection>()->scroller->GetCellViewAtDataIndex(index));
    if (!cell || !cell->frame) return std::nullopt;
    return CentreOf(static_cast<const Engine::RectTransform&>(cell->frame->transform()));
}

// The stored id leads to a mascot entry, whose name must match the skin shown on the map. The x
// scale must be exactly 1 as well, so a mascot caught in the middle of a change of size does not
// count yet.
bool HomeMascotShowsStored() {
    const HomeMascot* mascot = Engine::FindObjectOfType<HomeMascot>();
    const MascotInfor* stored = FindMascot(DataMain::MascotID());
    return mascot && stored && mascot->skeletonAnimation &&
           mascot->skeletonAnimation->SkinName() == stored->AnimName() &&
           mascot->transform().LocalScale().x == 1;
}

bool NoDialog() {
    // A closing dialog still covers the screen until it is gone.
    return Engine::FindObjectsOfType<LFramework::PopupBehaviour>().empty();
}

// Searched inside AdOverlay alone, so the Close button of an ordinary dialog is not taken for the
// ad's.
std::optional<Engine::Vector2> AdCloseButton() {
    Engine::GameObject* overlay = Find("AdOverlay");
    if (!overlay) return std::nullopt;
    for (const Engine::Image* image : overlay->GetComponentsInChildren<Engine::Image>()) {
        if (image->gameObject().Name() == "Close")
            return CentreOf(static_cast<const Engine::RectTransform&>(image->transform()));
    }
    return std::nullopt;
}

// For interface objects: the transform is cast to a RectTransform without a check, so the name
// must belong to one.
std::optional<Engine::Vector2> Named(std::string_view name) {
    Engine::GameObject* button = Find(name);
    if (!button) return std::nullopt;
    return CentreOf(static_cast<const Engine::RectTransform&>(button->transform()));
}

// A tab that is still growing gives no point, which keeps the wait in IEPickFromGrid going. The
// limit of 0.99 accepts a scale that stops just short of 1.
std::optional<Engine::Vector2> StepTab(EIngameState step) {
    for (const FDButtonChangeStep* tab : Engine::FindObjectsOfType<FDButtonChangeStep>()) {
        if (tab->ingameState != step || !tab->container) continue;
        // Popped in: the tab is at full size.
        if (tab->container->transform().LocalScale().x < 0.99f) return std::nullopt;
        return CentreOf(static_cast<const Engine::RectTransform&>(tab->container->transform()));
    }
    return std::nullopt;
}

namespace {

// The first row of the open grid, with the popup's interactable flag.
template <class TPopup, class TRow>
std::optional<Engine::Vector2> SlotOf(int column) {
    const TPopup* popup = Engine::FindObjectOfType<TPopup>();
    if (!popup || !popup->scroller) return std::nullopt;
    const auto* row = dynamic_cast<const TRow*>(popup->scroller->GetCellViewAtDataIndex(0));
    // Only the upper end is tested, so the column must not be negative. A slot without data, as in
    // a row that is not full, gives no point either.
    if (!row || column >= static_cast<int>(row->rows.size())) return std::nullopt;
    const auto& slot = row->rows[static_cast<std::size_t>(column)];
    if (!slot || !slot->Data()) return std::nullopt;
    return CentreOf(static_cast<const Engine::RectTransform&>(slot->transform()));
}

// Takes the first of the three grids that is found, which assumes that one is open at a time. Null
// means that none is.
const LFramework::PopupBehaviour* OpenGrid() {
    const BasePopup* grid = Engine::FindObjectOfType<PopupPaint>();
    if (!grid) grid = Engine::FindObjectOfType<PopupPattern>();
    if (!grid) grid = Engine::FindObjectOfType<PopupSticker>();
    return grid ? grid->popupBehaviour.Get() : nullptr;
}

}  // namespace

// Being open is not enough: the popup's canvas group must also accept input, so a tap sent after
// this reaches a slot.
bool GridShown() {
    const LFramework::PopupBehaviour* grid = OpenGrid();
    return grid && grid->GetCanvasGroup() && grid->GetCanvasGroup()->Interactable();
}

// Needs no step, because the popup that is open decides: a grid that does not exist gives nothing
// and the next kind is tried.
std::optional<Engine::Vector2> GridSlot(int column) {
    if (auto at = SlotOf<PopupPaint, FDPaintCellView>(column)) return at;
    if (auto at = SlotOf<PopupPattern, FDPatternCellView>(column)) return at;
    return SlotOf<PopupSticker, FDStickerCellView>(column);
}

// An active container is not enough, since a strip can be active while it still lies off to the
// side. Only the horizontal place is tested. The pattern step is judged by its pattern strip, also
// when a colour is about to be picked.
bool StripShown(EIngameState step) {
    const ItemScrollerBase* picker = PickerOf(step, false);
    if (!picker || !picker->container || !picker->container->ActiveInHierarchy()) return false;
    const Engine::ScrollRect* scroll = picker->scrollRect.Get();
    if (!scroll || !scroll->Viewport()) return false;
    // Slid in: the strip lies on the screen.
    const Engine::Vector2 centre = CentreOf(*scroll->Viewport());
    const auto& input = Engine::World::Current().Service<Engine::InputSystem>();
    return centre.x > 0 && centre.x < static_cast<float>(input.ScreenWidth());
}

// Goes through the cell views in use, not through the data, so a target scrolled away is not found
// and IEPick scrolls on. A match must also have its centre inside the viewport and uncovered, or
// the tap would land on something else.
std::optional<Engine::Vector2> RightCell(EIngameState step, const NailLevelInfor& target,
                                         bool colourStrip) {
    const ItemScrollerBase* picker = PickerOf(step, colourStrip);
    if (!picker || !picker->scroller || !picker->scrollRect || !picker->scrollRect->Viewport())
        return std::nullopt;
    const Engine::RectTransform& viewport = *picker->scrollRect->Viewport();
    for (Engine::ListCellView* cell : picker->scroller->ActiveCellViews()) {
        const auto* view = dynamic_cast<const PickerCellView*>(cell);
        if (!view || !ShowsTarget(*view, step, colourStrip, target)) continue;
        const Engine::Vector2 centre =
            CentreOf(static_cast<const Engine::RectTransform&>(view->transform()));
        if (Inside(viewport, centre) && Uncovered(*cell, centre)) return centre;
    }
    return std::nullopt;
}

// A missing picker counts as still moving, so the caller's wait runs to its limit and reports it.
bool StripSettled(EIngameState step, bool colourStrip) {
    const ItemScrollerBase* picker = PickerOf(step, colourStrip);
    if (!picker || !picker->scrollRect) return false;
    // Drifting slower than this, a cell stays under the finger for the tap.
    constexpr float kStill = 40;  // canvas units a second
    // At 60 frames a second this limit comes to less than 0.7 units a frame.
    return glm::length(picker->scrollRect->Velocity()) < kStill;
}

// Gives a straight drag through the viewport's centre over 90 % of its height. For a height of 400
// the reach is 180, so the finger goes from 180 below the centre to 180 above it, or the other way
// when upwards is false. Stopping short of the edges keeps both ends on the strip.
std::vector<Engine::Vector2> StripScroll(EIngameState step, bool colourStrip, bool upwards) {
    const ItemScrollerBase* picker = PickerOf(step, colourStrip);
    if (!picker || !picker->scrollRect || !picker->scrollRect->Viewport()) return {};
    const auto corners = picker->scrollRect->Viewport()->GetWorldCorners();
    const Engine::Vector2 centre = CentreOf(*picker->scrollRect->Viewport());
    const float reach = (corners[2].y - corners[0].y) * (upwards ? 0.45f : -0.45f);
    return {centre - Engine::Vector2(0, reach), centre + Engine::Vector2(0, reach)};
}

// Compares the decal's present placement with its target and works out the drag, the wheel and the
// twist together. Each gesture changes what the others were measured from, so IEPlaceDecal asks
// again before the next one. Nothing is given while the decal is hidden or has no sprite.
std::optional<DecalMoves> DecalToTarget(const Nail& nail, EIngameState step) {
    const std::optional<DecalInPlay> play = DecalOf(nail, step);
    if (!play || !play->decal->gameObject().ActiveInHierarchy() || !play->decal->Sprite())
        return std::nullopt;
    const Engine::Transform& decal = play->decal->transform();
    // The target position is given in the space of the decal's parent, so this transform takes it
    // to the world before it is projected.
    const Engine::Transform& space = *decal.Parent();
    const StickerObjectInfor now = play->decal->Placement();
    const StickerObjectInfor& goal = play->target;
    DecalMoves moves;
    moves.grab = ScreenPointOf(decal.Position());
    moves.drop = ScreenPointOf(
        space.TransformPoint({goal.LocalPositonValue().x, goal.LocalPositonValue().y, 0}));
    // Absolute values, so a mirrored decal is compared by size alone. The lower limit keeps a
    // decal scaled to 0 from causing a division by zero.
    const float ratio =
        std::abs(goal.LocalScaleValue().x) / std::max(std::abs(now.LocalScaleValue().x), 1e-4f);
    // A notch multiplies the size by a fixed factor, so the number of notches is a quotient of
    // logarithms. With a factor of 1.1, for instance, a ratio of 1.21 needs 2 notches and a ratio
    // of 1 / 1.1 needs -1. Rounding leaves up to half a notch of difference.
    moves.wheelNotches = static_cast<int>(
        std::lround(std::log(ratio) / std::log(Engine::TwoFingerTracker::kPinchPerWheelNotch)));
    // A right-drag sideways turns about where it went down, clockwise to the right.
    const float turn = Turn180(Turn180(goal.LocalRotateValue()) - Turn180(now.LocalRotateValue()));
    // A goal of 170 and a present angle of -170 differ by 340, which Turn180 makes -20: the short
    // way round. The minus sign turns that into a drag to the right.
    const float pixels = -turn / Engine::TwoFingerTracker::kTwistDegreesPerPixel;
    moves.twist = {moves.grab, moves.grab + Engine::Vector2(pixels, 0)};
    return moves;
}

// Builds one zigzag path with two points a row. The direction alternates, so the finger moves on
// to the next row at the side where it already is instead of crossing back over the nail. Without
// a paint layer the path is empty.
std::vector<Engine::Vector2> PolishRows(const Nail& nail, float spacing, float offset) {
    std::vector<Engine::Vector2> path;
    const NailLayer* polish = nail.PaintAbleLayer();
    if (!polish) return path;
    const Engine::Transform& quad = polish->transform();
    // The quad's own units: 1 x 1, centred. Stay a little inside, where strokes land.
    constexpr float kInside = 0.46f;
    const float height = quad.LossyScale().y;
    // Turns the spacing from world units into parts of the quad's height: 0.3 on a quad 2 units
    // high gives 0.15, or 7 rows. The lower limit of 0.02 keeps a path to about 47 rows, the upper
    // one of 0.5 leaves 2, and the floor under the height avoids a division by zero.
    const float rowsApart = std::clamp(spacing / std::max(height, 1e-3f), 0.02f, 0.5f);
    bool rightwards = true;
    // With rows 0.15 apart, an offset of 0.5 starts at -0.46 + 0.075 = -0.385, midway between the
    // first two rows of a pass without offset.
    for (float v = -kInside + offset * rowsApart; v <= kInside; v += rowsApart) {
        const float from = rightwards ? -kInside : kInside;
        path.push_back(ScreenPointOf(quad.TransformPoint({from, v, 0})));
        path.push_back(ScreenPointOf(quad.TransformPoint({-from, v, 0})));
        rightwards = !rightwards;
    }
    return path;
}

}  // namespace Game::App::BotEyes
