#pragma once
// A small particle emitter that draws its own particles: bursts at set times of its
// cycle and a steady rate, each particle with a lifetime, a start speed in a spread of
// directions, gravity, and size and colour that change over its life. It simulates in
// the world's (scaled or unscaled) time, draws its random numbers from Engine::Random
// (so a seeded run repeats), and keeps its particles in world space.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

// A value drawn uniformly between min and max for each new particle.
struct RandomRange {
    float min = 0, max = 0;
    float Draw() const;
};

struct ParticleSettings {
    float duration = 5;  // length of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    bool unscaledTime = false;
    int maxParticles = 1000;
    RandomRange startLifetime{5, 5};
    RandomRange startSpeed{5, 5};  // world units per second
    RandomRange startSize{1, 1};   // world units
    Color startColor = Color::White();
    Vector2 direction{0, 1};   // in the emitter's local plane; turned with it
    float spreadDegrees = 25;  // directions within +-spread/2 of direction
    float gravity = 0;         // world units per second squared, towards world -y
    float rateOverTime = 10;   // particles per second
    std::vector<ParticleBurst> bursts;
    // Over a particle's life: size and colour multipliers from birth to death.
    float sizeAtBirth = 1, sizeAtDeath = 1;
    Color colorAtBirth = Color::White(), colorAtDeath = Color::White();
};

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void SetLooping(bool looping) { settings_.looping = looping; }

    // The picture of each particle (null: a square of its colour).
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    // Starts (or restarts) the cycle; existing particles live on.
    void Play();
    // Stops emitting; with clear the particles go too, otherwise they finish their lives.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Switches emission without stopping the simulation.
    void SetEmission(bool enabled) { emissionEnabled_ = enabled; }
    bool EmissionEnabled() const { return emissionEnabled_; }
    // Emits count particles now.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    float CycleTime() const { return cycleTime_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by dt seconds (Update calls it with the frame's delta).
    void Simulate(float dt);

    Rect WorldBounds() const override;
    void Draw(RenderContext& context) const override;

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrameCalls() const override { return true; }

private:
    void EmitDuring(float from, float to);
    Particle NewParticle() const;

    ParticleSettings settings_;
    SpritePtr sprite_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emissionEnabled_ = true;
};

}  // namespace Engine
