/*
 * Turns the share of a tween's time gone into the share of its way done. `EaseIn` holds one
 * formula per family, and the call operator mirrors or halves it for the other two sides. A curve
 * takes precedence over a named ease and receives `t` unclamped.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Reflection.h"

namespace kova {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// A ball dropped from 1 that hops three times, each hop half as long as the one before.
float Height(float time) {
    constexpr float kFallsInAll = 2.75f;
    float sincePeak = time * kFallsInAll;
    float reach = 1;
    // Each landing starts a hop half as long: past 1, `sincePeak` restarts at -0.5 with a `reach`
    // of 0.5. The first fall and the hops take 1 + 1 + 0.5 + 0.25 = 2.75, so time 1 ends at height
    // 0.
    while (sincePeak > reach && reach > 0.125f) {
        sincePeak -= 1.5f * reach;
        reach /= 2;
    }
    return reach * reach - sincePeak * sincePeak;
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return Height(1 - t);
    }
    return t;
}

}  // namespace

KOVA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
          OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
          InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Flash);

Easing::Easing(const Curve& curve) : Easing() {
    if (!curve.keys.empty()) curve_ = std::make_shared<Curve>(curve);
}

float Easing::operator()(float t) const {
    if (curve_) return curve_->Evaluate(t);
    // The ends are set exactly, since `Elastic` alone would give about -0.0005 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (ease_ == Ease::Linear) return t;
    if (ease_ == Ease::Flash) return std::min(2 * t, 1.0f);

    // Relies on `Ease` listing its families in the order of `Family`, each as In, Out, InOut:
    // `OutCubic` gives 7, so 7 / 3 is `Cubic` and 7 % 3 is `Out`.
    const int index = static_cast<int>(ease_) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / kSides), x, overshoot_); };
    switch (static_cast<Side>(index % kSides)) {
        case Side::In: return in(t);
        case Side::Out: return 1 - in(1 - t);
        case Side::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace kova
