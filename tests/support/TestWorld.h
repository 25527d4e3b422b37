#pragma once
// A headless engine for one test: fixed time step, frame and second stepping, a reset
// of all process-wide state before and after, and a data folder of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace Testing {

// The phone screen the scene tests play on, in pixels.
constexpr int kPhoneWidth = 540, kPhoneHeight = 960;

class TestWorld : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TestWorld() {
        Engine::StaticState::ResetAll();
        dataFolder_.emplace();
        world_ = std::make_unique<Engine::World>();
    }
    ~TestWorld() override {
        world_.reset();
        Engine::StaticState::ResetAll();
    }

    Engine::World& world() { return *world_; }
    const Testing::TempFolder& dataFolder() const { return *dataFolder_; }

    // The game quits (and saves) and starts again on the same data folder: a new world,
    // with every process-wide state back to what a new process has.
    void Restart() {
        world_->Quit();
        world_.reset();
        Engine::StaticState::ResetAll();
        Engine::DataFolder::SetPath(dataFolder_->Path());
        world_ = std::make_unique<Engine::World>();
    }

    void StepFrames(int n = 1) {
        for (int i = 0; i < n; ++i) world_->Step(kDt);
    }
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds) {
        StepFrames(static_cast<int>(std::ceil(seconds / kDt - 1e-4f)));
    }

private:
    std::optional<TempDataFolder> dataFolder_;
    std::unique_ptr<Engine::World> world_;
};

}  // namespace Testing
