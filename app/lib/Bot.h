#pragma once
// The bot (`glamoria --bot`): plays levels through input only, the way a player copies
// the guide. In each level it taps the nails one after the other; for each step of the
// selected nail it reads the target from the level (as the guide shows it), picks the
// cell of the strip that shows it, strokes the polish over the nail, and drags, pinches (wheel) and
// twists (right-drag) the sticker and the icon onto their target placements, until the nail is
// finished. It starts where a player starts, on the home screen after the loading
// screen: it taps the level panel (first skipping a level's waiting time through the
// rewarded ad), plays the level, waits to be back home, and goes on while levels are
// left to play. Back home for the last time, it picks the other mascot in the mascot
// choice (from the mascot's button on the map) and waits for the map's mascot to wear
// it, then opens the collection, checks that it lists every picture taken and closes
// it; then it ends the run.
//
// With a design kind the bot plays a free design instead: from the home screen it taps
// the free-design button and chooses a hand or a foot in the dialog; on the first nail it
// opens each step's grid from its tab and picks a slot, strokes the polish over the nail,
// places the sticker, captures the design, waits for the picture and goes back home.
//
// A step that does not move on within its patience ends the run with a failure saying
// where the bot got stuck.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/BotFinger.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include "game/data/EDesignType.h"
#include "game/data/EIngameState.h"

namespace Game {
class IngameManager;
class Nail;
class NailLevelInfor;
}  // namespace Game

namespace Game::App {

struct BotReport {
    int levelsCompleted = 0;
    bool designCaptured = false;  // the free design's picture was written
    std::string failure;          // empty while nothing went wrong
};

class Bot : public Engine::Component {
public:
    // Seconds a step may take before the bot gives up.
    static constexpr float kPatienceSeconds = 30;
    // Tries at one step of a nail (a stroke pass, a pick, a placement) before giving up.
    static constexpr int kTries = 4;
    // The start and loading screens take some 13 s before the home screen.
    static constexpr float kLoadingPatienceSeconds = 40;
    // Longer than the local ad network's countdown.
    static constexpr float kAdWatchSeconds = 6;
    // Back home after a level: the gift box, the items' flights and the bonus offer
    // with its ad and its own flights.
    static constexpr float kPresentationPatienceSeconds = 120;

    Bot(int levels, std::shared_ptr<BotReport> report,
        std::optional<EDesignType> freeDesign = std::nullopt)
        : levels_(levels), report_(std::move(report)), freeDesign_(freeDesign) {}

protected:
    void Start() override;

private:
    Engine::Routine IEPlay();
    Engine::Routine IEPlayLevel();
    Engine::Routine IEWorkNail(int id);
    // Closes the dialogs that opened over the level (the rating question, say).
    Engine::Routine IECloseDialogs();
    Engine::Routine IEStep(Nail& nail, EIngameState step);
    // Taps the strip's cell with the target's item, scrolling the strip until it shows.
    Engine::Routine IEPick(EIngameState step, bool colourStrip, const NailLevelInfor& target);
    Engine::Routine IEPaint(Nail& nail);
    // Passes of polish strokes over the nail while it is in its painting step (and while
    // `goOn` holds, when given).
    Engine::Routine IEStrokePolish(Nail& nail, std::function<bool()> goOn = {});
    Engine::Routine IEPlayFreeDesign(EDesignType design);
    // A new player's first game: the home screen's hint, then the guided design, tapping
    // wherever a hint points and painting while the drawing is demonstrated, until the
    // first picture has brought the player home.
    Engine::Routine IEFollowFirstDesign();
    // What a player does when nothing is pointed at: paints the nail in front of them if
    // they have not painted it yet, goes back to the hand, or takes up a nail they have
    // not decorated yet.
    Engine::Routine IEGoOnUnguided(std::vector<int>& decorated, std::vector<int>& painted);
    // Opens the step's grid from its tab and taps a slot of its first row.
    Engine::Routine IEPickFromGrid(EIngameState step);
    // Taps the object of that name, failing the run when none is shown.
    Engine::Routine IETapNamed(std::string name);
    Engine::Routine IEPickPattern(const NailLevelInfor& target);
    Engine::Routine IEPlaceDecal(Nail& nail, EIngameState step);
    Engine::Routine IEGoOnFromHome();
    Engine::Routine IEVisitHomePopups();
    // Taps the named button of the open dialog once the dialog takes taps.
    Engine::Routine IETapDialogButton(const char* name);
    Engine::Routine IESkipTheWait();
    // Back home after a level, until the home screen takes taps again: closes the
    // full-screen ads that come up, waits out the reward presentation and claims the
    // bonus items through the rewarded ad the bonus dialog offers.
    Engine::Routine IEAfterLevel();
    // Agrees to the consent screen and confirms the age asked on a first start.
    Engine::Routine IEAnswerFirstStart();
    // Waits until `ready` holds; fails the run with `what` after `seconds`.
    Engine::Routine IEWaitFor(std::function<bool()> ready, std::string what,
                              float seconds = kPatienceSeconds);
    Engine::Routine IETapWorld(Engine::Vector3 world);

    void Fail(std::string what);
    bool Failed() const { return !report_->failure.empty(); }

    int levels_;
    std::shared_ptr<BotReport> report_;
    std::optional<EDesignType> freeDesign_;
    BotFinger finger_;
};

}  // namespace Game::App
