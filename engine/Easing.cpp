/*
 * Maps linear progress to eased progress. easedProgress settles the end points itself and leaves
 * the rest to one formula per curve in eased. Most Out curves mirror their In curve as 1 - in(1 -
 * t), and most InOut curves are built from an In curve by inOut. reversedEasing relies on this
 * symmetry to swap In and Out.
 */
#include "engine/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Makes backIn dip to about -0.1, near t = 0.42, before it rises to 1.
constexpr double kBackOvershoot = 1.70158;

// Four parabolas, each touching 1 where it meets the next, at 1/2.75, 2/2.75 and 2.5/2.75. As
// 7.5625 is 2.75 squared, the first arc reaches exactly 1 at its end. For t = 0.5 the second arc
// applies: t becomes about -0.045, and the result is 0.0156 + 0.75 = 0.7656.
double bounceOut(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double elasticOut(double t, double period) {
    // A quarter period of shift starts the sine at -1, so the curve begins at -1 + 1 = 0. The
    // period divides, so it must not be 0; eased replaces a rate of 0 or less with a default.
    const double shift = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

double elasticIn(double t, double period) {
    return 1 - elasticOut(1 - t, period);
}

double backIn(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Runs an in-curve over the first half and its mirror over the second.
template <typename InCurve>
double inOut(double t, InCurve in) {
    // Halving both axes keeps the halves joined at 0.5 when in(1) is 1. With a square curve, t =
    // 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double eased(Easing easing, double t, double rate) {
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::In:
            // A rate of 0 or less falls back to the square; a rate of 3 at t = 0.5 gives 0.125.
            return std::pow(t, rate > 0 ? rate : 2);
        case Easing::Out:
            return 1 - std::pow(1 - t, rate > 0 ? rate : 2);
        case Easing::InOut:
            return inOut(t, [rate](double x) { return std::pow(x, rate > 0 ? rate : 2); });
        case Easing::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Easing::SineOut:
            return std::sin(t * kPi / 2);
        case Easing::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Easing::QuadraticIn:
            return t * t;
        case Easing::QuadraticOut:
            // The same as 1 - (1 - t) * (1 - t): 0.75 at t = 0.5.
            return t * (2 - t);
        case Easing::QuadraticInOut:
            return inOut(t, [](double x) { return x * x; });
        case Easing::CubicIn:
            return t * t * t;
        case Easing::CubicOut:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Easing::CubicInOut:
            return inOut(t, [](double x) { return x * x * x; });
        case Easing::ExponentialIn:
            // At t = 0 this would give 2^-10, about 0.001, not 0, which is one reason
            // easedProgress sets the ends itself.
            return std::pow(2.0, 10 * (t - 1));
        case Easing::ExponentialOut:
            return 1 - std::pow(2.0, -10 * t);
        case Easing::ExponentialInOut:
            return inOut(t, [](double x) { return std::pow(2.0, 10 * (x - 1)); });
        case Easing::ElasticIn:
            return elasticIn(t, rate > 0 ? rate : 0.3);
        case Easing::ElasticOut:
            return elasticOut(t, rate > 0 ? rate : 0.3);
        case Easing::ElasticInOut:
            return inOut(t, [rate](double x) { return elasticIn(x, rate > 0 ? rate : 0.45); });
        case Easing::BackIn:
            return backIn(t, kBackOvershoot);
        case Easing::BackOut:
            return 1 - backIn(1 - t, kBackOvershoot);
        case Easing::BackInOut:
            // inOut halves the dip, so the overshoot is raised to about 2.59: backIn then dips to
            // about -0.2, and the halved curve to about -0.1 as in BackIn.
            return inOut(t, [](double x) { return backIn(x, kBackOvershoot * 1.525); });
        case Easing::BounceIn:
            return 1 - bounceOut(1 - t);
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::BounceInOut:
            return inOut(t, [](double x) { return 1 - bounceOut(1 - x); });
    }
    // Reached only by a value outside the enumerators, which then plays linearly.
    return t;
}

}  // namespace

float easedProgress(Easing easing, float t, float rate) {
    // The end points are exact whatever the curve's arithmetic gives there.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    // Between the ends the result is not clamped, since the elastic and back curves need to leave
    // 0..1.
    return static_cast<float>(eased(easing, t, rate));
}

// Playing a curve backwards needs 1 - f(1 - t), which turns each In curve into its Out curve:
// QuadraticIn is 0.25 at t = 0.5, QuadraticOut 0.75.
Easing reversedEasing(Easing easing) {
    switch (easing) {
        case Easing::In:
            return Easing::Out;
        case Easing::Out:
            return Easing::In;
        case Easing::SineIn:
            return Easing::SineOut;
        case Easing::SineOut:
            return Easing::SineIn;
        case Easing::QuadraticIn:
            return Easing::QuadraticOut;
        case Easing::QuadraticOut:
            return Easing::QuadraticIn;
        case Easing::CubicIn:
            return Easing::CubicOut;
        case Easing::CubicOut:
            return Easing::CubicIn;
        case Easing::ExponentialIn:
            return Easing::ExponentialOut;
        case Easing::ExponentialOut:
            return Easing::ExponentialIn;
        case Easing::ElasticIn:
            return Easing::ElasticOut;
        case Easing::ElasticOut:
            return Easing::ElasticIn;
        case Easing::BackIn:
            return Easing::BackOut;
        case Easing::BackOut:
            return Easing::BackIn;
        case Easing::BounceIn:
            return Easing::BounceOut;
        case Easing::BounceOut:
            return Easing::BounceIn;
        // Linear and the InOut curves are their own mirror images, so they stay as they are.
        default:
            return easing;
    }
}

}  // namespace engine
