/*
 * Checks sequences, which place tweens, callbacks, gaps and other sequences on one timeline and
 * play them by a single clock. A typical test lays out the entries, steps the world, and compares
 * values or a log of events with what the layout predicts. One long frame is used where many
 * events fall due together and must still come out in time order. Further tests cover jumps,
 * playing backwards, loops, and killing a sequence from inside its own callbacks.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class SequenceTest : public Testing::TestWorld {
protected:
    std::vector<std::string> log;

    // The getter and setter keep the variable's address, so the variable has to stay alive for as
    // long as the tween is stepped.
    Tween Linear(float& v, float end, float duration) {
        float* p = &v;
        return Tween::To([p] { return *p; }, [p](float x) { *p = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The %g format drops trailing zeros and rounds to six digits, so times log as "@1" or "@0.25"
    // despite small float errors.
    void Note(const std::string& what, const Sequence& clock) {
        char at[32];
        std::snprintf(at, sizeof at, "@%g", static_cast<double>(clock.Elapsed()));
        log.push_back(what + at);
    }
    // Logs start, complete and rewind of `t` as "<tag>.<event>@<sequence time>".
    template <class Handle>
    void Watch(Handle& t, const std::string& tag, const Sequence& clock) {
        // The tag and the clock handle are captured by value, because the callbacks run long after
        // this call has returned.
        t.OnStart([this, tag, clock] { Note(tag + ".start", clock); })
            .OnComplete([this, tag, clock] { Note(tag + ".complete", clock); })
            .OnRewind([this, tag, clock] { Note(tag + ".rewind", clock); });
    }
    std::function<void()> Call(const std::string& tag) {
        return [this, tag] { log.push_back(tag); };
    }
    // Leaves the log empty, so the next expectation sees only later events.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    void OneLongFrame(float seconds) {
        // A frame's length is capped, so the cap is raised first; otherwise the step would be cut
        // short.
        Time::SetMaximumDeltaTime(seconds);
        world().Step(seconds);
    }
};

using Log = std::vector<std::string>;

TEST_F(SequenceTest, AppendJoinInsertPlaceTweensAndOneFrameKeepsTimeOrder) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Sequence::Create();
    Tween ta = Linear(a, 1, 1), tb = Linear(b, 1, 0.5f), tc = Linear(c, 1, 1),
          td = Linear(d, 1, 0.5f);
    Watch(ta, "a", s);
    Watch(tb, "b", s);
    Watch(tc, "c", s);
    Watch(td, "d", s);
    Watch(s, "s", s);
    // Places a at 0 to 1, b with it at 0 to 0.5, c at 1 to 2 and d at 0.25 to 0.75. The sequence
    // therefore lasts 2 seconds.
    s.Append(ta).Join(tb).Append(tc).Insert(0.25f, td).InsertCallback(1.5f,
                                                                      [&] { Note("call", s); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    EXPECT_FALSE(tb.IsPlaying()) << "a nested tween is played by its sequence";

    // The frame is longer than the timeline, yet each event sees the sequence at its own time. At
    // equal times the ending tween comes before the starting one, and the sequence completes last.
    OneLongFrame(5);
    EXPECT_EQ(TakeLog(), (Log{"s.start@0", "a.start@0", "b.start@0", "d.start@0.25",
                              "b.complete@0.5", "d.complete@0.75", "a.complete@1", "c.start@1",
                              "call@1.5", "c.complete@2", "s.complete@2"}));
    EXPECT_EQ(a + b + c + d, 4);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(ta.IsActive()) << "nested tweens die with their sequence";
}

TEST_F(SequenceTest, FramesSampleTheTimeline) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    // The first tween takes 0 to 1, the gap lasts until 1.5 and the second runs to 2.5. After 2
    // seconds the second is halfway to 2, hence 1.
    s.Append(Linear(a, 1, 1)).AppendInterval(0.5f).Append(Linear(b, 2, 1));
    StepSeconds(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    EXPECT_EQ(b, 0) << "a later tween does not touch its value before its time";
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 1, 1e-3);
}

TEST_F(SequenceTest, NestedTweensPlayTheirOwnLoopsAndGotoJumpsEitherWay) {
    float x = 0, y = 0;
    Sequence s = Sequence::Create().SetAutoKill(false);
    // Both loops count towards the length: out and back take 1 second, so y runs from 1 to 2. At
    // 0.75 the bounce is halfway back with one loop end behind it.
    Tween bounce = Linear(x, 1, 0.5f).SetLoops(2, LoopType::Yoyo);
    int steps = 0;
    bounce.OnStepComplete([&] { ++steps; });
    s.Append(bounce).Append(Linear(y, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    StepSeconds(0.75f);
    EXPECT_NEAR(x, 0.5f, 1e-3);
    EXPECT_EQ(steps, 1);

    // The jump lands where the bounce is over and back at 0 and y is halfway. It also leaves the
    // sequence paused.
    s.Goto(1.5f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_NEAR(y, 0.5f, 1e-5);
    s.Goto(0.25f);
    EXPECT_NEAR(x, 0.5f, 1e-5);
    EXPECT_EQ(y, 0) << "jumping back puts the later tween to its start";
    EXPECT_EQ(steps, 1) << "jumps fire no step callbacks";
}

TEST_F(SequenceTest, DelayPrependAndPrependIntervalShiftPlaces) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    Tween ta = Linear(a, 1, 1), tb = Linear(b, 1, 0.5f).SetDelay(0.25f);
    Watch(ta, "a", s);
    Watch(tb, "b", s);
    // A tween's delay is part of its place, so b takes 0.75 seconds. Prepending it and then the
    // gap puts b's place at 0.5 and its start at 0.75, and moves a to 1.25.
    s.Append(ta).Prepend(tb).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
    OneLongFrame(3);
    EXPECT_EQ(TakeLog(),
              (Log{"b.start@0.75", "b.complete@1.25", "a.start@1.25", "a.complete@2.25"}));
}

TEST_F(SequenceTest, NestedSequencesAndCallbacksFireInTimeOrder) {
    float v = 0;
    Sequence inner = Sequence::Create();
    inner.AppendInterval(0.5f).AppendCallback(Call("inner@0.5")).Append(Linear(v, 1, 0.5f));
    inner.AppendCallback(Call("inner@1"));
    Sequence outer = Sequence::Create();
    // The inner events fall between the outer ones, so the inner sequence cannot simply be played
    // through in one go when its turn comes.
    outer.Append(inner)
        .InsertCallback(0.25f, Call("outer@0.25"))
        .InsertCallback(0.75f, Call("outer@0.75"));
    OneLongFrame(2);
    EXPECT_EQ(TakeLog(), (Log{"outer@0.25", "inner@0.5", "outer@0.75", "inner@1"}));
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(SequenceTest, PlaysBackwardsToItsStartOnRealTime) {
    // An opening animation kept for closing: forward, then backwards at twice the speed.
    float scale = 0, alpha = 0;
    // Auto kill is off so that the finished sequence can be played again, and it runs on real time
    // so that the zero time scale below does not stop it.
    Sequence s = Sequence::Create().SetAutoKill(false).SetUpdate(true);
    Tween grow = Linear(scale, 1, 0.2f).SetEase(Ease::OutBack), fade = Linear(alpha, 1, 0.1f);
    Watch(grow, "grow", s);
    Watch(fade, "fade", s);
    Watch(s, "s", s);
    s.Join(grow).Join(fade);
    Time::SetTimeScale(0);
    StepSeconds(0.25f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_FALSE(s.IsPlaying());
    TakeLog();

    s.SetTimeScale(2);
    s.PlayBackwards();
    // At double speed 0.05 seconds take the sequence back from 0.2 to 0.1. That is the middle of
    // grow and exactly the end of fade, which is still at its full value.
    StepSeconds(0.05f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(scale, EaseValue(Ease::OutBack, 0.5f), 1e-3);
    EXPECT_FLOAT_EQ(alpha, 1) << "the shorter tween has not been reached yet";
    // Another 0.12 seconds of sequence time is more than the 0.1 left. All three reach their start
    // together: the tween placed last reports first, the sequence after its tweens.
    StepSeconds(0.06f);
    EXPECT_EQ(scale, 0);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(TakeLog(), (Log{"fade.rewind@0", "grow.rewind@0", "s.rewind@0"}));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, LoopsRestartOrReverseTheWholeTimeline) {
    float x = 0, y = 0;
    Sequence restart = Sequence::Create().SetLoops(2);
    restart.Append(Linear(x, 1, 1)).Append(Linear(y, 1, 1));
    int starts = 0, ends = 0;
    restart.InsertCallback(0, [&] { ++starts; }).AppendCallback([&] { ++ends; });
    // One pass lasts 2 seconds, so this is 0.5 into the second: the callback at 0 has fired twice,
    // the one at the end once.
    StepSeconds(2.5f);
    EXPECT_NEAR(x, 0.5f, 1e-3);
    EXPECT_EQ(y, 0) << "the second loop put the later tween back to its start";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    StepSeconds(2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(restart.IsActive());

    float u = 0, w = 0;
    Sequence yoyo = Sequence::Create().SetLoops(2, LoopType::Yoyo);
    yoyo.Append(Linear(u, 1, 1)).Append(Linear(w, 1, 1));
    // The way back began at 2, so the timeline stands at 1.5, with u still at its end and w
    // halfway.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(u, 1);
    EXPECT_NEAR(w, 0.5f, 1e-3);
    StepSeconds(2);
    EXPECT_EQ(u, 0);
    EXPECT_EQ(w, 0);
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesPassWithinOneFrame) {
    Sequence s = Sequence::Create().SetAutoKill(false);
    // Both callbacks sit at time 0 of a sequence without length. Forward they fire in the order
    // added, backwards in reverse.
    s.AppendCallback(Call("a")).AppendCallback(Call("b"));
    s.OnComplete(Call("complete")).OnRewind(Call("rewind"));
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"a", "b", "complete"}));
    s.PlayBackwards();
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"b", "a", "rewind"}));
}

TEST_F(SequenceTest, CompleteSkipsPlacedCallbacksUnlessAsked) {
    float v = 0;
    Sequence quiet = Sequence::Create();
    quiet.Append(Linear(v, 1, 1)).AppendCallback(Call("quiet"));
    // Completing before the first frame still brings the tween to its end value, and the sequence
    // dies as it would after playing.
    quiet.Complete();
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(quiet.IsActive());

    Sequence loud = Sequence::Create();
    loud.Append(Linear(v, 2, 1)).AppendCallback(Call("loud"));
    loud.Complete(true);
    EXPECT_FLOAT_EQ(v, 2);
    EXPECT_EQ(TakeLog(), (Log{"loud"}));
}

TEST_F(SequenceTest, RewindBeforePlayingShowsTheStartOfItsFirstTweens) {
    // Built the way a step list is built: each step from the state the previous left.
    float v = 5;
    Sequence s = Sequence::Create();
    s.Append(Linear(v, 8, 1).From(5.0f));
    v = 8;
    s.Append(Linear(v, 10, 1).From(8.0f));
    v = 10;
    // Both tweens write the same v. Rewinding must leave the first one's start, 5, and not the
    // second one's 8.
    s.Rewind();
    EXPECT_EQ(v, 5);
    s.Play();
    StepSeconds(1.5f);
    EXPECT_NEAR(v, 9, 1e-3);
}

TEST_F(SequenceTest, CallbacksMayKillTheSequenceOrAddTweensMidway) {
    float a = 0, b = 0, late = 0;
    Sequence s = Sequence::Create();
    Tween first = Linear(a, 1, 0.5f);
    // The sequence is killed in the middle of its own update, in a frame long enough to finish b
    // as well. That b stays 0 shows that play stops at once.
    first.OnComplete([&] {
        s.Kill();
        Linear(late, 1, 1);
    });
    s.Append(first).Append(Linear(b, 1, 0.5f)).OnKill(Call("killed"));
    OneLongFrame(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(TakeLog(), (Log{"killed"}));
    // The tween made in the callback is independent of the dead sequence and moves from the next
    // frame on.
    StepFrames(1);
    EXPECT_GT(late, 0);
}

TEST_F(SequenceTest, RefusesEntriesOnceStartedAndTweensAlreadyPlaced) {
    float v = 0;
    Tween t = Linear(v, 1, 1);
    Sequence a = Sequence::Create(), b = Sequence::Create();
    a.Append(t);
    // The tween already belongs to a, so b refuses it and stays without length.
    b.Append(t);
    EXPECT_FLOAT_EQ(b.Duration(), 0);
    StepFrames(1);
    // After its first frame a is fixed: the entry is ignored and the length stays 1 instead of
    // growing to 2.
    a.Append(Linear(v, 2, 1));
    EXPECT_FLOAT_EQ(a.Duration(), 1);
}

}  // namespace
