/*
 * Checks how a particle dictionary's numbers become settings when they are fractional, huge or not
 * numbers at all, by parsing one-entry property lists.
 */
#include "engine/ParticleSettings.h"

#include "engine/PlistValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ParticleSettings;
using engine::PlistValue;

ParticleSettings read(const std::string& entries) {
    return ParticleSettings::fromDictionary(PlistValue::parse("<plist><dict>" + entries + "</dict></plist>"));
}

TEST(ParticleSettings, ParticleCountsStayWithinWhatAnEmitterCanHold) {
    struct Case {
        const char* value;
        int count;
    };
    // Fractions are cut off, and values too large for an emitter, infinity included, stop at
    // kMostParticles. There is no lower clamp here: -5 comes through as it is.
    const Case cases[] = {
        {"<integer>60</integer>", 60},
        {"<real>60.7</real>", 60},
        {"<integer>772147483648</integer>", ParticleSettings::kMostParticles},
        {"<real>1e30</real>", ParticleSettings::kMostParticles},
        {"<real>inf</real>", ParticleSettings::kMostParticles},
        {"<real>nan</real>", 0},
        {"<integer>-5</integer>", -5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(std::string("<key>maxParticles</key>") + c.value).total_particles, c.count) << c.value;
    }
}

TEST(ParticleSettings, APositionTypeBeyondTheIntRangeIsFree) {
    // 1e30 fits no int and falls back to Free, while 2 written as a real still selects Grouped.
    EXPECT_EQ(read("<key>positionType</key><real>1e30</real>").position_type, ParticleSettings::PositionType::Free);
    EXPECT_EQ(read("<key>positionType</key><real>2</real>").position_type, ParticleSettings::PositionType::Grouped);
}

}  // namespace
