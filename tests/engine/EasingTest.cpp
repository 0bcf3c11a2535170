/*
 * Checks the easing curves as plain functions from progress to eased progress, with no node or
 * action involved. One test runs through the enum for the end points, and the other compares
 * chosen curves with values worked out by hand.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

namespace {

using engine::Easing;
using engine::easedProgress;

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Relies on Linear being the first enumerator, BounceInOut the last and the values between
    // them having no gaps.
    for (int kind = static_cast<int>(Easing::Linear); kind <= static_cast<int>(Easing::BounceInOut); ++kind) {
        const auto easing = static_cast<Easing>(kind);
        SCOPED_TRACE(kind);
        EXPECT_EQ(easedProgress(easing, 0), 0.0f);
        // Compared exactly, because whatever is missing from 1 here would leave an eased action
        // short of its target.
        EXPECT_EQ(easedProgress(easing, 1), 1.0f);
        EXPECT_EQ(easedProgress(engine::reversedEasing(easing), 1), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Easing easing;
        // The exponent for In, Out and InOut: In with 3 gives 0.5^3 = 0.125. The Out row passes 0
        // and expects 1 - 0.5^2 = 0.75, the result of an exponent of 2.
        float rate;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Easing::Linear, 0, 0.3f, 0.3f},
        {Easing::In, 3, 0.5f, 0.125f},
        {Easing::Out, 0, 0.5f, 0.75f},
        {Easing::InOut, 2, 0.25f, 0.125f},
        {Easing::SineIn, 0, 0.5f, 0.29289322f},
        {Easing::SineOut, 0, 0.5f, 0.70710677f},
        {Easing::SineInOut, 0, 0.5f, 0.5f},
        {Easing::QuadraticIn, 0, 0.5f, 0.25f},
        {Easing::QuadraticOut, 0, 0.5f, 0.75f},
        {Easing::QuadraticInOut, 0, 0.75f, 0.875f},
        {Easing::CubicIn, 0, 0.5f, 0.125f},
        {Easing::CubicOut, 0, 0.5f, 0.875f},
        {Easing::CubicInOut, 0, 0.25f, 0.0625f},
        {Easing::ExponentialOut, 0, 0.5f, 0.96875f},
        {Easing::ExponentialIn, 0, 0.5f, 0.03125f},
        {Easing::ElasticOut, 0, 0.5f, 1.015625f},  // overshoots
        {Easing::BackOut, 0, 0.5f, 1.0876975f},    // overshoots
        {Easing::BackIn, 0, 0.5f, -0.0876975f},    // pulls back first
        {Easing::BounceOut, 0, 0.5f, 0.765625f},
        {Easing::BounceIn, 0, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        EXPECT_NEAR(easedProgress(c.easing, c.t, c.rate), c.expected, 1e-5);
    }
}

}  // namespace
