/*
 * Checks the coroutine scheduler behind StartCoroutine: when a routine resumes, in what order, and
 * what ends it. A test starts routines on a component, moves the world on with StepFrames or
 * StepSeconds, then compares a shared log or counter with the expected frames. The early tests
 * take one rule at a time, while those on RoutineOrderTest play small scripts and read the order
 * of resumption from the order of log entries. StartCoroutine runs a body to its first wait before
 * it returns, so entries made before a frame is stepped belong to the start and not to a pass.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class Host : public Component {};

class RoutineTest : public Testing::TestWorld {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesNextFrame) {
    // The lambda takes the log as a parameter and captures nothing: the closure is a temporary
    // that is gone after this statement, while parameters live on in the coroutine's own frame.
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        log.push_back("a" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        log.push_back("b" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        log.push_back("c" + std::to_string(Time::FrameCount()));
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    // One step more than the two waits need: the routine ends in frame 2, and the third frame
    // shows that nothing further is written.
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1", "c2"}));
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSeconds{0.5f};
        done = true;
    }(scaledDone));
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        done = true;
    }(realDone));
    // At scale 0 a whole second passes in real time and none in game time, so the scaled wait
    // still has its full 0.5 s to go. Back at scale 1, 0.45 s is too little and 0.45 + 0.1 = 0.55
    // s is enough.
    Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    StepSeconds(0.45f);
    EXPECT_FALSE(scaledDone);
    StepSeconds(0.1f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    struct Late : Component {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late" + std::to_string(Time::FrameCount())); }
    };
    GameObject::Create("late")->AddComponent<Late>()->log = &log;
    // Moves on to frame 1 before the routine starts, so its first wait ends in frame 2. That is
    // why "late1" stands alone in the log and the pairs begin with "late2", "eof2".
    StepFrames(1);
    host->StartCoroutine([](std::vector<std::string>& log) -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("eof" + std::to_string(Time::FrameCount()));
        co_await WaitForEndOfFrame{};
        log.push_back("eof" + std::to_string(Time::FrameCount()));
    }(log));
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late1", "late2", "eof2", "late3", "eof3"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto child = [](std::vector<std::string>& log) -> Routine {
        log.push_back("child in");
        co_await NextFrame{};
        log.push_back("child out");
    };
    host->StartCoroutine([](std::vector<std::string>& log, auto child) -> Routine {
        // The child starts within the caller's start and writes in frame 0. It ends in frame 1,
        // and the caller goes on in that same frame without a further wait, hence "parent 1".
        co_await child(log);
        log.push_back("parent " + std::to_string(Time::FrameCount()));
        // The log holds three entries here, so the condition stays false. The caller is left
        // waiting, which is the one routine counted at the end.
        co_await WaitUntil{[&log] { return log.size() > 10; }};
        log.push_back("never");
    }(log, child));
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child in", "child out", "parent 1"}));
    EXPECT_EQ(world().routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, StopsWithItsComponentAndOnDeactivation) {
    int ticks = 0;
    auto ticker = [](int& ticks) -> Routine {
        for (;;) {
            // Counts before it waits, so starting the routine already makes one tick. Two frames
            // then bring the count to 3.
            ++ticks;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(ticker(ticks));
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
    // No frame passes between switching off and on again, so the stop must take effect inside
    // SetActive(false), and reactivating must not bring the routine back.
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(ticks, 3) << "deactivating the object stops its routines";

    // The start alone raises the count from 3 to 4. The component is destroyed before the next
    // frame, so a fifth tick would mean the routine had outlived it.
    RoutineHandle handle = host->StartCoroutine(ticker(ticks));
    EXPECT_TRUE(handle.IsRunning());
    Destroy(host);
    StepFrames(3);
    EXPECT_EQ(ticks, 4) << "a destroyed component's routine never resumes";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopCoroutineFromInsideItselfEndsIt) {
    int ticks = 0;
    RoutineHandle handle;
    // The handle goes in by reference because it is assigned only after StartCoroutine returns, by
    // which time the body has already run to its first wait. Waiting before the first use of self
    // makes sure that it is set when read.
    handle = host->StartCoroutine([](int& ticks, Host* host, RoutineHandle& self) -> Routine {
        for (;;) {
            co_await NextFrame{};
            // The stop comes in frame 2 from within the running body. If the routine were resumed
            // in frame 3, the count would go past 2.
            if (++ticks == 2) host->StopCoroutine(self);
        }
    }(ticks, host, handle));
    StepFrames(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    int ticks = 0;
    host->StartCoroutine([](int& ticks) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }(ticks));
    // Unlike deactivating the object, disabling the component leaves its routines running: both
    // frames still add a tick.
    host->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    host->StartCoroutine([]() -> Routine {
        // The wait puts the throw into frame 1, so it comes out of StepFrames and not out of
        // StartCoroutine. The routine that threw is no longer counted afterwards.
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }());
    EXPECT_THROW(StepFrames(1), std::runtime_error);
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

}  // namespace

namespace {

// When the window's loop must wake for a routine: at once for one that waits frame by
// frame, at the deadline for a timed wait (game time over the time scale), never for a
// game-time wait while time stands still.
TEST_F(RoutineTest, SecondsToNextWakeFollowsTheSoonestWait) {
    const auto wake = [&] { return world().routines().SecondsToNextWake(); };
    EXPECT_EQ(wake(), std::numeric_limits<double>::infinity());

    // No frame is stepped while the scale changes, so the answer has to be worked out from the
    // current scale at each call: 1 s at scale 1, 1 / 2 = 0.5 s at scale 2.
    RoutineHandle scaled = host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{1}; }());
    EXPECT_NEAR(wake(), 1.0, 1e-6);
    Time::SetTimeScale(2);
    EXPECT_NEAR(wake(), 0.5, 1e-6);
    Time::SetTimeScale(0);
    EXPECT_EQ(wake(), std::numeric_limits<double>::infinity());
    Time::SetTimeScale(1);

    host->StartCoroutine([]() -> Routine { co_await WaitForSecondsRealtime{0.6f}; }());
    EXPECT_NEAR(wake(), 0.6, 1e-6);
    // The real wait has 0.6 - 0.25 = 0.35 s left and the game wait about 0.75 s, so the real one
    // still decides.
    StepSeconds(0.25f);
    EXPECT_NEAR(wake(), 0.35, 0.02);

    // The condition is never met, so this routine has to be asked frame by frame and brings the
    // answer down to 0 until it is stopped through its handle.
    RoutineHandle polling =
        host->StartCoroutine([]() -> Routine { co_await WaitUntil{[] { return false; }}; }());
    EXPECT_EQ(wake(), 0);
    host->StopCoroutine(polling);
    host->StartCoroutine([]() -> Routine { co_await NextFrame{}; }());
    EXPECT_EQ(wake(), 0);
    StepFrames(1);
    EXPECT_NEAR(wake(), 0.35, 0.04) << "the real wait is the soonest again";
    host->StopCoroutine(scaled);
}

}  // namespace

// The order routines resume in within a frame, whatever they wait for, and stopping them
// in the middle of any wait.
namespace {

class OrderHost : public Component {};

// One step of a scripted routine: what it waits for, then it writes its name and the
// frame ("e" after it when it resumed at the end of the frame).
//   N next frame, S game seconds, R real seconds, E end of frame, U until the shared
//   flag is up, F raise the flag (no wait, nothing written)
struct ScriptStep {
    char what;
    // Read for S and R only; 0 asks for the shortest wait, which still lasts until the next frame.
    float seconds = 0;
};

// Plays scripts as routines on one host and gathers what they write in one log, so that the order
// of entries is the order of resumption.
class RoutineOrderTest : public Testing::TestWorld {
public:  // the routines below reach the fixture through a reference
    OrderHost* host = GameObject::Create("host")->AddComponent<OrderHost>();
    std::vector<std::string> log;
    bool flag = false;
    int firstFrame = 0;  // frames are written from this one on

    // Name and steps come by value so that they live in the coroutine's frame; the caller's
    // arguments may be gone by the first resume. The fixture comes by reference and must outlive
    // the routine.
    static Routine Script(std::string name, std::vector<ScriptStep> steps, RoutineOrderTest& t) {
        std::vector<std::string>& log = t.log;
        bool& flag = t.flag;
        for (const ScriptStep& step : steps) {
            switch (step.what) {
                case 'N':
                    co_await NextFrame{};
                    break;
                case 'S':
                    co_await WaitForSeconds{step.seconds};
                    break;
                case 'R':
                    co_await WaitForSecondsRealtime{step.seconds};
                    break;
                case 'E':
                    co_await WaitForEndOfFrame{};
                    break;
                case 'U':
                    co_await WaitUntil{[&flag] { return flag; }};
                    break;
                case 'F':
                    flag = true;
                    // Goes straight to the next step, past the log line below, so raising the flag
                    // takes no frame and leaves no entry.
                    continue;
            }
            // With firstFrame at 7, a routine "a" that resumes in frame 9 writes "a2", or "a2e"
            // after an end-of-frame wait.
            log.push_back(name + std::to_string(Time::FrameCount() - t.firstFrame) +
                          (step.what == 'E' ? "e" : ""));
        }
    }
    // Runs the script up to its first wait before returning, so an F at its head raises the flag
    // at once.
    RoutineHandle StartScript(std::string name, std::vector<ScriptStep> steps) {
        return host->StartCoroutine(Script(std::move(name), std::move(steps), *this));
    }
    std::string Joined() const {
        std::string text;
        for (const std::string& entry : log) text += (text.empty() ? "" : " ") + entry;
        return text;
    }
};

// One table row: the scripts to start together, the frames to step, and the text Joined() must
// then give.
struct OrderCase {
    const char* what;
    std::vector<std::vector<ScriptStep>> scripts;  // started in this order, named a, b, c...
    int frames;
    const char* expected;
};

TEST_F(RoutineOrderTest, ResumesInStartOrderWhateverEachWaitsFor) {
    // Two rows traced. Condition row: in frame 1 "a" is asked while the flag is down, "b" then
    // raises it, and "c", asked later in the same pass, goes on as "c1"; "a" has to wait for frame
    // 2. End-of-frame row: "b" resumes in the pass of frame 1 and begins its E wait there, which
    // ends in that same frame, so "b1e" follows "a1e".
    const std::vector<OrderCase> cases = {
        {"waits of every kind due in one frame",
         {{{'N'}}, {{'S', 0}}, {{'F'}, {'U'}}, {{'R', 0}}, {{'N'}}},
         1,
         "a1 b1 c1 d1 e1"},
        {"back from a timed wait, a routine keeps its place among next-frame waiters",
         {{{'S', 0.03f}, {'N'}, {'N'}}, {{'N'}, {'N'}, {'N'}, {'N'}}},
         4,
         "b1 a2 b2 a3 b3 a4 b4"},
        {"back from a condition, likewise",
         {{{'U'}, {'N'}, {'N'}}, {{'N'}, {'F'}, {'N'}, {'N'}, {'N'}}},
         4,
         "b1 a2 b2 a3 b3 a4 b4"},
        {"a condition is asked at its place in the pass, after earlier routines ran",
         {{{'U'}}, {{'N'}, {'F'}}, {{'U'}}},
         2,
         "b1 c1 a2"},
        {"end-of-frame and next-frame waits in turn",
         {{{'E'}, {'N'}, {'E'}}, {{'N'}, {'E'}, {'N'}}},
         2,
         "b1 a1e b1e a2 b2 a2e"},
        {"a wait of no seconds still lasts until the next frame",
         {{{'S', 0}, {'S', 0}, {'R', 0}}, {{'N'}, {'N'}, {'N'}}},
         3,
         "a1 b1 a2 b2 a3 b3"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world whose frame count keeps rising, so log, flag and first frame
        // are set anew before the scripts start.
        log.clear();
        flag = false;
        firstFrame = Time::FrameCount();
        char name = 'a';
        for (const auto& script : c.scripts) StartScript(std::string(1, name++), script);
        StepFrames(c.frames);
        EXPECT_EQ(Joined(), c.expected);
        // Keeps a routine that is still waiting, as after a failed case, from writing into the
        // next case's log.
        host->StopAllCoroutines();
    }
}

// Waits begun in Update, before the frame's routines run, end in the next frame at the
// soonest, as those begun by the routines themselves.
TEST_F(RoutineOrderTest, WaitsBegunInUpdateSkipThatFramesPass) {
    struct Starter : Component {
        std::function<void()> onUpdate;
        void Update() override {
            // Calling an empty std::function throws, hence the check.
            if (onUpdate) onUpdate();
        }
    };
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    StartScript("a", {{'N'}, {'N'}, {'N'}});
    starter->onUpdate = [&] {
        if (Time::FrameCount() != 1) return;
        // The condition already holds when "u" begins to wait, and yet "u" ends its wait only in
        // frame 2, like the others started here. Just "a", waiting since frame 0, resumes in the
        // pass of frame 1.
        flag = true;
        StartScript("n", {{'N'}});
        StartScript("s", {{'S', 0}});
        StartScript("u", {{'U'}});
        StartScript("r", {{'R', 0}});
    };
    StepFrames(3);
    EXPECT_EQ(Joined(), "a1 a2 n2 s2 u2 r2 a3");
}

TEST_F(RoutineOrderTest, RoutinesStartedByARoutineRunAtOnceThenTakeTheirPlaceAtTheEnd) {
    host->StartCoroutine([](RoutineOrderTest& t) -> Routine {
        co_await NextFrame{};
        t.log.push_back("a1");
        // The new routine runs to its first wait inside this call and writes nothing yet. That
        // wait ends in frame 2, where "x" comes after "b" because it started later, although "a"
        // started it.
        t.StartScript("x", {{'N'}, {'E'}, {'N'}});
        t.log.push_back("a1 again");
        co_await NextFrame{};
        t.log.push_back("a2");
    }(*this));
    StartScript("b", {{'N'}, {'N'}, {'N'}});
    StepFrames(3);
    EXPECT_EQ(Joined(), "a1 a1 again b1 a2 b2 x2 x2e b3 x3");
}

TEST_F(RoutineOrderTest, StoppingAnotherRoutineDuringThePass) {
    RoutineHandle a, c;
    a = StartScript("a", {{'N'}, {'N'}, {'N'}});
    // Both handles go in by reference because "c" is started further down. The body reads them in
    // frame 1, when both are set.
    host->StartCoroutine([](RoutineOrderTest& t, RoutineHandle& a, RoutineHandle& c) -> Routine {
        co_await NextFrame{};
        t.log.push_back("b1");
        t.host->StopCoroutine(a);  // already ran this frame
        t.host->StopCoroutine(c);  // not yet
        co_await NextFrame{};
        t.log.push_back("b2");
    }(*this, a, c));
    // The start order a, b, c, d is what makes "a" already resumed and "c" still due when "b"
    // stops them. "d" must keep its turn in frame 1 although the entry before it has just been
    // stopped.
    c = StartScript("c", {{'N'}, {'N'}});
    StartScript("d", {{'N'}, {'N'}});
    StepFrames(3);
    EXPECT_EQ(Joined(), "a1 b1 d1 b2 d2");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(world().routines().RunningCount(), 0u);
}

// Writes "freed" when the routine's frame goes.
struct FreeMark {
    std::vector<std::string>* log;
    // As a local of a coroutine it is destroyed with the coroutine's frame, be it at the end of
    // the body or while the routine is suspended.
    ~FreeMark() { log->push_back("freed"); }
};

TEST_F(RoutineOrderTest, StopsInTheMiddleOfEveryKindOfWait) {
    enum class Stop { Coroutine, Deactivate, Destroy };
    for (char what : std::string("NSREU")) {
        for (Stop stop : {Stop::Coroutine, Stop::Deactivate, Stop::Destroy}) {
            SCOPED_TRACE(std::string(1, what) + " stop " + std::to_string(static_cast<int>(stop)));
            auto* owner = GameObject::Create("owner")->AddComponent<OrderHost>();
            log.clear();
            flag = false;
            // The parameters hold all it needs, since the lambda goes out of scope at the end of
            // each round.
            auto waiting = [](std::vector<std::string>& log, bool& flag, char what,
                              bool nested) -> Routine {
                FreeMark mark{&log};
                for (;;) {
                    switch (what) {
                        case 'N':
                            co_await NextFrame{};
                            break;
                        case 'S':
                            co_await WaitForSeconds{0.1f};
                            break;
                        case 'R':
                            co_await WaitForSecondsRealtime{0.1f};
                            break;
                        case 'E':
                            co_await WaitForEndOfFrame{};
                            break;
                        default:
                            co_await WaitUntil{[&flag] { return flag; }};
                    }
                    log.push_back(nested ? "child" : "tick");
                }
            };
            auto parent = [](std::vector<std::string>& log, Routine child) -> Routine {
                FreeMark mark{&log};
                co_await child;
                log.push_back("parent goes on");
            };
            const RoutineHandle plain = owner->StartCoroutine(waiting(log, flag, what, false));
            // The child is a by-value parameter and so lives in the parent's frame. One handle
            // covers both: stopping the parent has to free the child too.
            const RoutineHandle nested =
                owner->StartCoroutine(parent(log, waiting(log, flag, what, true)));
            // After two frames the N and E routines have ticked and wait again, while the timed
            // ones are partway through their first 0.1 s and U still sees the flag down. Clearing
            // the log drops those ticks.
            StepFrames(2);
            log.clear();
            switch (stop) {
                case Stop::Coroutine:
                    owner->StopCoroutine(plain);
                    owner->StopCoroutine(nested);
                    break;
                case Stop::Deactivate:
                    owner->gameObject().SetActive(false);
                    break;
                case Stop::Destroy:
                    Engine::Destroy(&owner->gameObject());
                    break;
            }
            // Three marks go: the plain routine, the parent and its child. They must be gone
            // before another frame is stepped.
            EXPECT_EQ(log, (std::vector<std::string>{"freed", "freed", "freed"}))
                << "a stopped routine lets go of what it holds at once";
            // With the flag up and 20 frames to run, each kind of wait would come to its end, so a
            // routine left behind would show as a further entry.
            flag = true;
            StepFrames(20);
            EXPECT_EQ(log, (std::vector<std::string>{"freed", "freed", "freed"}));
            EXPECT_FALSE(plain.IsRunning());
            EXPECT_FALSE(nested.IsRunning());
            EXPECT_EQ(world().routines().RunningCount(), 0u);
            EXPECT_EQ(world().routines().SecondsToNextWake(),
                      std::numeric_limits<double>::infinity());
            // In the Destroy round the owner is gone already and must not be touched again.
            if (stop != Stop::Destroy) Engine::Destroy(&owner->gameObject());
            StepFrames(1);
        }
    }
}

TEST_F(RoutineOrderTest, NestedRoutinesWaitForTimeAndConditionsToo) {
    auto child = [](RoutineOrderTest& t) -> Routine {
        co_await WaitForSeconds{0.03f};
        t.log.push_back("child" + std::to_string(Time::FrameCount()));
        co_await WaitUntil{[&t] { return t.flag; }};
        t.log.push_back("child" + std::to_string(Time::FrameCount()));
    };
    // Trace: the child's 0.03 s end in frame 2. Its condition is asked in frame 3 before "b"
    // raises the flag, so it holds only in frame 4, where the caller goes on in the same turn,
    // ahead of "b4".
    host->StartCoroutine([](RoutineOrderTest& t, Routine inner) -> Routine {
        co_await inner;
        t.log.push_back("parent" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        t.log.push_back("parent" + std::to_string(Time::FrameCount()));
    }(*this, child(*this)));
    StartScript("b", {{'N'}, {'N'}, {'N'}, {'F'}, {'N'}, {'N'}});
    StepFrames(6);
    EXPECT_EQ(Joined(), "b1 child2 b2 b3 child4 parent4 b4 parent5 b5");
}

// A routine that throws ends; the others go on in the following frames.
TEST_F(RoutineOrderTest, OthersGoOnAfterOneThrows) {
    for (char what : std::string("NE")) {
        SCOPED_TRACE(what);
        log.clear();
        host->StartCoroutine([](char what) -> Routine {
            if (what == 'N') {
                co_await NextFrame{};
            } else {
                co_await WaitForEndOfFrame{};
            }
            throw std::runtime_error("broken routine");
        }(what));
        // "b" stands behind the routine that throws, and the throw cuts the pass short before its
        // turn. Its three waits therefore end in frames 2, 3 and 4: one routine still runs after
        // frame 3 and none after frame 4. Had it resumed in frame 1, it would be done by frame 3.
        StartScript("b", {{what}, {what}, {what}});
        EXPECT_THROW(StepFrames(1), std::runtime_error);
        StepFrames(2);
        EXPECT_EQ(world().routines().RunningCount(), 1u);
        StepFrames(1);
        EXPECT_EQ(world().routines().RunningCount(), 0u);
        EXPECT_EQ(log.size(), 3u) << Joined();
    }
}

}  // namespace
