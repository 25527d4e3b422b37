#pragma once
// A headless engine for one test: fixed time step, frame and second stepping, and a
// reset of all process-wide state before and after.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace Testing {

class TestWorld : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TestWorld() {
        Engine::StaticState::ResetAll();
        world_ = std::make_unique<Engine::World>();
    }
    ~TestWorld() override {
        world_.reset();
        Engine::StaticState::ResetAll();
    }

    Engine::World& world() { return *world_; }

    void StepFrames(int n = 1) {
        for (int i = 0; i < n; ++i) world_->Step(kDt);
    }
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds) {
        StepFrames(static_cast<int>(std::ceil(seconds / kDt - 1e-4f)));
    }

private:
    std::unique_ptr<Engine::World> world_;
};

}  // namespace Testing
