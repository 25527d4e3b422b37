/*
 * Emits, moves and draws short-lived quads. Play restarts the cycle and fires its opening bursts;
 * each Update then passes the frame's time to Simulate, which ages and moves the living particles,
 * removes the expired ones and emits new ones through EmitDuring. Draw and WorldBounds only read
 * the resulting list.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderContext.h"

namespace Engine {

float RandomRange::Draw() const {
    return Random::Range(min, max);
}

void ParticleSystem::Awake() {
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Update() {
    const TimeState& t = World::Current().time();
    Simulate(settings_.unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    // The interval is open at its start, so -1 lets bursts at time 0 in, and a negative start also
    // skips the steady rate.
    EmitDuring(-1, 0);  // bursts at time 0
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Transform& t = transform();
    const float spread = settings_.spreadDegrees * kDeg2Rad;
    // The spread is centred on the direction: 30 degrees turns a particle by up to 15 either way.
    const float turn = Random::Range(-0.5f, 0.5f) * spread;
    const Vector2 d = settings_.direction;
    const Vector2 local{d.x * std::cos(turn) - d.y * std::sin(turn),
                        d.x * std::sin(turn) + d.y * std::cos(turn)};
    const float length = glm::length(local);
    // Normalising keeps the direction's length out of the speed; a zero direction falls back to
    // local up.
    const Vector3 world =
        t.TransformDirection(length > 0 ? Vector3(local / length, 0) : Vector3(0, 1, 0));
    Particle p;
    p.position = t.Position();
    p.velocity = world * settings_.startSpeed.Draw();
    p.age = 0;
    // The lower bound keeps LifeFraction from dividing by zero.
    p.lifetime = std::max(1e-4f, settings_.startLifetime.Draw());
    p.size = settings_.startSize.Draw();
    p.color = settings_.startColor;
    return p;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not postponed.
    for (int i = 0; i < count && ParticleCount() < settings_.maxParticles; ++i)
        particles_.push_back(NewParticle());
}

// Bursts whose time lies in (from, to], and the steady rate over to - from.
void ParticleSystem::EmitDuring(float from, float to) {
    if (!emissionEnabled_) return;
    for (const ParticleBurst& b : settings_.bursts) {
        if (b.time > from && b.time <= to) Emit(b.count);
    }
    if (to > from && from >= 0) {
        // The fraction is carried between steps so that low rates still emit. At 10 per second and
        // steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += settings_.rateOverTime * (to - from);
        const int whole = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees room under the maximum.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // After a stop without clearing, living particles still move and age out, but none are added.
    if (!playing_) return;
    float from = cycleTime_, to = cycleTime_ + dt;
    // Splits a step that crosses the cycle's end. With duration 2, time 1.9 and a step of 0.3, it
    // emits for (1.9, 2], then the bursts at 0, then (0, 0.2].
    while (to >= settings_.duration) {
        EmitDuring(from, settings_.duration);
        // A duration of zero must end here even when looping, because subtracting it would never
        // shorten the remaining time.
        if (!settings_.looping || settings_.duration <= 0) {
            playing_ = false;
            cycleTime_ = settings_.duration;
            return;
        }
        to -= settings_.duration;
        from = -1;  // the next cycle's bursts at time 0 fire too
        EmitDuring(from, 0);
        from = 0;
    }
    EmitDuring(from, to);
    cycleTime_ = to;
}

namespace {
float LifeFraction(const ParticleSystem::Particle& p) {
    return std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
}
}  // namespace

Rect ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {};
    // Size runs linearly between the two factors, so the larger one bounds it at any age.
    const float grow = std::max(settings_.sizeAtBirth, settings_.sizeAtDeath);
    Vector2 lo(particles_[0].position), hi = lo;
    float half = 0;
    for (const Particle& p : particles_) {
        lo = glm::min(lo, Vector2(p.position));
        hi = glm::max(hi, Vector2(p.position));
        half = std::max(half, p.size * grow * 0.5f);
    }
    return {lo.x - half, lo.y - half, hi.x - lo.x + 2 * half, hi.y - lo.y + 2 * half};
}

void ParticleSystem::Draw(RenderContext& context) const {
    const MaterialPtr material = sharedMaterial();
    for (const Particle& p : particles_) {
        const float life = LifeFraction(p);
        const float size = p.size * (settings_.sizeAtBirth +
                                     (settings_.sizeAtDeath - settings_.sizeAtBirth) * life);
        const Color over = Lerp(settings_.colorAtBirth, settings_.colorAtDeath, life);
        QuadDraw quad;
        // Positions are already in world space, so moving the emitter leaves emitted particles
        // where they are.
        const Matrix4 placement =
            glm::scale(glm::translate(Matrix4(1.0f), p.position), Vector3(size, size, 1));
        quad.geometry = context.LocalRectToTarget(placement, {-0.5f, -0.5f, 1, 1});
        quad.material = material.get();
        if (sprite_) {
            quad.mainTexture = sprite_->texture().get();
            quad.uv = sprite_->UvRect();
        }
        quad.color = {p.color.r * over.r, p.color.g * over.g, p.color.b * over.b,
                      p.color.a * over.a};
        context.AddQuad(quad);
    }
}

}  // namespace Engine
