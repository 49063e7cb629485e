/*
 * Measures gaps, overlaps and sweeps between capsules, boxes and triangle meshes. Most of it rests
 * on `Gap`, a signed distance with a point and a normal, which has closed forms for two capsules
 * and for a capsule lined up with a box, and leaves the rest to Bullet's GJK. `FindTouch` holds
 * that gap against a margin, and `Cast` measures it again and again along a sweep; against a mesh
 * both go triangle by triangle and keep the smallest distance. Box pairs, and rays at boxes and
 * meshes, have direct tests instead. The shape passed as `convex` must not be a mesh, since
 * `WithConvex` would take it for a box.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace kova::physics {
namespace {

using Kind = Shape::Kind;

constexpr double kTiny = 1e-9;
// Stands in for an infinite length, which would put infinities and NaNs into the bounds and ray
// ends computed from it.
constexpr double kLongestSweep = 1e5;
constexpr double kSweepTolerance = 1e-5;
// A sweep that has not closed in after this many steps counts as a miss.
constexpr int kMaxSweepIterations = 24;
/// A sweep that closes in more slowly than this, per unit travelled, only runs along the surface.
constexpr double kGrazingRate = 1e-4;

btVector3 Splat(double value) { return {value, value, value}; }

// Runs from the centre to one end of the core, so the core spans -1 to 1 times this vector. It is
// zero for a sphere.
btVector3 CoreOf(const PosedShape& capsule) { return capsule.basis().getColumn(1) * capsule.shape.halfSize.y(); }

/// Hands a box or capsule to Bullet on the stack, with sharp edges.
template <class Use>
Touch WithConvex(const Shape& shape, Use use) {
    // Bullet wants the full length between the cap centres, hence twice the half size.
    if (shape.kind == Kind::Capsule) return use(btCapsuleShape(shape.radius, 2 * shape.halfSize.y()));
    btBoxShape box(shape.halfSize);
    box.setMargin(0);
    return use(box);
}

// GJK measures shapes that are apart, and the penetration solver takes over where they overlap,
// which makes the distance negative. Bullet reports the point on its second shape and a normal
// from there towards the first, just as `Touch` has them.
Touch GapByGjk(const PosedShape& convex, const btConvexShape& other, const btTransform& otherPose) {
    return WithConvex(convex.shape, [&](const btConvexShape& shape) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = convex.pose;
        input.m_transformB = otherPose;
        btPointCollector found;
        btGjkPairDetector(&shape, &other, &simplex, &depth).getClosestPoints(input, found, nullptr);
        // Only sharp shapes that touch exactly have no answer.
        if (!found.m_hasResult) return Touch{0, convex.pose.getOrigin(), {0, 1, 0}};
        return Touch{found.m_distance, found.m_pointInWorld, found.m_normalOnBInWorld};
    });
}

// Finds the nearest points of the two core segments, then takes both radii off their distance.
// Cores 3 apart with radii of 0.5 leave a gap of 2.
Touch GapBetweenCapsules(const PosedShape& a, const PosedShape& b) {
    const btVector3 coreA = CoreOf(a);
    const btVector3 coreB = CoreOf(b);
    const auto nearestOn = [](const PosedShape& capsule, const btVector3& core, const btVector3& to) {
        const btVector3& centre = capsule.pose.getOrigin();
        // The tiny term spares a sphere's zero core a division by zero; the result is then its
        // centre.
        return centre + core * std::clamp((to - centre).dot(core) / (core.length2() + kTiny), -1.0, 1.0);
    };
    const btVector3 across = coreA.cross(coreB);
    const btVector3 between = b.pose.getOrigin() - a.pose.getOrigin();
    // Where A's line comes nearest to B's, in units of `coreA`. Parallel cores have no single such
    // place, so the search starts from A's centre. Clamping it, then projecting onto B and back
    // onto A, keeps both points on their segments.
    const double along = across.length2() > kTiny ? between.cross(coreB).dot(across) / across.length2() : 0;
    const btVector3 onB = nearestOn(b, coreB, a.pose.getOrigin() + coreA * std::clamp(along, -1.0, 1.0));
    const btVector3 offset = nearestOn(a, coreA, onB) - onB;
    const double length = offset.length();
    // Cores that meet give no direction, so X stands in; the distance is still minus the sum of
    // the radii.
    const btVector3 normal = length > kTiny ? offset / length : btVector3(1, 0, 0);
    return {length - a.shape.radius - b.shape.radius, onB + normal * b.shape.radius, normal};
}

/// Two capsules, spheres among them, whose centres lie further apart than their cores and radii reach: most of what a
/// wide field of view's box takes in. The nearest points of the cores are never closer than that, so the exact test
/// would say the same.
bool CapsulesSurelyApart(const PosedShape& a, const PosedShape& b) {
    constexpr double kLeeway = 1e-6;  // Far more than the rounding of the exact test.
    const double reach = CoreOf(a).length() + a.shape.radius + CoreOf(b).length() + b.shape.radius + kLeeway;
    return (b.pose.getOrigin() - a.pose.getOrigin()).length2() > reach * reach;
}

/// A capsule that lies along an axis of the box, as an upright one nearly always does, needs no search.
std::optional<Touch> GapToAlignedBox(const PosedShape& capsule, const PosedShape& box) {
    const btMatrix3x3& axes = box.basis();
    // A vector times a matrix applies the transpose, which for a rotation turns world axes into
    // the box's own.
    const btVector3 core = (CoreOf(capsule) * axes).absolute();
    // The sum without the largest part is what lies off the main axis. A core of (0, 0.5, 0)
    // leaves 0 and passes, as does a sphere's zero core; one tilted by 45 degrees leaves about
    // 0.35 and goes to GJK.
    if (core.x() + core.y() + core.z() - core[core.maxAxis()] > 1e-6) return std::nullopt;

    const btVector3& half = box.shape.halfSize;
    const btVector3 centre = (capsule.pose.getOrigin() - box.pose.getOrigin()) * axes;
    // Growing the box by the core reduces the capsule to a sphere about its centre. With a half
    // size of 1 all round, a core of (0, 0.5, 0) and a centre at (3, 1, 0), this is (2, -0.5, -1):
    // the distance is 2, less the radius.
    const btVector3 outside = centre.absolute() - half - core;
    btVector3 away = outside;
    away.setMax(Splat(0));
    double distance = away.length();
    if (distance < kTiny) {
        // The core reaches into the box, so the way out is through the face with the least depth:
        // (-0.2, -1, -1) picks X and a distance of -0.2.
        away[outside.maxAxis()] = 1;
        distance = outside[outside.maxAxis()];
    } else {
        away /= distance;
    }
    btVector3 point;
    for (int i = 0; i < 3; ++i) {
        // On an axis that separates them the point lies on the face; on the others it follows the
        // centre, held within the box. The sign of `centre` brings back the side that `absolute`
        // dropped.
        point[i] = away[i] > 0 ? std::copysign(half[i], centre[i]) : std::clamp(centre[i], -half[i], half[i]);
        away[i] = std::copysign(away[i], centre[i]);
    }
    // As `box.pose(point)` would have it.
    return Touch{distance - capsule.shape.radius, point.dot3(axes[0], axes[1], axes[2]) + box.pose.getOrigin(),
                 axes * away};
}

Touch Gap(const PosedShape& a, const PosedShape& b) {
    if (a.shape.kind == Kind::Capsule && b.shape.kind == Kind::Capsule) return GapBetweenCapsules(a, b);
    if (a.shape.kind == Kind::Capsule) {
        if (const auto touch = GapToAlignedBox(a, b)) return *touch;
    } else if (b.shape.kind == Kind::Capsule) {
        const Touch mirrored = Gap(b, a);
        return {mirrored.distance, mirrored.point - mirrored.normal * mirrored.distance, -mirrored.normal};
    }
    return WithConvex(b.shape, [&](const btConvexShape& other) { return GapByGjk(a, other, b.pose); });
}

/// The separating-axis test.
bool BoxesOverlap(const PosedShape& a, const PosedShape& b) {
    const btVector3 between = b.pose.getOrigin() - a.pose.getOrigin();
    const auto separates = [&](const btVector3& axis) {
        const auto reach = [&](const PosedShape& box) {
            return (axis * box.pose.getBasis()).absolute().dot(box.shape.halfSize);
        };
        // Parallel edges have a zero cross product, which gives 0 on both sides; the tiny term
        // keeps rounding there from passing for a separation. Boxes that just touch therefore
        // overlap.
        return std::abs(between.dot(axis)) > reach(a) + reach(b) + kTiny;
    };
    // Three face directions of each box and the nine cross products of their edges: if none of
    // these 15 separates the boxes, nothing does.
    for (int i = 0; i < 3; ++i) {
        const btVector3 edge = a.pose.getBasis().getColumn(i);
        if (separates(edge) || separates(b.pose.getBasis().getColumn(i))) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(edge.cross(b.pose.getBasis().getColumn(j)))) return false;
        }
    }
    return true;
}

/// Visits the mesh's triangles within `bounds`, in the mesh's own frame.
template <class Visit>
void ForEachTriangle(const PosedShape& mesh, const btDbvtVolume& bounds, Visit visit) {
    struct Visitor : btTriangleCallback {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } visitor(visit);
    btVector3 min, max;
    // Boxing the turned bounds again can only enlarge them, so triangles outside `bounds` may be
    // visited too, and `visit` has to judge each for itself.
    btTransformAabb(bounds.Mins(), bounds.Maxs(), 0, mesh.pose.inverse(), min, max);
    mesh.shape.mesh->processAllTriangles(&visitor, min, max);
}

/// The nearest answer that `test` gives for any of them.
template <class Test>
std::optional<Touch> NearestOfTriangles(const PosedShape& mesh, const btDbvtVolume& bounds, Test test) {
    std::optional<Touch> nearest;
    ForEachTriangle(mesh, bounds, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        const std::optional<Touch> touch = test(triangle);
        if (touch && (!nearest || touch->distance < nearest->distance)) nearest = touch;
    });
    return nearest;
}

/// The gap between convex shapes is convex in the travel, so Newton's method closes it without ever overshooting.
template <class GapAt>
std::optional<Touch> Advance(PosedShape convex, const Sweep& sweep, GapAt gapAt) {
    double travel = 0;
    for (int i = 0; i < kMaxSweepIterations; ++i) {
        const Touch touch = gapAt(convex);
        // Checked only at the start, since later steps approach the surface from outside. A sweep
        // that may start inside and heads deeper stops at once with a travel of 0.
        if (i == 0 && touch.distance < -sweep.startDepth) break;
        // The gap lost per unit travelled: 1 head on, 0 along the surface and negative when moving
        // away, which ends the sweep as a miss even from an overlap.
        const double closing = -touch.normal.dot(sweep.direction);
        if (closing < kGrazingRate) break;
        const double gap = touch.distance - sweep.skin;
        // Steps aim one tolerance short of the skin and anything within two is accepted, so
        // rounding cannot keep the loop from finishing.
        if (gap < 2 * kSweepTolerance) return Touch{travel, touch.point, touch.normal};
        // A gap of 2 that closes at 0.5 per unit allows a step of nearly 4.
        const double step = (gap - kSweepTolerance) / closing;
        travel += step;
        if (travel > sweep.length) break;
        convex.pose.getOrigin() += sweep.direction * step;
    }
    return std::nullopt;
}

/// Exact up to the very rim, which ledge probes aim at. The ray is in the box's own frame.
std::optional<Touch> RayAgainstBox(const btVector3& origin, const btVector3& direction, double length,
                                   const btVector3& half) {
    // The ray is inside the box while it is between both faces of every axis: from the last entry
    // to the first exit. From x = -3 along +X at a half size of 1, it enters at 2 and leaves at 4,
    // with a normal of -X.
    double entry = -BT_LARGE_FLOAT;
    double exit = length;
    int face = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kTiny) {
            // A ray parallel to these faces hits only if it starts between them; lying exactly on
            // one still counts.
            if (std::abs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        const double side = std::copysign(half[i], direction[i]);
        exit = std::min(exit, (side - origin[i]) / direction[i]);
        if (const double reached = (-side - origin[i]) / direction[i]; reached > entry) {
            entry = reached;
            face = i;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (entry < 0 || entry > exit) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[face] = -std::copysign(1.0, direction[face]);
    return Touch{entry, origin + direction * entry, normal};
}

std::optional<Touch> RayAgainstMesh(const btVector3& origin, const btVector3& direction, double length,
                                    const btBvhTriangleMeshShape& mesh) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            // Bullet takes the returned fraction as the new end of the ray, so later reports can
            // only be nearer and the last normal kept is the right one.
            return fraction;
        }
        std::optional<btVector3> normal;
    } nearest(origin, origin + direction * length);
    const_cast<btBvhTriangleMeshShape&>(mesh).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    const double distance = nearest.m_hitFraction * length;
    return Touch{distance, origin + direction * distance, *nearest.normal};
}

}  // namespace

btDbvtVolume PosedShape::bounds() const {
    btVector3 min, max;
    if (shape.kind == Kind::Mesh) {
        shape.mesh->getAabb(pose, min, max);
        return btDbvtVolume::FromMM(min, max);
    }
    // The absolute basis adds up what each half size contributes to a world axis: a half size of
    // (2, 1, 1) turned 45 degrees about Y reaches about 2.12 along X.
    return btDbvtVolume::FromCE(pose.getOrigin(), pose.getBasis().absolute() * shape.halfSize + Splat(shape.radius));
}

btDbvtVolume PosedShape::unturnedBounds() const {
    return btDbvtVolume::FromCE(pose.getOrigin(), shape.halfSize + Splat(shape.radius));
}

std::optional<Sweep> Sweep::Along(Vec3 direction, float length) {
    const btVector3 along = ToBullet(direction);
    // Written as a negated test so that a NaN in the direction or length is refused as well.
    if (!(along.length() > kTiny && length >= 0)) return std::nullopt;
    return Sweep{along.normalized(), std::min<double>(length, kLongestSweep)};
}

btDbvtVolume Sweep::BoundsOf(const PosedShape& convex) const {
    btDbvtVolume bounds = convex.bounds();
    // Grows the box only towards the travel, while the skin below widens it on every side.
    bounds.SignedExpand(direction * length);
    bounds.Expand(Splat(skin));
    return bounds;
}

std::optional<Touch> FindTouch(const PosedShape& convex, const PosedShape& other, double margin) {
    const auto within = [margin](const Touch& touch) {
        return touch.distance <= margin ? std::optional(touch) : std::nullopt;
    };
    if (other.shape.kind != Kind::Mesh) return within(Gap(convex, other));
    btDbvtVolume bounds = convex.bounds();
    bounds.Expand(Splat(margin));
    return NearestOfTriangles(
        other, bounds, [&](const btTriangleShape& triangle) { return within(GapByGjk(convex, triangle, other.pose)); });
}

bool Overlaps(const PosedShape& a, const PosedShape& b) {
    // Swaps a mesh into second place, where `FindTouch` expects it.
    if (a.shape.kind == Kind::Mesh) return b.shape.kind != Kind::Mesh && Overlaps(b, a);
    if (a.shape.kind == Kind::Box && b.shape.kind == Kind::Box) return BoxesOverlap(a, b);
    if (a.shape.kind == Kind::Capsule && b.shape.kind == Kind::Capsule && CapsulesSurelyApart(a, b)) return false;
    return FindTouch(a, b, 0).has_value();
}

bool Contains(const PosedShape& shape, const btVector3& point) {
    const btVector3 offset = point - shape.pose.getOrigin();
    const btMatrix3x3& axes = shape.pose.getBasis();
    const btVector3& half = shape.shape.halfSize;
    switch (shape.shape.kind) {
        case Kind::Capsule: {
            const btVector3 axis = axes.getColumn(1);
            const double along = std::clamp(offset.dot(axis), -half.y(), half.y());
            // Shrunk by a hair, so that rounding cannot find a point inside that the exact test
            // puts outside. A capsule without a radius contains nothing.
            const double reach = shape.shape.radius * (1 - 1e-9);
            return (offset - axis * along).length2() < reach * reach;
        }
        case Kind::Box: {
            const btVector3 local = (offset * axes).absolute();
            return local.x() < half.x() && local.y() < half.y() && local.z() < half.z();
        }
        case Kind::Mesh: return false;
    }
    return false;
}

std::optional<Touch> Cast(const PosedShape& convex, const Sweep& sweep, const PosedShape& other) {
    if (other.shape.kind != Kind::Mesh)
        return Advance(convex, sweep, [&](const PosedShape& at) { return Gap(at, other); });
    // Each triangle is swept on its own, so starting too deep in one rules out that one alone.
    return NearestOfTriangles(other, sweep.BoundsOf(convex), [&](const btTriangleShape& triangle) {
        return Advance(convex, sweep, [&](const PosedShape& at) { return GapByGjk(at, triangle, other.pose); });
    });
}

void AddTriangles(const PosedShape& shape, std::vector<Vec3>& corners) {
    const auto add = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
        corners.insert(corners.end(),
                       {FromBullet(shape.pose(a)), FromBullet(shape.pose(b)), FromBullet(shape.pose(c))});
    };
    if (shape.shape.kind == Kind::Mesh) {
        ForEachTriangle(shape, shape.bounds(), [&](const btVector3* v) {
            // Judged after the mesh is turned, since a turned mesh may have its triangles upside
            // down; swapping the last two corners flips the winding.
            const bool facesUp = (shape.pose.getBasis() * (v[1] - v[0]).cross(v[2] - v[0])).y() >= 0;
            add(v[0], v[facesUp ? 1 : 2], v[facesUp ? 2 : 1]);
        });
        return;
    }
    // A diagonal matrix, so each row is one half axis of the box. The radius makes a capsule's box
    // take in its caps.
    const btMatrix3x3 halfAxes = btMatrix3x3::getIdentity().scaled(shape.shape.halfSize + Splat(shape.shape.radius));
    for (int axis = 0; axis < 3; ++axis) {
        for (const double side : {-1.0, 1.0}) {
            const btVector3 middle = halfAxes[axis] * side;
            // `side` turns `u` along with the face, so that `u` cross `v` points outwards on both:
            // for axis X it is Y cross Z on the positive side and its opposite on the negative.
            const btVector3 u = halfAxes[(axis + 1) % 3] * side;
            const btVector3 v = halfAxes[(axis + 2) % 3];
            add(middle - u - v, middle + u - v, middle + u + v);
            add(middle - u - v, middle + u + v, middle - u + v);
        }
    }
}

std::optional<Touch> CastRay(const btVector3& origin, const btVector3& direction, double length,
                             const PosedShape& other) {
    if (other.shape.kind == Kind::Capsule) {
        // The default shape is a capsule without length or radius, so the ray becomes the sweep of
        // a point. A start depth of 0 makes it miss a capsule that it starts inside.
        const PosedShape point{.pose = btTransform(btMatrix3x3::getIdentity(), origin)};
        return Cast(point, {.direction = direction, .length = length, .startDepth = 0}, other);
    }
    const btVector3 localOrigin = other.pose.invXform(origin);
    const btVector3 localDirection = direction * other.pose.getBasis();
    const auto local = other.shape.kind == Kind::Box
                           ? RayAgainstBox(localOrigin, localDirection, length, other.shape.halfSize)
                           : RayAgainstMesh(localOrigin, localDirection, length, *other.shape.mesh);
    if (!local) return std::nullopt;
    // Turning and shifting keep lengths, so only the point and the normal need converting back.
    // `direction` must be of unit length for the distance to be one in the world.
    return Touch{local->distance, other.pose(local->point), other.pose.getBasis() * local->normal};
}

}  // namespace kova::physics
