/*
 * Checks how an answer reaches a waiting coroutine: Complete only stores it, and the routine goes
 * on at a later frame step, even if the answer was there from the start.
 */
#include "engine/services/ServiceCall.h"

#include <stdexcept>

#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class Host : public Component {};

class ServiceCallTest : public Testing::TestWorld {
protected:
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

// The call is taken by value, yet completing the test's own copy wakes this one, so copies share
// one answer. The variable behind seen must outlive the routine.
Routine IEWaitFor(ServiceCall<int> call, int& seen) {
    co_await call.Done();
    seen = call.Result();
}

TEST_F(ServiceCallTest, ARoutineGoesOnOnTheFrameAfterTheAnswer) {
    ServiceCall<int> call;
    int seen = 0;
    host->StartCoroutine(IEWaitFor(call, seen));
    StepFrames(3);
    EXPECT_EQ(seen, 0);
    call.Complete(7);
    EXPECT_EQ(seen, 0) << "never inside the backend's answer";
    StepFrames(1);
    EXPECT_EQ(seen, 7);
}

TEST_F(ServiceCallTest, AnAnswerGivenAtOnceIsStillTakenUpOnTheNextFrame) {
    int seen = 0;
    host->StartCoroutine(IEWaitFor(ServiceCall<int>::Completed(3), seen));
    EXPECT_EQ(seen, 0);
    StepFrames(1);
    EXPECT_EQ(seen, 3);
}

TEST_F(ServiceCallTest, IsAnsweredOnceAndReadOnlyAfterwards) {
    ServiceCall<int> call;
    EXPECT_THROW(call.Result(), std::logic_error);
    call.Complete(1);
    // A second answer throws and leaves the first in place.
    EXPECT_THROW(call.Complete(2), std::logic_error);
    EXPECT_EQ(call.Result(), 1);
}

}  // namespace
