/*
 * Simulates particles: an update ages and moves the living, removes the dead, then emits new ones
 * at a rate kept in a fractional counter. Start and end values are drawn once, at birth, and
 * stored as a start plus a change per second, which later steps add up; the emitter mode and
 * gravity are read from the settings at each step. All random numbers come from one state, so the
 * order of the draws is part of the result for a given seed.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Change per second, so life must be above 0: alpha going from 1 to 0 in 2 seconds gives -0.5.
Color4F deltaOver(const Color4F& from, const Color4F& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::uint32_t seed) {
    setSeed(seed);
}

void ParticleEmitter::setSeed(std::uint32_t seed) {
    seed_ = seed;
    state_ = seed != 0 ? seed : 0x9E3779B9u;  // xorshift never leaves 0
    clear();
}

// The generator state is kept, so later particles continue the random sequence; only setSeed
// restarts it.
void ParticleEmitter::clear() {
    particles_.clear();
    emit_counter_ = 0;
}

float ParticleEmitter::spread() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits over 2^23 lie in [0, 2), so the result lies in [-1, 1): 0x800000 gives 0.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Takes four draws in the order r, g, b, a even where a variance is 0, so editing a variance does
// not shift later draws.
Color4F ParticleEmitter::colourAround(const Color4F& colour, const Color4F& variance) {
    const float r = clamp01(colour.r + variance.r * spread());
    const float g = clamp01(colour.g + variance.g * spread());
    const float b = clamp01(colour.b + variance.b * spread());
    const float a = clamp01(colour.a + variance.a * spread());
    return {r, g, b, a};
}

void ParticleEmitter::update(float dt, const ParticleSettings& settings, bool emitting, const Vec2& origin) {
    for (Particle& particle : particles_) {
        particle.life -= dt;
        if (particle.life > 0) {
            move(particle, settings, dt);
        }
    }
    // Removing the dead before emitting frees their places for this same update.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& particle) { return particle.life <= 0; }),
                     particles_.end());
    // A negative total is raised to 0 first, since the cast would turn it into a huge limit.
    const auto total = static_cast<std::size_t>(std::max(settings.total_particles, 0));
    if (!emitting || settings.emission_rate <= 0 || total == 0) {
        // Only the saved fraction is dropped; particles already alive play on to their end.
        emit_counter_ = 0;
        return;
    }
    // At 100 a second, a dt of 0.016 adds 1.6: one particle now, 0.6 carried over. New particles
    // first move in the next update.
    emit_counter_ += dt * settings.emission_rate;
    while (emit_counter_ >= 1 && particles_.size() < total) {
        emit(settings, origin);
        // Counted even when emit adds nothing because the drawn life was 0, so the loop always
        // ends.
        emit_counter_ -= 1;
    }
    // A full system does not save up particles for later.
    emit_counter_ = std::min(emit_counter_, 1.0f);
}

void ParticleEmitter::emit(const ParticleSettings& settings, const Vec2& origin) {
    Particle particle;
    particle.life = std::max(settings.life + settings.life_variance * spread(), 0.0f);
    // Leaves before the divisions by life below.
    if (particle.life <= 0) {
        return;
    }
    const float life = particle.life;
    particle.origin = origin;
    particle.position = {settings.position_variance.x * spread(), settings.position_variance.y * spread()};
    particle.colour = colourAround(settings.start_color, settings.start_color_variance);
    particle.colour_delta = deltaOver(particle.colour, colourAround(settings.end_color, settings.end_color_variance), life);
    particle.size = std::max(settings.start_size + settings.start_size_variance * spread(), 0.0f);
    // The marker value is compared exactly and takes no draw; the size then stays constant.
    const float end_size = settings.end_size == ParticleSettings::kSizeSameAsStart
                               ? particle.size
                               : std::max(settings.end_size + settings.end_size_variance * spread(), 0.0f);
    particle.size_delta = (end_size - particle.size) / life;
    particle.rotation = settings.start_spin + settings.start_spin_variance * spread();
    const float end_spin = settings.end_spin + settings.end_spin_variance * spread();
    particle.rotation_delta = (end_spin - particle.rotation) / life;
    const float angle = (settings.angle + settings.angle_variance * spread()) * kDegreesToRadians;
    if (settings.emitter_mode == ParticleSettings::EmitterMode::Gravity) {
        const float speed = settings.speed + settings.speed_variance * spread();
        particle.direction = {std::cos(angle) * speed, std::sin(angle) * speed};
        particle.radial_acceleration =
            settings.radial_acceleration + settings.radial_acceleration_variance * spread();
        particle.tangential_acceleration =
            settings.tangential_acceleration + settings.tangential_acceleration_variance * spread();
        if (settings.rotation_is_direction) {
            // atan2 counts counter-clockwise, and the minus makes it clockwise: a particle heading
            // straight up gets -90.
            particle.rotation = -std::atan2(particle.direction.y, particle.direction.x) / kDegreesToRadians;
        }
    } else {
        const float start_radius = settings.start_radius + settings.start_radius_variance * spread();
        const float end_radius = settings.end_radius + settings.end_radius_variance * spread();
        particle.radius = start_radius;
        particle.radius_delta = (end_radius - start_radius) / life;
        particle.angle = angle;
        particle.angle_delta =
            (settings.rotate_per_second + settings.rotate_per_second_variance * spread()) * kDegreesToRadians;
        // Replaces the position drawn above, with the formula move uses: angle 0 and radius 10
        // give (-10, 0).
        particle.position = {-std::cos(angle) * start_radius, -std::sin(angle) * start_radius};
    }
    particles_.push_back(particle);
}

void ParticleEmitter::move(Particle& particle, const ParticleSettings& settings, float dt) const {
    if (settings.emitter_mode == ParticleSettings::EmitterMode::Gravity) {
        Vec2 radial;
        const float distance = particle.position.length();
        // Position is relative to the particle's origin; exactly there no outward direction
        // exists, and dividing by the distance would divide by 0.
        if (distance > 0) {
            radial = particle.position / distance;
        }
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = radial * particle.radial_acceleration +
                                  tangential * particle.tangential_acceleration + settings.gravity;
        // Direction is a velocity, updated first so that this step already moves with the new one.
        particle.direction += acceleration * dt;
        particle.position += particle.direction * dt;
    } else {
        particle.angle += particle.angle_delta * dt;
        particle.radius += particle.radius_delta * dt;
        particle.position = {-std::cos(particle.angle) * particle.radius, -std::sin(particle.angle) * particle.radius};
    }
    // Needs no clamp as size does: both end colours lie in 0 to 1, and update moves a particle
    // only while it has life left.
    particle.colour = {particle.colour.r + particle.colour_delta.r * dt, particle.colour.g + particle.colour_delta.g * dt,
                       particle.colour.b + particle.colour_delta.b * dt, particle.colour.a + particle.colour_delta.a * dt};
    particle.size = std::max(particle.size + particle.size_delta * dt, 0.0f);
    particle.rotation += particle.rotation_delta * dt;
}

}  // namespace engine
