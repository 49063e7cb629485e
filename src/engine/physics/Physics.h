#pragma once

#include "engine/physics/Collider.h"

namespace kova {

/// Whether a query sees trigger volumes.
enum class Triggers { Hit, Ignore };

/// Questions about the scene's colliders, as they stand right now. Casts miss the colliders they start inside; their
/// directions need no normalising, and a zero one hits nothing.
class Physics {
public:
    static Vec3 gravity() { return {0, -9.81f, 0}; }

    static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance = kInfinity,
                                         LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                            LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    /// Every collider along the ray, nearest first.
    static std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float distance = kInfinity,
                                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    /// The colliders that reach into a sphere, oldest first.
    static std::vector<Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                   Triggers triggers = Triggers::Hit);
    /// The same into `found`, which keeps its room for the next question.
    static void FindInSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius,
                             LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

    /// The solid colliders that belong to no body or mover, as three corners for each triangle; round ones count as
    /// their boxes. The cross product of a triangle's first two edges points out of a box, and upwards from a mesh.
    static std::vector<Vec3> SceneryTriangles(LayerMask layers);

    /// Lets two colliders pass through each other, without reports, for as long as both exist.
    static void IgnorePair(Collider& a, Collider& b, bool ignore = true);

    /// Simulates one step and reports what met. The engine calls this.
    static void Step();
};

}  // namespace kova
