/*
 * Answers ray, sphere and overlap queries and runs the physics step. The casts all end in Trace,
 * which walks the collider index, rejects whole boxes cheaply and tests the remaining shapes
 * exactly; the callers differ in what they do with each hit. Queries ask for a fresh index, so
 * they see colliders where they are now. Step ties the index, the dynamics and the zones together
 * in a fixed order.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"

namespace kova {

using namespace physics;

AppState<PhysicsWorld> PhysicsWorld::instance;

namespace {

/// A sphere that starts no deeper than this only touches, so a ground probe finds the floor that its owner rests on.
constexpr double kTouchingDepth = 0.02;

PosedShape SphereAt(Vec3 center, float radius) {
    return {{.radius = radius}, btTransform(btMatrix3x3::getIdentity(), ToBullet(center))};
}

/// Reports what a sphere, or for a radius of 0 a ray, hits. `onHit` may shorten the reach it is given.
template <class OnHit>
void Trace(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers, Triggers triggers,
           OnHit onHit) {
    std::optional<Sweep> sweep = Sweep::Along(direction, distance);
    // Without a sweep the callers get no hits.
    if (!sweep) return;
    // Small spheres get a smaller allowance: a radius of 0.5 gives 0.02, a radius of 0.01 gives
    // 0.005, and a ray gives 0.
    sweep->startDepth = std::min<double>(kTouchingDepth, radius / 2);

    const PosedShape sphere = SphereAt(origin, radius);
    const btVector3& from = sphere.pose.getOrigin();
    // Growing a box by the radius lets the sphere be tested as a ray from its centre. The tiny
    // extra makes up for rounding.
    const btVector3 margin = btVector3(1, 1, 1) * (radius + 1e-6);
    btVector3 inverse;
    // A large number stands in for the infinity of a zero component, because infinity times 0
    // would not be a number and would spoil the comparisons below.
    for (int i = 0; i < 3; ++i) inverse[i] = sweep->direction[i] == 0 ? BT_LARGE_FLOAT : 1 / sweep->direction[i];

    // Per axis, the distances at which the ray enters and leaves the box; it hits if the last
    // entry comes no later than the first exit. Going along -x from 0, a box from 2 to 4 gives -4
    // and -2, which lies behind the start and is rejected. The length is read at each test, so a
    // reach shortened by `onHit` rules out further boxes at once.
    const auto reaches = [&](const btDbvtVolume& box) {
        btVector3 entry = (box.Mins() - margin - from) * inverse;
        btVector3 exit = (box.Maxs() + margin - from) * inverse;
        const btVector3 first = entry;
        entry.setMin(exit);
        exit.setMax(first);
        return std::max({entry.x(), entry.y(), entry.z(), 0.0}) <=
               std::min({exit.x(), exit.y(), exit.z(), sweep->length});
    };
    PhysicsWorld::FreshIndex().Search(
        true, triggers == Triggers::Hit, reaches,
        [&](const Proxy& proxy) {
            const auto touch = radius > 0 ? Cast(sphere, *sweep, proxy.posed)
                                          : CastRay(from, sweep->direction, sweep->length, proxy.posed);
            if (touch) onHit(proxy.HitFrom(*touch), sweep->length);
        },
        layers);
}

}  // namespace

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                       Triggers triggers) {
    return CastSphere(origin, 0, direction, distance, layers, triggers);
}

// The direction is not of unit length, so the reach is passed separately.
std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                          Triggers triggers) {
    std::optional<RayHit> nearest;
    // Each hit cuts the reach down to its own distance, so later ones can only be as near or
    // nearer, and the last one kept is the nearest.
    Trace(origin, radius, direction, distance, layers, triggers, [&](const RayHit& hit, double& reach) {
        nearest = hit;
        reach = hit.distance;
    });
    return nearest;
}

std::vector<RayHit> Physics::CastRayThrough(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                            Triggers triggers) {
    std::vector<RayHit> hits;
    // The reach is left alone, so farther hits are still found. They arrive in the order of the
    // index and need sorting.
    Trace(origin, 0, direction, distance, layers, triggers, [&](const RayHit& hit, double&) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::FindInSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    FindInSphere(found, center, radius, layers, triggers);
    return found;
}

// Empties `found` first, so a caller can reuse one vector and spare the allocations.
void Physics::FindInSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers,
                           Triggers triggers) {
    const PosedShape sphere = SphereAt(center, radius);
    found.clear();
    PhysicsWorld::FreshIndex().SearchBox(
        true, triggers == Triggers::Hit, sphere.bounds(),
        [&](const Proxy& proxy) {
            // The box search is coarse: a collider near a corner of the sphere's bounds may not
            // touch the sphere.
            if (Overlaps(sphere, proxy.posed)) found.push_back(proxy.collider);
        },
        layers);
    // Sorting by serial makes the result independent of how the index is laid out.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->proxy().serial; });
}

std::vector<Vec3> Physics::SceneryTriangles(LayerMask layers) {
    std::vector<const Proxy*> scenery;
    const auto everywhere = [](const btDbvtVolume&) { return true; };
    PhysicsWorld::FreshIndex().Search(
        true, false, everywhere,
        [&](const Proxy& proxy) {
            // Colliders that belong to a body and upright ones are left out, as are triggers
            // through the search's second argument.
            if (!proxy.body && !proxy.isUpright) scenery.push_back(&proxy);
        },
        layers);
    // In the order the level made them, whatever the index's layout.
    std::ranges::sort(scenery, {}, &Proxy::serial);
    std::vector<Vec3> corners;
    for (const Proxy* proxy : scenery) AddTriangles(proxy->posed, corners);
    return corners;
}

void Physics::IgnorePair(Collider& a, Collider& b, bool ignore) {
    // Each collider lists the other, so the pair can be looked up from either side.
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::vector<Ref<Collider>>& ignored = one->proxy().ignored;
        // Removing the old entry first keeps repeated calls from listing a collider twice, and is
        // all it takes to stop ignoring. References to destroyed colliders go at the same time.
        std::erase_if(ignored, [&](const Ref<Collider>& each) { return !each || each == other; });
        if (ignore) ignored.push_back(other);
        one->proxy().hasBodyOrIgnored = true;
        one->Reshape();
    }
}

// The order matters. Simulate searches the index for bodies to wake, so it is refreshed first; the
// bodies then move, so the zones need it fresh again. Listeners are called last, when both the
// simulation and the zones are done.
void Physics::Step() {
    if (!PhysicsWorld::instance.exists()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.Refresh();
    world.dynamics.Simulate();
    world.zones.Update(PhysicsWorld::FreshIndex());
    world.zones.Report();
    // More than one step in the frame marks this as a catching-up step, in which ended contacts
    // are held.
    world.dynamics.Report(Clock::Get().stepsThisFrame > 1);
}

}  // namespace kova
