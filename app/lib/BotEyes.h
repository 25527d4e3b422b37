#pragma once
// What the bot sees on the screen, in screen pixels: whether the level, its overview or
// the home screen waits for the player, whether a strip shows and where the cell with
// the item of the level's target stands (the one the guide shows), the rows that cover a nail with
// polish, and the moves that bring a decal onto its target placement.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/EIngameState.h"
#include "game/data/NailLevelInfor.h"
#include "game/ingame/Nail.h"

namespace Game::App::BotEyes {

Engine::Vector2 ScreenPointOf(Engine::Vector3 world);

// The scene cover is open (or there is none).
bool CoverOpen();
// The level scene runs and its cover has opened.
bool LevelReady();
// The set shows all five nails and takes taps.
bool OverviewReady();
// The set has zoomed onto `nail` and shows it alone.
bool ZoomedOnto(const Nail& nail);
// The button of that name on a dialog that is open, if one is.
std::optional<Engine::Vector2> OpenDialogButton(std::string_view name);
// The close button of a dialog that is open, if one is.
std::optional<Engine::Vector2> OpenDialogClose();
// The home screen runs, its cover has opened and it takes taps.
bool HomeReady();
// The home screen's button into the free design, while it takes taps.
std::optional<Engine::Vector2> HomeFreeDesignButton();
// The home panel of the next level, while there is one to play.
std::optional<Engine::Vector2> HomePlayButton();
// The next level still waits out its time, and the button that skips the wait by an ad.
bool HomeLevelWaiting();
std::optional<Engine::Vector2> HomeSkipButton();
// The home map's collection button and the mascot's own button beside the mascot.
std::optional<Engine::Vector2> HomeCollectionButton();
std::optional<Engine::Vector2> HomeMascotButton();
// How many pictures the open collection lists, once they have loaded and shown.
std::optional<int> CollectionListed();
// The centre of a listed picture of the open collection, while its cell is on the screen.
std::optional<Engine::Vector2> CollectionPicture(int index);
// The map's mascot stands fully shown in the stored mascot's skin.
bool HomeMascotShowsStored();
// No dialog is open or still closing.
bool NoDialog();
// The close button of a full-screen ad on the screen.
std::optional<Engine::Vector2> AdCloseButton();
// The centre of the shown object of that name (a button), if there is one.
std::optional<Engine::Vector2> Named(std::string_view name);

// The free design's tab of the step.
std::optional<Engine::Vector2> StepTab(EIngameState step);
// A free-design grid is open and takes taps.
bool GridShown();
// The slot `column` of the open grid's first row, when it shows an item.
std::optional<Engine::Vector2> GridSlot(int column);

// The strip of that step is on the screen.
bool StripShown(EIngameState step);
// The cell of the step's strip (the pattern step's colour strip with `colourStrip`) that
// shows the target's item, when it is in view.
std::optional<Engine::Vector2> RightCell(EIngameState step, const NailLevelInfor& target,
                                         bool colourStrip = false);

// The step's strip stands still (no drag, no coasting).
bool StripSettled(EIngameState step, bool colourStrip = false);
// A drag along the step's strip that brings further cells into view: upwards (the cells
// after those in view) or downwards (those before).
std::vector<Engine::Vector2> StripScroll(EIngameState step, bool colourStrip, bool upwards);

// A zig-zag over the nail's polish layer, bottom to top, its rows `spacing` world units
// apart and shifted by `offset` rows.
std::vector<Engine::Vector2> PolishRows(const Nail& nail, float spacing, float offset);

struct DecalMoves {
    Engine::Vector2 grab, drop;          // a drag from the decal to the target's place
    int wheelNotches = 0;                // pinches towards the target's size
    std::vector<Engine::Vector2> twist;  // a right-drag about the decal towards its turn
};
// The moves for the decal of the step (Sticker or Icon) on the nail; none while no decal
// is in play.
std::optional<DecalMoves> DecalToTarget(const Nail& nail, EIngameState step);

}  // namespace Game::App::BotEyes
