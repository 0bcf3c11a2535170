#pragma once
// Everything a particle system file says about its emitter, as read from the usual XML property-list particle
// files (keys of the particle designers' format). Sizes, speeds and radii are in points, angles in degrees,
// times in seconds, colours from 0 to 1. A renderer simulates particles from these.

#include "engine/BlendFunc.h"
#include "engine/Color4F.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {

class PlistValue;

struct ParticleSettings {
    enum class EmitterMode { Gravity = 0, Radius = 1 };
    // Free: particles stay where they were emitted; Relative: they follow the node's parent; Grouped: they
    // move with the node.
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    static constexpr float kDurationInfinity = -1;
    // The most particles a file can ask for, so that no file makes an emitter allocate or draw without
    // bound (the game's files ask for 60 at most).
    static constexpr int kMostParticles = 1000;
    // An end size of this value keeps every particle at its start size.
    static constexpr float kSizeSameAsStart = -1;

    // Reads a particle file's root dictionary; a key that is absent keeps the default below. The emission
    // rate, unless the file gives one, is the total count over the life; the count is at most
    // kMostParticles.
    static ParticleSettings fromDictionary(const PlistValue& dictionary);

    // How long a particle emitted now can live: the life plus its variance (which spreads both ways).
    float longestLife() const;

    EmitterMode emitter_mode = EmitterMode::Gravity;
    float duration = kDurationInfinity;
    int total_particles = 0;
    float emission_rate = 0;  // particles per second
    float life = 0;
    float life_variance = 0;

    float angle = 0;
    float angle_variance = 0;
    float start_size = 0;
    float start_size_variance = 0;
    float end_size = kSizeSameAsStart;
    float end_size_variance = 0;
    float start_spin = 0;
    float start_spin_variance = 0;
    float end_spin = 0;
    float end_spin_variance = 0;
    // The emitter's position is the node's position; particles start within this much of it on each axis.
    Vec2 position_variance;

    Color4F start_color;
    Color4F start_color_variance{0, 0, 0, 0};
    Color4F end_color;
    Color4F end_color_variance{0, 0, 0, 0};

    // Gravity mode (readable and settable in either mode).
    Vec2 gravity;
    float speed = 0;
    float speed_variance = 0;
    float radial_acceleration = 0;
    float radial_acceleration_variance = 0;
    float tangential_acceleration = 0;
    float tangential_acceleration_variance = 0;
    bool rotation_is_direction = false;

    // Radius mode: particles circle the emitter from the start radius to the end radius.
    float start_radius = 0;
    float start_radius_variance = 0;
    float end_radius = 0;
    float end_radius_variance = 0;
    float rotate_per_second = 0;
    float rotate_per_second_variance = 0;

    PositionType position_type = PositionType::Free;
    BlendFunc blend_func = BlendFunc::alphaPremultiplied();
    // The picture as the file names it (relative to the file's folder); empty when none.
    std::string texture_file;
};

}  // namespace engine
