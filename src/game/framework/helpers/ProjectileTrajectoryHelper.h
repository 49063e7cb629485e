#pragma once

#include "engine/core/Math.h"

namespace kova {

/// Ballistic throws. `gravity` is a positive magnitude, and angles are elevations above the horizon.
class ProjectileTrajectoryHelper {
public:
    /// The higher of the two angles that hit (a lob); none when the target is out of reach.
    static std::optional<float> CalculateFiringAngleInDegree(float projectileSpeed, Vec3 firingPosition,
                                                             Vec3 targetPosition, float gravity);
    /// None when no speed reaches the target at that angle.
    static std::optional<float> CalculateProjectileSpeed(float firingAngleInDegree, Vec3 firingPosition,
                                                         Vec3 targetPosition, float gravity);

    /// The bearing runs from +X towards +Z, unlike a yaw.
    static Vec3 CalculateProjectileVelocity(float firingAngleInDegree, float projectileSpeed,
                                            float yRotationAngleInDegree);
    static Vec3 CalculateProjectileVelocity(float firingAngleInDegree, float projectileSpeed, Vec3 firingPosition,
                                            Vec3 targetPosition);

    /// Both give zero for a target that cannot be hit.
    static Vec3 CalculateProjectileVelocityWithAngle(float firingAngleInDegree, Vec3 firingPosition,
                                                     Vec3 targetPosition, float gravity);
    static Vec3 CalculateProjectileVelocityWithSpeed(float projectileSpeed, Vec3 firingPosition, Vec3 targetPosition,
                                                     float gravity);

    static Vec3 CalculateProjectilePositionAtTime(float time, Vec3 initialPosition, Vec3 velocity, float gravity);
};

}  // namespace kova
