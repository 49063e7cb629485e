#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/core/Math.h"

/// The inside of the physics system. Only its own source files include the headers that use this namespace.
namespace kova::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

/// A volume around its own origin, at its size in the world.
struct Shape {
    /// A sphere is a capsule without length; a ray sweeps one without a radius either.
    enum class Kind { Capsule, Box, Mesh };

    Kind kind = Kind::Capsule;
    /// As posed, its pose's basis is exactly the identity, so that a test need not read it: the index sets this for
    /// what it poses unturned, and it holds only beside that pose.
    bool isUnturned = false;
    double radius = 0;
    btVector3 halfSize{0, 0, 0};  ///< Of the box, or of the capsule's core, which lies along Y.
    const btBvhTriangleMeshShape* mesh = nullptr;
};

struct PosedShape {
    static inline const btMatrix3x3 kIdentity = btMatrix3x3::getIdentity();

    btDbvtVolume bounds() const;
    /// The same for a pose that is not turned, without a look at its basis.
    btDbvtVolume unturnedBounds() const;
    /// The basis of its pose, without a look at it where it is unturned.
    const btMatrix3x3& basis() const { return shape.isUnturned ? kIdentity : pose.getBasis(); }

    Shape shape;
    btTransform pose = btTransform::getIdentity();
};

/// Where one shape meets, or is nearest to, another.
struct Touch {
    double distance;   ///< The gap (negative inside), or for a sweep the travel.
    btVector3 point;   ///< On the other shape.
    btVector3 normal;  ///< Away from the other shape.
};

/// The deepest place at which `convex` comes within `margin` of `other`.
std::optional<Touch> FindTouch(const PosedShape& convex, const PosedShape& other, double margin);

/// Two meshes never overlap, and a mesh is only its surface.
bool Overlaps(const PosedShape& a, const PosedShape& b);
/// Strictly inside, so that `Overlaps` is certain to agree when this finds the centre of a box or capsule in another.
/// A mesh holds nothing.
bool Contains(const PosedShape& shape, const btVector3& point);

struct Sweep {
    /// Makes an endless sweep finite. Nothing for a zero direction.
    static std::optional<Sweep> Along(Vec3 direction, float length);

    /// The space that `convex` passes through.
    btDbvtVolume BoundsOf(const PosedShape& convex) const;

    btVector3 direction{0, 0, 0};  ///< Unit length.
    double length = 0;
    double skin = 0;                                              ///< Stop this far short of the surface.
    double startDepth = std::numeric_limits<double>::infinity();  ///< Miss what it starts deeper in than this.
};

/// Where `convex` first runs into `other`. It never hits what it moves along or away from.
std::optional<Touch> Cast(const PosedShape& convex, const Sweep& sweep, const PosedShape& other);

/// See `Physics::SceneryTriangles`.
void AddTriangles(const PosedShape& shape, std::vector<Vec3>& corners);

/// Misses a shape that it starts inside.
std::optional<Touch> CastRay(const btVector3& origin, const btVector3& direction, double length,
                             const PosedShape& other);

}  // namespace kova::physics
