#pragma once
// The particles of one particle system and how they move: it emits at the settings' rate up to their total,
// gives each particle its life, colours, sizes, spins and motion (gravity or radius mode, each value with its
// variance), and ages and moves them every frame. Variances draw from its own seeded sequence, never from
// rand(), so drawing effects never changes the game's random draws and a seed replays the same particles.

#include "engine/Color4F.h"
#include "engine/Geometry.h"
#include "engine/ParticleSettings.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleEmitter {
public:
    struct Particle {
        // Where the emitter stood when it was emitted (world space for free particles, the parent's space for
        // relative ones, (0, 0) for grouped ones); the particle is at origin + position.
        Vec2 origin;
        Vec2 position;
        Color4F colour;
        Color4F colour_delta;  // per second
        float size = 0;
        float size_delta = 0;
        float rotation = 0;  // degrees, clockwise
        float rotation_delta = 0;
        float life = 0;  // seconds left
        // Gravity mode.
        Vec2 direction;
        float radial_acceleration = 0;
        float tangential_acceleration = 0;
        // Radius mode.
        float angle = 0;  // radians
        float angle_delta = 0;
        float radius = 0;
        float radius_delta = 0;
    };

    explicit ParticleEmitter(std::uint32_t seed = 1);

    // Restarts the random sequence (and drops every particle).
    void setSeed(std::uint32_t seed);
    std::uint32_t getSeed() const { return seed_; }

    // Ages and moves the particles by dt, drops those whose life is over, then, while `emitting`, emits the
    // particles due in dt at `origin`.
    void update(float dt, const ParticleSettings& settings, bool emitting, const Vec2& origin);
    void clear();

    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit(const ParticleSettings& settings, const Vec2& origin);
    void move(Particle& particle, const ParticleSettings& settings, float dt) const;
    // Uniform in [-1, 1).
    float spread();
    Color4F colourAround(const Color4F& colour, const Color4F& variance);

    std::uint32_t seed_ = 1;
    std::uint32_t state_ = 1;
    float emit_counter_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
