#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace kova {

/// How a tween spends its time: "In" starts gently, "Out" arrives gently. `Flash` snaps up and holds.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,
    // clang-format on
};

/// Turns the share of time gone into the share of the way done: a named ease or a designer's curve.
class Easing {
public:
    /// `overshoot` is for the "Back" eases; the default swings a tenth too far.
    Easing(Ease ease = Ease::OutQuad, float overshoot = 1.7f) : ease_(ease), overshoot_(overshoot) {}
    /// A curve without keys leaves the default ease.
    Easing(const Curve& curve);

    float operator()(float t) const;

private:
    Ease ease_;
    float overshoot_;
    std::shared_ptr<const Curve> curve_;
};

}  // namespace kova
