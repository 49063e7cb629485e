/*
 * Checks vector, rotation, rounding and curve arithmetic and the seeded random stream against
 * worked constants. Rotated vectors are compared through IsNear because they carry floating-point
 * error, while most results for degenerate input are compared exactly. Each test builds its own
 * values, so the order of the tests does not matter.
 */
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

TEST(Math, TurnsFollowTheLeftHandedConvention) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
    // Traced with Z first: right turns to up, X turns up to forward, and Y turns forward back to
    // right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight)) << "Z first, then X, then Y";
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    EXPECT_THAT(LookRotation({1, 0, 1}) * kRight, IsNear(Normalized(Vec3(1, 0, -1))));
    // Opposite directions have no single axis between them, so only the turned vector is checked,
    // not the rotation itself.
    EXPECT_THAT(RotationBetween(kForward, kBack) * kForward, IsNear(kBack));
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so {90, 30, 0} comes back
    // only if the split puts the whole turn into yaw.
    for (const Vec3& angles : {Vec3(0), Vec3(20, 350, 10), Vec3(300, 45, 180), Vec3(90, 30, 0), Vec3(0, 180, 0)}) {
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(Math, DegenerateInputsHaveTameResults) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    EXPECT_EQ(Angle(kZero, kUp), 0);
    EXPECT_EQ(Lerp(1.f, 3.f, 7), 3);
    // From 350 to 10 degrees the short way crosses 0. Blending the plain numbers would give 180.
    EXPECT_NEAR(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kIdentity), 0, 0.01f);
    EXPECT_EQ(RoundToInt(kInfinity), std::numeric_limits<int>::max());
}

TEST(Math, RoundsHalvesToEven) {
    for (const auto [value, rounded] : {std::pair(2.5f, 2), {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}})
        EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(Math, CurvesPassThroughTheirKeysWithoutOvershootingAPeak) {
    // The slopes beside the middle key are 5 and -1.25. A tangent that averaged them would carry
    // the curve above 1 near the peak.
    const auto curve = FromValue<Curve>(Value::List({Value::List({0, 0}), Value::List({0.2, 1}), Value::List({1, 0})}));
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.2f), 1);
    for (float t = 0; t < 1; t += 0.05f) EXPECT_LE(curve.Evaluate(t), 1);
    EXPECT_NEAR(Curve::Linear().Evaluate(0.3f), 0.3f, 1e-6f);
}

TEST(Random, RangesKeepTheirBoundsAndRepeatWithTheSeed) {
    RandomStream a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = a.Range(-1, 2);
        EXPECT_EQ(drawn, b.Range(-1, 2));
        seen.insert(drawn);
    }
    // The upper bound is exclusive. An empty or reversed range, as below, gives its first
    // argument.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
}  // namespace kova
