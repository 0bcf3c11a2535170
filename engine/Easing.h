#pragma once
// The easing curves: each maps a linear progress t in [0, 1] to an eased one, 0 at t = 0 and exactly 1 at
// t = 1 (elastic and back curves overshoot in between).

namespace engine {

enum class Easing {
    Linear,
    // A power curve; the rate is the power (2 unless given).
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    // The rate is the period of the oscillation (0.3 unless given; 0.45 for InOut).
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// A rate of 0 or below takes the curve's default.
float easedProgress(Easing easing, float t, float rate = 0);
// The curve that plays this one backwards in time: In and Out swap, InOut stays.
Easing reversedEasing(Easing easing);

}  // namespace engine
