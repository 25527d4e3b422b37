/*
 * Checks what a Signal does when a listener adds and removes listeners during a raise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Signal.h"

using Engine::ConnectionId;
using Engine::Signal;

TEST(Signal, RaiseWorksOnTheListAsItWasAndSkipsListenersRemovedMeanwhile) {
    Signal<int> signal;
    std::vector<int> calls;
    ConnectionId second = 0;
    signal.Subscribe([&](int v) {
        calls.push_back(v);
        signal.Unsubscribe(second);                                  // removed before its turn
        signal.Subscribe([&](int w) { calls.push_back(100 + w); });  // joins the next raise
    });
    second = signal.Subscribe([&](int v) { calls.push_back(-v); });
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
    // The first listener and one more from each of the two raises; the second raise called only
    // the one added in the first, hence 102.
    EXPECT_EQ(signal.Count(), 3u);
}
