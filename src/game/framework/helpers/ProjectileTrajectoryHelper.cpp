/*
 * Solves a throw without drag for the missing launch value, angle or speed, and turns launch
 * values into a velocity. Both solvers split the offset into a level distance, `reach`, and a
 * height, `offset.y`. An impossible throw shows up as NaN or infinity in the formula, which
 * becomes an empty optional and, in the velocity methods built on the solvers, a zero vector.
 */
#include "game/framework/helpers/ProjectileTrajectoryHelper.h"

namespace kova {

namespace {

// The solvers have no other test for an impossible throw, so they rely on NaN passing through the
// arithmetic. Fast-math options, which assume there is no NaN, would break that.
std::optional<float> IfFinite(float value) { return std::isfinite(value) ? std::optional(value) : std::nullopt; }

}  // namespace

std::optional<float> ProjectileTrajectoryHelper::CalculateFiringAngleInDegree(float projectileSpeed,
                                                                              Vec3 firingPosition, Vec3 targetPosition,
                                                                              float gravity) {
    const Vec3 offset = targetPosition - firingPosition;
    const float reach = Length(Flat(offset));
    const float speed2 = projectileSpeed * projectileSpeed;
    // The term under the root is negative when the speed is too low. With speed 10 and gravity 10
    // on level ground, a reach of 10 leaves exactly 0, the farthest hit.
    const float root = std::sqrt(speed2 * speed2 - gravity * (gravity * reach * reach + 2 * offset.y * speed2));
    // Adding the root picks the steeper angle; subtracting it would give the flatter one. For a
    // target straight above, the division gives infinity, whose arctangent is still a valid 90
    // degrees.
    return IfFinite(Degrees(std::atan((speed2 + root) / (gravity * reach))));
}

std::optional<float> ProjectileTrajectoryHelper::CalculateProjectileSpeed(float firingAngleInDegree,
                                                                          Vec3 firingPosition, Vec3 targetPosition,
                                                                          float gravity) {
    const Vec3 offset = targetPosition - firingPosition;
    const float reach = Length(Flat(offset));
    const float slope = std::tan(Radians(firingAngleInDegree));
    // The divisor holds how far the line of aim passes above the target. It is zero or negative
    // when the aim is too low, which ends in no value. At 45 degrees, a level reach of 10 and
    // gravity 10 need a speed of about 10.
    return IfFinite(std::sqrt(reach * reach * gravity * (slope * slope + 1) / (2 * (reach * slope - offset.y))));
}

Vec3 ProjectileTrajectoryHelper::CalculateProjectileVelocity(float firingAngleInDegree, float projectileSpeed,
                                                             float yRotationAngleInDegree) {
    const float elevation = Radians(firingAngleInDegree);
    const float bearing = Radians(yRotationAngleInDegree);
    const float level = std::cos(elevation);
    // The length stays `projectileSpeed` for any pair of angles: speed 10 at 30 degrees with
    // bearing 0 gives about (8.66, 5, 0).
    return projectileSpeed * Vec3(level * std::cos(bearing), std::sin(elevation), level * std::sin(bearing));
}

Vec3 ProjectileTrajectoryHelper::CalculateProjectileVelocity(float firingAngleInDegree, float projectileSpeed,
                                                             Vec3 firingPosition, Vec3 targetPosition) {
    const Vec3 offset = targetPosition - firingPosition;
    // `z` goes first so that 0 degrees is +X and 90 is +Z, as the overload above expects.
    return CalculateProjectileVelocity(firingAngleInDegree, projectileSpeed, Degrees(std::atan2(offset.z, offset.x)));
}

Vec3 ProjectileTrajectoryHelper::CalculateProjectileVelocityWithAngle(float firingAngleInDegree, Vec3 firingPosition,
                                                                      Vec3 targetPosition, float gravity) {
    const auto speed = CalculateProjectileSpeed(firingAngleInDegree, firingPosition, targetPosition, gravity);
    return speed ? CalculateProjectileVelocity(firingAngleInDegree, *speed, firingPosition, targetPosition) : kZero;
}

Vec3 ProjectileTrajectoryHelper::CalculateProjectileVelocityWithSpeed(float projectileSpeed, Vec3 firingPosition,
                                                                      Vec3 targetPosition, float gravity) {
    const auto angle = CalculateFiringAngleInDegree(projectileSpeed, firingPosition, targetPosition, gravity);
    return angle ? CalculateProjectileVelocity(*angle, projectileSpeed, firingPosition, targetPosition) : kZero;
}

Vec3 ProjectileTrajectoryHelper::CalculateProjectilePositionAtTime(float time, Vec3 initialPosition, Vec3 velocity,
                                                                   float gravity) {
    // The sign of `gravity` doesn't matter here, unlike in the solvers: 10 or -10 both give a drop
    // of 20 after 2 seconds.
    return initialPosition + velocity * time + kDown * (std::abs(gravity) * time * time / 2);
}

}  // namespace kova
