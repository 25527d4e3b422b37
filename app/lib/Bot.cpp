/*
 * Plays the game through a set of coroutines. Each one waits until BotEyes or BotHints reports a
 * screen as ready, asks them for a screen point, and sends taps, strokes or wheel turns through
 * finger_. Start chooses one of two top routines, the levels or a free design, and both end the
 * run by quitting the world. Trouble travels through one shared value, the failure text in
 * report_: the first Fail fills it, and callers test Failed() after a wait, because a coroutine
 * here hands back no result of its own.
 */
#include "app/lib/Bot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/lib/BotEyes.h"
#include "app/lib/BotHints.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/popups/PopupBehaviour.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/ingame/BrushManager.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/LevelMode.h"

namespace Game::App {

namespace {

// Frames the finger takes from one point of a path to the next.
constexpr int kFramesPerLeg = 2;
// Rows of a polish pass are this many brush widths apart.
constexpr float kRowSpacing = 0.6f;
// Frames a decal drag or twist takes.
constexpr int kDragFrames = 12;
// A strip is looked through this many times, scrolled on between looks.
constexpr int kScrollLooks = 24;
// Out of 24 looks, 0 to 7 scroll one way, 8 to 15 scroll back, and 16 to 23 go the first way
// again.
constexpr int kLooksOneWay = 8;
constexpr float kStripSettleSeconds = 8;
// Waited in real time, so a game clock that is slowed or stopped behind a dialog does not hold the
// bot up.
constexpr float kDialogSeconds = 0.6f;
// The capture of a free design, from the picture until its controls are back.
constexpr float kCaptureSeconds = 2;
// Seconds with nothing pointed at before the bot goes on by itself, as a player would.
constexpr float kHintlessSeconds = 2.5f;
// After a tap on a hint, while what it opens comes in.
constexpr float kAfterHintSeconds = 0.4f;
// The whole guided design, from the home screen's hint to the first picture.
constexpr float kFirstDesignPatienceSeconds = 240;
// The bonus dialog's button that claims its items through a rewarded ad.
constexpr std::string_view kClaimButton = "Claim";

bool NailStepDone(const Nail& nail) {
    return nail.CurrentStepState() == ENailStepState::Done;
}

}  // namespace

// A design kind given to the constructor selects the free design, and levels_ is then not read.
void Bot::Start() {
    StartCoroutine(freeDesign_ ? IEPlayFreeDesign(*freeDesign_) : IEPlay());
}

// Keeps the first reason: later calls, often consequences of it, neither replace the text nor log.
// Callers may therefore report a failure without testing for an earlier one. The text must not be
// empty, because Failed() tests for exactly that.
void Bot::Fail(std::string what) {
    if (!Failed()) {
        report_->failure = std::move(what);
        Engine::Log::Error("bot: {}", report_->failure);
    }
}

// Asks once a frame, and goes straight on when the condition already holds. A timeout shows
// through Failed() alone, so the caller has to test it. The function and the text are taken by
// value so that they live in the coroutine's own frame while it is suspended.
Engine::Routine Bot::IEWaitFor(std::function<bool()> ready, std::string what, float seconds) {
    float waited = 0;
    while (!ready()) {
        if (waited > seconds) {
            Fail("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
            co_return;
        }
        co_await Engine::NextFrame{};
        // Unscaled time, so the patience also runs out while the game's own clock stands still.
        waited += Engine::Time::UnscaledDeltaTime();
    }
}

// The point is projected once and not followed afterwards, so the object should be standing still
// when this is called.
Engine::Routine Bot::IETapWorld(Engine::Vector3 world) {
    co_await finger_.Tap(BotEyes::ScreenPointOf(world));
}

// Runs the whole session. The guided first design, when its hint is due, comes before the counted
// levels and does not add to levelsCompleted. A level counts once the home screen is back after
// it. With levels_ at 0 the bot goes straight on to the home dialogs.
Engine::Routine Bot::IEPlay() {
    co_await IEAnswerFirstStart();
    co_await IEWaitFor(BotEyes::HomeReady, std::string("the home screen after loading"),
                       kLoadingPatienceSeconds);
    if (!Failed() && BotHints::HomeHintComing()) co_await IEFollowFirstDesign();
    for (int played = 0; played < levels_ && !Failed(); ++played) {
        co_await IEGoOnFromHome();
        if (Failed()) break;
        co_await IEWaitFor(BotEyes::LevelReady, std::string("the level to open"));
        if (Failed()) break;
        Engine::Log::Message("bot: level {}", GameStatic::CurrentLevel());
        co_await IEPlayLevel();
        if (Failed()) break;
        co_await IEAfterLevel();
        // IEAfterLevel sets no failure when its time runs out, so this wait is what reports a home
        // screen that does not come back.
        co_await IEWaitFor(BotEyes::HomeReady, std::string("the home screen after the level"));
        if (Failed()) break;
        ++report_->levelsCompleted;
    }
    if (!Failed()) co_await IEVisitHomePopups();
    // Reached with or without a failure, so the run ends either way and the report tells the two
    // apart.
    Engine::World::Current().Quit();
}

Engine::Routine Bot::IEPlayLevel() {
    for (int id = 0; id < TotalNail::kNailCount && !Failed(); ++id) co_await IEWorkNail(id);
}

// Waits for the overview, zooms onto the nail, then repeats three things: read the driver's step,
// play it once, wait until it changes or the nail is done. The bot keeps no list of steps and
// follows whatever step the driver is in. The raw pointers are held across the waits, so the
// level's set must stay loaded until the nail is finished.
Engine::Routine Bot::IEWorkNail(int id) {
    IngameManager* driver = IngameManager::Instance();
    Nail* nail = driver && driver->UsedSet() ? driver->UsedSet()->NailAt(id) : nullptr;
    if (!nail) {
        Fail("the level has no nail " + std::to_string(id));
        co_return;
    }
    co_await IEWaitFor(BotEyes::OverviewReady, "the overview before nail " + std::to_string(id));
    if (Failed()) co_return;
    // A dialog lying over the hand would take the tap meant for the nail.
    co_await IECloseDialogs();
    // A first-time player starts on nail 0 without a tap.
    if (driver->CurrentNail() != nail || nail->WorkingState() != EWorkingState::Working)
        co_await IETapWorld(nail->transform().Position());
    co_await IEWaitFor([nail] { return BotEyes::ZoomedOnto(*nail); },
                       "the zoom onto nail " + std::to_string(id));
    while (!Failed() && !NailStepDone(*nail)) {
        // Read before the step is played. Read afterwards, it could already be the next step, and
        // the wait below would then look for a change from the wrong one.
        const EIngameState step = driver->IngameState();
        co_await IEStep(*nail, step);
        if (Failed()) co_return;
        // Playing a step may end without moving the game on, for instance after the last pass of
        // polish. This wait turns that into a failure that names the nail and the step.
        co_await IEWaitFor(
            [nail, driver, step] { return NailStepDone(*nail) || driver->IngameState() != step; },
            "nail " + std::to_string(id) + " to leave its " + std::string(NameOf(step)) + " step");
    }
}

// Closes up to kTries dialogs, one a round, looking again after each in case another is open. It
// sets no failure: a dialog that stays is left for the caller's next wait to notice.
Engine::Routine Bot::IECloseDialogs() {
    for (int closed = 0; closed < kTries; ++closed) {
        const std::optional<Engine::Vector2> close = BotEyes::OpenDialogClose();
        if (!close) co_return;
        // A dialog opens with a short animation before its button takes taps.
        co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
        co_await finger_.Tap(*close);
        // Time for the dialog to go, so that the next round does not find the same button again.
        co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
    }
}

// Plays one step once. Stickers and icons share a routine because both are decals to be dragged,
// scaled and turned. The remaining states get no input here: one frame passes and the caller's
// wait watches for the change.
Engine::Routine Bot::IEStep(Nail& nail, EIngameState step) {
    switch (step) {
        case EIngameState::Drawing:
            co_await IEPaint(nail);
            break;
        case EIngameState::Pattern:
            co_await IEPickPattern(nail.LevelInfor());
            break;
        case EIngameState::Sticker:
        case EIngameState::Icon:
            co_await IEPlaceDecal(nail, step);
            break;
        default:
            co_await Engine::NextFrame{};
            break;
    }
}

// Taps the target's cell if it can be seen, otherwise scrolls and looks again. Returning without a
// failure means that the cell was tapped, not that the game accepted it; the caller learns that
// from the driver's step. The target is held by reference across the waits, so it must outlive the
// routine.
Engine::Routine Bot::IEPick(EIngameState step, bool colourStrip, const NailLevelInfor& target) {
    co_await IEWaitFor([step] { return BotEyes::StripShown(step); },
                       std::string("the strip of the ") + std::string(NameOf(step)) + " step");
    for (int look = 0; look < kScrollLooks && !Failed(); ++look) {
        // A cell is tapped where it stands still.
        co_await IEWaitFor([step, colourStrip] { return BotEyes::StripSettled(step, colourStrip); },
                           std::string("the strip to stand still"), kStripSettleSeconds);
        if (Failed()) co_return;
        if (const auto cell = BotEyes::RightCell(step, target, colourStrip)) {
            co_await finger_.Tap(*cell);
            // Lets the game take the tap before the caller reads the driver's step.
            co_await Engine::WaitForSeconds{0.2f};
            co_return;
        }
        // Along the strip one way for a few looks, then back the other way.
        const bool upwards = (look / kLooksOneWay) % 2 == 0;
        // Look 7 gives 7 / 8 = 0, still upwards; look 8 gives 1, downwards; look 16 gives 2,
        // upwards again. A target passed over on the way out gets a second chance on the way back.
        co_await finger_.Stroke(BotEyes::StripScroll(step, colourStrip, upwards), 6);
    }
    // A strip that did not show in time skips the loop and ends here with its own message, so the
    // one below stands for a full search without a find.
    if (Failed()) co_return;
    Fail(std::string("the target's item is not in the strip of the ") + std::string(NameOf(step)) +
         (colourStrip ? " step's colours" : " step"));
}

// The pick comes first because IEStrokePolish reads the brush in use when it starts. After a
// failed pick the stroke loop ends before its first pass.
Engine::Routine Bot::IEPaint(Nail& nail) {
    co_await IEPick(EIngameState::Drawing, false, nail.LevelInfor());
    co_await IEStrokePolish(nail);
}

// Makes up to kTries passes, testing the step and goOn before each one; a pass once begun is not
// cut short. Running out of passes is no failure here, and the caller decides what that means.
Engine::Routine Bot::IEStrokePolish(Nail& nail, std::function<bool()> goOn) {
    const BrushManager* brushes = Engine::FindObjectOfType<BrushManager>();
    const BrushInfor* brush = brushes ? brushes->CurrentBrush() : nullptr;
    // Without a brush or its decal the width falls back to 0.5, which puts the rows 0.5 * 0.6 =
    // 0.3 world units apart. Since kRowSpacing is below 1, neighbouring strokes overlap.
    const float width = brush && brush->paintDecal ? brush->paintDecal->Size() : 0.5f;
    // Rows across the polish layer, bottom to top, each pass between the last's rows.
    for (int pass = 0;
         pass < kTries && !Failed() &&
         IngameManager::Instance()->IngameState() == EIngameState::Drawing && (!goOn || goOn());
         ++pass) {
        // Worked out anew for each pass, from where the camera shows the nail now. The offsets run
        // 0, 0.5, 0, 0.5, so the third pass goes over the rows of the first again.
        const std::vector<Engine::Vector2> path =
            BotEyes::PolishRows(nail, width * kRowSpacing, pass % 2 == 0 ? 0.0f : 0.5f);
        co_await finger_.Stroke(path, kFramesPerLeg);
        // Gives the game a frame to react to the pass before the loop reads the step.
        co_await Engine::NextFrame{};
    }
}

// Picks the pattern, then its colour. If the driver has already left the pattern step after the
// first pick, the colour strip is not searched.
Engine::Routine Bot::IEPickPattern(const NailLevelInfor& target) {
    for (bool colourStrip : {false, true}) {
        co_await IEPick(EIngameState::Pattern, colourStrip, target);
        if (Failed() || IngameManager::Instance()->IngameState() != EIngameState::Pattern)
            co_return;
    }
}

// Picks the item, then repeats drag, wheel and twist. The moves are measured again before each
// gesture because the one before has changed the decal, and the step is read after each because
// the game may accept the placement at any point. Rounds used up without success set no failure
// here; the wait in IEWorkNail reports it.
Engine::Routine Bot::IEPlaceDecal(Nail& nail, EIngameState step) {
    co_await IEPick(step, false, nail.LevelInfor());
    for (int attempt = 0; attempt < kTries && !Failed(); ++attempt) {
        const std::optional<BotEyes::DecalMoves> moves = BotEyes::DecalToTarget(nail, step);
        if (!moves) co_return;
        std::vector<Engine::Vector2> drag{moves->grab, moves->drop};
        co_await finger_.Stroke(std::move(drag), kDragFrames);
        co_await Engine::WaitForSeconds{0.1f};
        if (IngameManager::Instance()->IngameState() != step) co_return;
        // Only the wheel part of this measurement is used. A decal that already has the target's
        // size gives a ratio of 1, log 1 = 0, and so 0 notches.
        if (const auto fit = BotEyes::DecalToTarget(nail, step)) {
            co_await finger_.Wheel(fit->grab, fit->wheelNotches);
            co_await Engine::WaitForSeconds{0.1f};
            if (IngameManager::Instance()->IngameState() != step) co_return;
        }
        if (const auto turn = BotEyes::DecalToTarget(nail, step)) {
            co_await finger_.Stroke(turn->twist, kDragFrames, Engine::MouseButton::Right);
            co_await Engine::WaitForSeconds{0.2f};
            if (IngameManager::Instance()->IngameState() != step) co_return;
        }
    }
}

// Looks once and does not wait, so the object has to be on the screen when this is called.
Engine::Routine Bot::IETapNamed(std::string name) {
    const std::optional<Engine::Vector2> at = BotEyes::Named(name);
    if (!at) {
        Fail("the screen shows no " + name);
        co_return;
    }
    co_await finger_.Tap(*at);
}

// Takes an item for a free design. Unlike IEPick it compares nothing with a target: a fixed slot
// is tapped, whatever it holds.
Engine::Routine Bot::IEPickFromGrid(EIngameState step) {
    const std::string what(NameOf(step));
    co_await IEWaitFor([step] { return BotEyes::StepTab(step).has_value(); },
                       "the tab of the " + what + " step");
    if (Failed()) co_return;
    // The optional is read without a test, relying on the wait just above having seen the tab.
    // Keep the two together.
    co_await finger_.Tap(*BotEyes::StepTab(step));
    co_await IEWaitFor(BotEyes::GridShown, "the grid of the " + what + " step");
    if (Failed()) co_return;
    // The second slot of the first row: the one the guided design points at.
    const std::optional<Engine::Vector2> slot = BotEyes::GridSlot(1);
    // Columns count from 0. Nothing comes back when the row has fewer than two slots or its second
    // one holds no data.
    if (!slot) {
        Fail("the grid of the " + what + " step shows no item in its first row");
        co_return;
    }
    co_await finger_.Tap(*slot);
    // Gone, with its dimmer, before the next tap.
    co_await IEWaitFor([] { return LFramework::PopupBehaviour::PopupCount() == 0; },
                       "the grid of the " + what + " step to close");
}

// Most steps are guarded by !Failed() instead of returning, so that a failure falls through to the
// Quit at the end. A new step has to do the same, or quit before it returns, or the run would stay
// open.
Engine::Routine Bot::IEPlayFreeDesign(EDesignType design) {
    // From the loading screen home, the home's free-design button, then the dialog's
    // hand or foot.
    co_await IEAnswerFirstStart();
    co_await IEWaitFor(BotEyes::HomeReady, std::string("the home screen after loading"),
                       kLoadingPatienceSeconds);
    if (!Failed() && BotHints::HomeHintComing()) co_await IEFollowFirstDesign();
    if (!Failed()) {
        if (const auto button = BotEyes::HomeFreeDesignButton())
            co_await finger_.Tap(*button);
        else
            Fail("the home screen shows no free-design button");
    }
    // Points at a string literal, so the lambda below can copy the pointer and still use it frames
    // later.
    const char* choice = design == EDesignType::ToeNail ? "ButtonFoot" : "ButtonHand";
    if (!Failed()) {
        co_await IEWaitFor([choice] { return BotEyes::OpenDialogButton(choice).has_value(); },
                           std::string("the hand-or-foot dialog"));
    }
    // The dialog opens with a short animation before its buttons take taps.
    co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
    if (!Failed()) {
        if (const auto button = BotEyes::OpenDialogButton(choice)) co_await finger_.Tap(*button);
    }
    if (!Failed()) {
        // A level's overview would satisfy OverviewReady too; the mode test makes sure that this
        // is the free design.
        co_await IEWaitFor([] { return BotEyes::OverviewReady() && !IsLevelMode(); },
                           std::string("the free design to open"));
    }
    IngameManager* driver = IngameManager::Instance();
    Nail* nail = driver && driver->UsedSet() ? driver->UsedSet()->NailAt(0) : nullptr;
    // Also the way out for earlier failures. Fail keeps their text, so this message is recorded
    // when nothing else went wrong and the nail is missing. Below this point nail is not null.
    if (Failed() || !nail) {
        Fail("the free design has no nail to decorate");
        Engine::World::Current().Quit();
        co_return;
    }
    Engine::Log::Message("bot: free design on a {}",
                         design == EDesignType::ToeNail ? "foot" : "hand");
    co_await IETapWorld(nail->transform().Position());
    co_await IEWaitFor([nail] { return BotEyes::ZoomedOnto(*nail); },
                       std::string("the zoom onto nail 0"));
    if (!Failed()) co_await IEPickFromGrid(EIngameState::Drawing);
    // Ends after kTries passes at the latest, and the bot then opens the pattern grid whether or
    // not the game has changed its step.
    if (!Failed()) co_await IEStrokePolish(*nail);
    if (!Failed()) co_await IEPickFromGrid(EIngameState::Pattern);
    if (!Failed()) co_await IEPickFromGrid(EIngameState::Sticker);
    if (!Failed()) {
        // The sticker is dragged a little, as a player settles it.
        if (const auto moves = BotEyes::DecalToTarget(*nail, EIngameState::Sticker)) {
            // Moved by 20 and 10 from where it lies. The drop point in moves belongs to a target
            // placement and is left aside.
            std::vector<Engine::Vector2> nudge{moves->grab, moves->grab + Engine::Vector2(20, 10)};
            co_await finger_.Stroke(std::move(nudge), kDragFrames);
        }
    }
    // Counted before the capture button is tapped. Counted later, the number could already include
    // the new picture, and the wait for a longer list would run out.
    const std::size_t pictures = DataMain::ScreenshotList().size();
    if (!Failed()) co_await IETapNamed(std::string("ButtonCapture"));
    if (!Failed()) {
        co_await IEWaitFor([pictures] { return DataMain::ScreenshotList().size() > pictures; },
                           std::string("the design's picture"));
    }
    // Settled here, so a failure on the way home leaves it true: a report can show both a captured
    // design and a failure.
    report_->designCaptured = !Failed();
    // The controls come back after the picture; the home button leads home.
    for (int tries = 0; !Failed() && !BotEyes::HomeReady() && tries < kTries; ++tries) {
        co_await Engine::WaitForSecondsRealtime{kCaptureSeconds};
        // Both tests are made after the pause, so that Home is tapped only while the design is
        // still up and no scene change covers it. IETapNamed fails the run if the button is not
        // back by then.
        if (!BotEyes::HomeReady() && BotEyes::CoverOpen()) co_await IETapNamed(std::string("Home"));
    }
    // The tries above pause for 4 * 2 = 8 s at most and set no failure by running out; this wait
    // gives the home screen its full patience.
    if (!Failed())
        co_await IEWaitFor(BotEyes::HomeReady, std::string("the home screen after the design"));
    Engine::World::Current().Quit();
}

// Has no plan of steps. Each round takes the first rule that applies: close a dialog, tap where a
// hint points, paint along with the demonstration, or go on unguided after a pause. It ends when
// the home screen is ready, on a failure, or when the time for the whole design is used up.
Engine::Routine Bot::IEFollowFirstDesign() {
    co_await IEWaitFor([] { return BotHints::HomeHint().has_value(); },
                       std::string("the home screen's first hint"));
    if (Failed()) co_return;
    Engine::Log::Message("bot: the guided first design");
    co_await finger_.Tap(*BotHints::HomeHint());
    co_await IEWaitFor([] { return BotEyes::LevelReady() && !IsLevelMode(); },
                       std::string("the guided design to open"));
    // The nails the player has taken up, and those painted without a demonstration.
    std::vector<int> decorated, painted;
    const float start = Engine::Time::UnscaledTime();
    // Moved on after a hint, a painting or an unguided move, so it measures idle time, while start
    // bounds the whole design.
    float lastHint = start;
    while (!Failed() && !BotEyes::HomeReady()) {
        const float now = Engine::Time::UnscaledTime();
        if (now - start > kFirstDesignPatienceSeconds) {
            Fail("the guided design did not end with its picture");
            co_return;
        }
        // Looked up anew each round, since the driver and its current nail may be absent while
        // scenes change.
        IngameManager* driver = IngameManager::Instance();
        Nail* nail = driver ? driver->CurrentNail() : nullptr;
        if (nail && BotEyes::ZoomedOnto(*nail) &&
            std::find(decorated.begin(), decorated.end(), nail->ID()) == decorated.end())
            decorated.push_back(nail->ID());
        if (BotEyes::OpenDialogClose() && !BotEyes::GridShown()) {
            // A dialog over the design (the rating question, say) is answered first; the
            // step's grids are where the hints point.
            co_await IECloseDialogs();
        } else if (const std::optional<Engine::Vector2> hint = BotHints::MaskHint()) {
            co_await finger_.Tap(*hint);
            co_await Engine::WaitForSecondsRealtime{kAfterHintSeconds};
            lastHint = Engine::Time::UnscaledTime();
        } else if (BotHints::DrawingShown() && nail && BotEyes::ZoomedOnto(*nail)) {
            // Stops after the pass during which the demonstration ends. The nail is not entered in
            // painted, so IEGoOnUnguided may still paint it once.
            co_await IEStrokePolish(*nail, BotHints::DrawingShown);
            lastHint = Engine::Time::UnscaledTime();
        } else if (now - lastHint > kHintlessSeconds && BotEyes::CoverOpen()) {
            co_await IEGoOnUnguided(decorated, painted);
            lastHint = Engine::Time::UnscaledTime();
        } else {
            // An idle round has to give up a frame, or the loop would spin while the game stands
            // still.
            co_await Engine::NextFrame{};
        }
    }
}

// Makes one move and returns, so that the caller can look for hints again. While the view is
// neither zoomed onto the current nail nor back in the overview, it does nothing.
Engine::Routine Bot::IEGoOnUnguided(std::vector<int>& decorated, std::vector<int>& painted) {
    IngameManager* driver = IngameManager::Instance();
    if (!driver || !driver->UsedSet()) co_return;
    Nail* nail = driver->CurrentNail();
    if (nail && BotEyes::ZoomedOnto(*nail)) {
        if (driver->IngameState() == EIngameState::Drawing &&
            std::find(painted.begin(), painted.end(), nail->ID()) == painted.end()) {
            // Entered before the painting, so it happens once a nail; on the next idle round the
            // bot taps BackToHand instead.
            painted.push_back(nail->ID());
            // Until a hint points on.
            co_await IEStrokePolish(*nail, [] { return !BotHints::MaskHint(); });
        } else {
            co_await IETapNamed(std::string("BackToHand"));
        }
        co_return;
    }
    if (!BotEyes::OverviewReady()) co_return;
    for (int id = 0; id < TotalNail::kNailCount; ++id) {
        if (std::find(decorated.begin(), decorated.end(), id) != decorated.end()) continue;
        if (Nail* next = driver->UsedSet()->NailAt(id)) {
            // The nail is not marked here. The caller adds it to decorated once it is zoomed onto,
            // so a tap that missed is tried again.
            co_await IETapWorld(next->transform().Position());
            co_return;
        }
    }
}

// The play point is asked for after the wait has been skipped, so that it reflects the panel as it
// is then.
Engine::Routine Bot::IEGoOnFromHome() {
    if (BotEyes::HomeLevelWaiting()) co_await IESkipTheWait();
    if (Failed()) co_return;
    const std::optional<Engine::Vector2> play = BotEyes::HomePlayButton();
    if (!play) {
        Fail("the home screen shows no level to play");
        co_return;
    }
    co_await finger_.Tap(*play);
}

// The name is kept as a raw pointer across the waits, so pass a literal. The button is looked up
// again after the animation, as it may have moved; if it has gone, nothing is tapped and no
// failure is set.
Engine::Routine Bot::IETapDialogButton(const char* name) {
    co_await IEWaitFor([name] { return BotEyes::OpenDialogButton(name).has_value(); },
                       std::string("the dialog's ") + name + " button");
    if (Failed()) co_return;
    // A dialog opens with a short animation before its buttons take taps.
    co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
    if (const auto button = BotEyes::OpenDialogButton(name)) co_await finger_.Tap(*button);
}

// Checks both dialogs against saved data: the mascot's id and the list of screenshots. The two
// button points are read at the start and reused after the mascot dialog, so the home view must
// not move in between.
Engine::Routine Bot::IEVisitHomePopups() {
    co_await IECloseDialogs();
    co_await IEWaitFor(BotEyes::HomeReady, std::string("the home screen before its dialogs"));
    const std::optional<Engine::Vector2> collection = BotEyes::HomeCollectionButton();
    const std::optional<Engine::Vector2> mascot = BotEyes::HomeMascotButton();
    if (Failed() || !collection || !mascot) {
        Fail("the home screen shows no collection or mascot button");
        co_return;
    }
    co_await finger_.Tap(*mascot);
    // Read before Next and Confirm are tapped, because the wait below recognises the new choice by
    // its difference from this id.
    const int before = DataMain::MascotID();
    co_await IETapDialogButton("Next");
    co_await IETapDialogButton("Confirm");
    // Waiting for the dialog to go as well keeps it from taking the later tap on the collection
    // button.
    co_await IEWaitFor([before] { return BotEyes::NoDialog() && DataMain::MascotID() != before; },
                       std::string("the mascot choice to store the other mascot"));
    co_await IEWaitFor(BotEyes::HomeMascotShowsStored,
                       std::string("the map's mascot to wear the chosen mascot"));
    if (Failed()) co_return;
    Engine::Log::Message("bot: the mascot is now {}", DataMain::MascotID());

    co_await finger_.Tap(*collection);
    co_await IEWaitFor([] { return BotEyes::CollectionListed().has_value(); },
                       std::string("the collection to show its pictures"));
    if (Failed()) co_return;
    const int listed = BotEyes::CollectionListed().value_or(0);
    const int taken = static_cast<int>(DataMain::ScreenshotList().size());
    // For example, 2 cells for 3 saved pictures fails the run with "lists 2 of the 3 pictures
    // taken".
    if (listed != taken) {
        Fail("the collection lists " + std::to_string(listed) + " of the " + std::to_string(taken) +
             " pictures taken");
        co_return;
    }
    Engine::Log::Message("bot: the collection lists the {} pictures taken", listed);
    co_await IETapDialogButton("Close");
    co_await IEWaitFor(BotEyes::NoDialog, std::string("the collection to close"));
}

// Running out of time is no failure here, since both callers go on to wait for the home screen
// with a patience of their own. The count grows by one frame a round, so the pauses around a tap
// do not use it up.
Engine::Routine Bot::IEAnswerFirstStart() {
    // A first start asks for consent and the player's age over the loading screen.
    for (float waited = 0; waited < kLoadingPatienceSeconds && !BotEyes::HomeReady();
         waited += Engine::Time::UnscaledDeltaTime()) {
        for (const char* answer : {"Agree", "Confirm"}) {
            if (!BotEyes::OpenDialogButton(answer)) continue;
            co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
            if (const auto button = BotEyes::OpenDialogButton(answer))
                co_await finger_.Tap(*button);
            co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
        }
        co_await Engine::NextFrame{};
    }
}

// Polls until the home screen is ready and handles one thing a round. Claiming the bonus can bring
// up a rewarded ad, which a later round then finds and closes.
Engine::Routine Bot::IEAfterLevel() {
    // An interstitial may come up as the level ends, a moment before the home screen.
    for (float waited = 0; waited < kPresentationPatienceSeconds && !BotEyes::HomeReady();
         waited += Engine::Time::UnscaledDeltaTime()) {
        if (BotEyes::AdCloseButton()) {
            co_await Engine::WaitForSecondsRealtime{kAdWatchSeconds};
            // Asked for again after the countdown: if the ad has gone by itself, nothing is
            // tapped.
            if (const auto close = BotEyes::AdCloseButton()) co_await finger_.Tap(*close);
        } else if (BotEyes::OpenDialogButton(kClaimButton)) {
            co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
            if (const auto claim = BotEyes::OpenDialogButton(kClaimButton))
                co_await finger_.Tap(*claim);
            co_await Engine::WaitForSecondsRealtime{kDialogSeconds};
        }
        co_await Engine::NextFrame{};
    }
}

// Called while the level's timer still locks it. Success is judged by the timer no longer locking
// and the home screen being ready, not by the ad having closed.
Engine::Routine Bot::IESkipTheWait() {
    const std::optional<Engine::Vector2> skip = BotEyes::HomeSkipButton();
    if (!skip) {
        Fail("the waiting level shows no skip button");
        co_return;
    }
    co_await finger_.Tap(*skip);
    // The ad runs its countdown before it can be closed; the wait ends when it pays.
    co_await IEWaitFor([] { return BotEyes::AdCloseButton().has_value(); },
                       std::string("the ad that skips the wait"));
    if (Failed()) co_return;
    co_await Engine::WaitForSecondsRealtime{kAdWatchSeconds};
    if (const auto close = BotEyes::AdCloseButton()) co_await finger_.Tap(*close);
    co_await IEWaitFor([] { return !BotEyes::HomeLevelWaiting() && BotEyes::HomeReady(); },
                       std::string("the wait to end after the ad"));
}

}  // namespace Game::App
