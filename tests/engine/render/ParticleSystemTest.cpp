/*
 * Checks how a particle system emits, moves, ages and draws its particles. The tests fill in the
 * settings while the object is inactive, and activating it starts play, so a burst at time 0 is
 * out before any time has passed. Time then advances either through Simulate with a chosen step or
 * through the world's own frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public Testing::RenderFixture {
protected:
    ParticleSystem* Emitter(ParticleSettings settings) {
        auto* go = GameObject::Create("Sparkles");
        go->SetActive(false);  // settings first, then it wakes and plays
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->settings() = std::move(settings);
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOverTheCycleAndLoop) {
    ParticleSettings s;
    s.duration = 1;
    s.rateOverTime = 10;
    s.bursts = {{0, 5}, {0.5f, 3}};
    // Nothing dies during the test, so the count is the total emitted so far.
    s.startLifetime = {100, 100};
    ParticleSystem* ps = Emitter(s);
    EXPECT_EQ(ps->ParticleCount(), 5);  // the burst at 0 on play
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->ParticleCount(), 5 + 2);  // 2.5 by rate, the half carries over
    ps->Simulate(0.25f);
    // At 0.5 s the rate has given 5 in all, and the burst due at exactly that time is included.
    EXPECT_EQ(ps->ParticleCount(), 5 + 5 + 3);
    // From 0.5 to 1.1 s the rate adds 6. The burst at 0.5 s does not fire again, as the new cycle
    // has only reached 0.1 s.
    ps->Simulate(0.6f);  // through the end of the cycle into the next: its burst at 0 again
    EXPECT_EQ(ps->ParticleCount(), 13 + 6 + 5);
    EXPECT_NEAR(ps->CycleTime(), 0.1f, 1e-5f);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, WithoutLoopingItStopsAndItsParticlesDie) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.rateOverTime = 0;
    s.bursts = {{0, 4}};
    s.startLifetime = {1, 1};
    ParticleSystem* ps = Emitter(s);
    ps->Simulate(0.6f);
    EXPECT_FALSE(ps->IsPlaying());
    // Emission ended at 0.5 s, but the particles live for 1 s and are only 0.6 s old.
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // Alive ends only when play has stopped and the last particle is gone.
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFollowTheWorldClock) {
    ParticleSettings s;
    s.rateOverTime = 0;
    s.bursts = {{0, 1}};
    s.startSpeed = {2, 2};
    s.spreadDegrees = 0;
    s.direction = {1, 0};
    s.gravity = 10;
    ParticleSystem* ps = Emitter(s);
    ps->transform().SetPosition({3, 4, 0});
    // The burst from waking started before the move, so it is dropped and play begins again at the
    // new position.
    ps->Clear();
    ps->Play();
    StepFrames(6);  // the world's fixed 1/60 s steps
    const ParticleSystem::Particle& p = ps->Particles().at(0);
    const float dt = kDt;
    EXPECT_NEAR(p.position.x, 3 + 2 * 6 * dt, 1e-4f);
    // Step n falls by 10 * n * dt * dt, and the steps sum to 21. Moving before the speed is
    // updated would sum to only 15.
    EXPECT_NEAR(p.position.y, 4 - 10 * dt * dt * (1 + 2 + 3 + 4 + 5 + 6),
                1e-4f);  // v first, then p
    EXPECT_NEAR(p.age, 6 * dt, 1e-5f);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatAndParticlesDraw) {
    ParticleSettings s;
    s.rateOverTime = 0;
    s.bursts = {{0, 20}};
    s.startSpeed = {1, 8};
    s.startSize = {2, 4};
    s.spreadDegrees = 180;
    s.startLifetime = {1, 3};
    s.startColor = {1, 0, 0, 1};
    const auto run = [&] {
        // The seed comes before the emitter is made, because waking it already draws random
        // numbers for its first burst.
        Random::InitState(42);
        ParticleSystem* ps = Emitter(s);
        ps->transform().SetPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
        ps->Clear();
        ps->Play();
        ps->Simulate(0.5f);
        std::vector<Vector3> positions;
        // The positions are copied out, since the system is destroyed before the list is returned.
        for (const auto& p : ps->Particles()) positions.push_back(p.position);
        Destroy(&ps->gameObject());
        return positions;
    };
    const auto first = run();
    StepFrames(1);
    // Compared without a tolerance: the same seed and the same steps must give exactly the same
    // positions.
    EXPECT_EQ(first, run());

    MakePixelCamera();
    Random::InitState(42);
    ParticleSystem* ps = Emitter(s);
    ps->transform().SetPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
    render().RenderFrameNow();
    EXPECT_EQ(Frame(kWidth / 2, kHeight / 2), PremultipliedPixel({1, 0, 0, 1}));
}

}  // namespace
