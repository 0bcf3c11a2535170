/*
 * Turns a parsed property list into ParticleSettings. Two tables pair the file's keys with the
 * fields they fill, and fromDictionary runs through them before it handles the values that need a
 * choice, a limit or another field. The small readers above the tables take a fallback, which is
 * how a default survives an absent key. The emission rate comes after the life and the count
 * because it may be worked out from them.
 */
#include "engine/ParticleSettings.h"

#include "engine/PlistValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The fallback covers an absent key alone; a key that is present goes through asFloat() whatever
// its type.
float number(const PlistValue& dictionary, const char* key, float fallback) {
    const PlistValue* value = dictionary.find(key);
    return value != nullptr ? value->asFloat() : fallback;
}

int integer(const PlistValue& dictionary, const char* key, int fallback) {
    const PlistValue* value = dictionary.find(key);
    return value != nullptr ? value->asInt() : fallback;
}

Vec2 pair(const PlistValue& dictionary, const char* x_key, const char* y_key, const Vec2& fallback) {
    return {number(dictionary, x_key, fallback.x), number(dictionary, y_key, fallback.y)};
}

// Colours are four keys: the prefix followed by "Red", "Green", "Blue" and "Alpha".
Color4F color(const PlistValue& dictionary, const std::string& prefix, const Color4F& fallback) {
    return {number(dictionary, (prefix + "Red").c_str(), fallback.r),
            number(dictionary, (prefix + "Green").c_str(), fallback.g),
            number(dictionary, (prefix + "Blue").c_str(), fallback.b),
            number(dictionary, (prefix + "Alpha").c_str(), fallback.a)};
}

// The files store OpenGL's numbers for blend factors; an unknown number keeps the fallback.
BlendFactor blendFactor(const PlistValue& dictionary, const char* key, BlendFactor fallback) {
    const PlistValue* value = dictionary.find(key);
    if (value == nullptr) {
        return fallback;
    }
    // The file holds these in decimal: 770 is 0x302 and gives SrcAlpha.
    switch (value->asInt()) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 0x300: return BlendFactor::SrcColor;
        case 0x301: return BlendFactor::OneMinusSrcColor;
        case 0x302: return BlendFactor::SrcAlpha;
        case 0x303: return BlendFactor::OneMinusSrcAlpha;
        case 0x304: return BlendFactor::DstAlpha;
        case 0x305: return BlendFactor::OneMinusDstAlpha;
        case 0x306: return BlendFactor::DstColor;
        case 0x307: return BlendFactor::OneMinusDstColor;
        default: return fallback;
    }
}

// The plain numbers, by the key that holds them. The designers' radius mode names its start radius the
// maximum and its end radius the minimum.
struct NumberKey {
    const char* key;
    // A pointer to member, so one loop can read and write any float field of a settings object. A
    // new plain number needs a row in the table and no code.
    float ParticleSettings::*field;
};
const NumberKey kNumberKeys[] = {
    {"duration", &ParticleSettings::duration},
    {"particleLifespan", &ParticleSettings::life},
    {"particleLifespanVariance", &ParticleSettings::life_variance},
    {"angle", &ParticleSettings::angle},
    {"angleVariance", &ParticleSettings::angle_variance},
    {"startParticleSize", &ParticleSettings::start_size},
    {"startParticleSizeVariance", &ParticleSettings::start_size_variance},
    {"finishParticleSize", &ParticleSettings::end_size},
    {"finishParticleSizeVariance", &ParticleSettings::end_size_variance},
    {"rotationStart", &ParticleSettings::start_spin},
    {"rotationStartVariance", &ParticleSettings::start_spin_variance},
    {"rotationEnd", &ParticleSettings::end_spin},
    {"rotationEndVariance", &ParticleSettings::end_spin_variance},
    {"speed", &ParticleSettings::speed},
    {"speedVariance", &ParticleSettings::speed_variance},
    {"radialAcceleration", &ParticleSettings::radial_acceleration},
    {"radialAccelVariance", &ParticleSettings::radial_acceleration_variance},
    {"tangentialAcceleration", &ParticleSettings::tangential_acceleration},
    {"tangentialAccelVariance", &ParticleSettings::tangential_acceleration_variance},
    {"maxRadius", &ParticleSettings::start_radius},
    {"maxRadiusVariance", &ParticleSettings::start_radius_variance},
    {"minRadius", &ParticleSettings::end_radius},
    {"minRadiusVariance", &ParticleSettings::end_radius_variance},
    {"rotatePerSecond", &ParticleSettings::rotate_per_second},
    {"rotatePerSecondVariance", &ParticleSettings::rotate_per_second_variance},
};

// Works like NumberKey, but each row stands for four keys: "startColor" reads "startColorRed"
// through "startColorAlpha", and each channel falls back by itself.
struct ColorKey {
    const char* prefix;
    Color4F ParticleSettings::*field;
};
const ColorKey kColorKeys[] = {
    {"startColor", &ParticleSettings::start_color},
    {"startColorVariance", &ParticleSettings::start_color_variance},
    {"finishColor", &ParticleSettings::end_color},
    {"finishColorVariance", &ParticleSettings::end_color_variance},
};

}  // namespace

ParticleSettings ParticleSettings::fromDictionary(const PlistValue& dictionary) {
    ParticleSettings s;
    for (const NumberKey& entry : kNumberKeys) {
        // `s` starts with the header's defaults, so passing the field's current value as the
        // fallback leaves it untouched when the key is absent.
        s.*entry.field = number(dictionary, entry.key, s.*entry.field);
    }
    for (const ColorKey& entry : kColorKeys) {
        s.*entry.field = color(dictionary, entry.prefix, s.*entry.field);
    }
    s.position_variance = pair(dictionary, "sourcePositionVariancex", "sourcePositionVariancey", s.position_variance);
    s.gravity = pair(dictionary, "gravityx", "gravityy", s.gravity);
    // Exactly 1 selects radius mode; an absent key or another number means gravity mode.
    s.emitter_mode = number(dictionary, "emitterType", 0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    // The cap is applied before the rate is derived, so it lowers that rate as well: 5000
    // particles asked for with a life of 2 become 1000, emitted at 500 a second.
    s.total_particles = std::min(integer(dictionary, "maxParticles", 0), kMostParticles);
    // Needs `life` and `total_particles` already read. With 60 particles and a life of 1.5 the
    // derived rate is 40 a second, which keeps the count about full. A life of 0 gives rate 0
    // instead of a division by zero.
    s.emission_rate = number(dictionary, "emissionRate", s.life > 0 ? s.total_particles / s.life : 0);
    s.rotation_is_direction = dictionary["rotationIsDir"].asBool();
    const int position_type = integer(dictionary, "positionType", 0);
    // Numbers other than 1 and 2 count as Free.
    s.position_type = position_type == 1 ? PositionType::Relative
                      : position_type == 2 ? PositionType::Grouped
                                           : PositionType::Free;
    s.blend_func.src = blendFactor(dictionary, "blendFuncSource", s.blend_func.src);
    s.blend_func.dst = blendFactor(dictionary, "blendFuncDestination", s.blend_func.dst);
    s.texture_file = dictionary["textureFileName"].asString();
    return s;
}

float ParticleSettings::longestLife() const {
    // A life of 1 with variance 0.5 gives 1.5. The variance counts by its size, since a negative
    // one spreads just as far, and the result is never below 0, so a system cannot finish before
    // it has stopped emitting.
    return std::max(0.0f, life + std::fabs(life_variance));
}

}  // namespace engine
