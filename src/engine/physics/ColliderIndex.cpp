#include "engine/physics/ColliderIndex.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace kova::physics {
namespace {

/// How far a proxy that has moved once can move before its tree hears of it again.
constexpr double kLeafSlack = 0.3;
constexpr float kScaleTolerance = 1e-4f;
constexpr int kMinInsertionsToBalance = 32;
constexpr int kBottomUpLeaves = 4;

}  // namespace

void Geometry::MakeCapsule(float radius, float height) {
    shape = {.kind = Shape::Kind::Capsule, .radius = radius, .halfSize = {0, std::max(0.f, height / 2 - radius), 0}};
}

bool Proxy::Meets(const Proxy& other) const {
    if (&collider.object() == &other.collider.object() || (body && body == other.body)) return false;
    if (!Layers::CollidingWith(layer).Contains(other.layer)) return false;
    return std::ranges::none_of(ignored, [&](const Ref<Collider>& each) { return each == other.collider; });
}

RayHit Proxy::HitFrom(const Touch& touch) const {
    return {collider, FromBullet(touch.point), FromBullet(touch.normal), float(touch.distance)};
}

void ColliderIndex::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale_.push_back(proxy);
}

void ColliderIndex::SwitchOff(Proxy& proxy) {
    if (!std::exchange(proxy.isOn, false)) return;
    ++proxy.life;
    PhysicsWorld::Get().zones.Forget(proxy);
    PhysicsWorld::Get().dynamics.Detach(proxy);
}

void ColliderIndex::Remove(Proxy& proxy) {
    SwitchOff(proxy);
    if (proxy.leaf) TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::Refresh() {
    if (stale_.empty()) return;
    for (const ProxyHandle& proxy : stale_) {
        if (proxy.exists()) Refresh(*proxy);
    }
    stale_.clear();

    // Levels list their colliders row by row, which grows lopsided trees.
    const auto forEachTree = [&](auto each) {
        for (auto& layers : trees_) {
            for (auto& trees : layers) {
                for (btDbvt& tree : trees) each(tree);
            }
        }
    };
    int leaves = 0;
    forEachTree([&](const btDbvt& tree) { leaves += tree.m_leaves; });
    if (insertionsSinceBalancing_ > std::max(kMinInsertionsToBalance, leaves / 3)) {
        forEachTree([](btDbvt& tree) { tree.optimizeTopDown(kBottomUpLeaves); });
        insertionsSinceBalancing_ = 0;
    }
}

void ColliderIndex::Refresh(Proxy& proxy) {
    proxy.isStale = false;
    if (!proxy.collider.isLive()) return;

    const Vec3 scale = proxy.collider.object().worldScale();
    if (proxy.needsShape || Distance(scale, proxy.scale) > kScaleTolerance) Reshape(proxy, scale);
    const bool isEmptyMesh = proxy.posed.shape.kind == Shape::Kind::Mesh && !proxy.posed.shape.mesh;
    if (isEmptyMesh || (proxy.body && !proxy.body->detectsCollisions())) return SwitchOff(proxy);

    Place(proxy);
    proxy.isOn = true;
    PhysicsWorld::Get().zones.NoteMoved(proxy);
    if (proxy.blocksBodies) PhysicsWorld::Get().dynamics.NoteMoved(proxy);
}

void ColliderIndex::Reshape(Proxy& proxy, Vec3 scale) {
    const Collider& collider = proxy.collider;
    PhysicsWorld::Get().dynamics.Detach(proxy);
    if (proxy.isTrigger != collider.isTrigger()) {
        Remove(proxy);
    } else if (proxy.leaf && proxy.layer != collider.object().layer()) {
        // Moves to the tree of its new layer, keeping its overlaps, which the zones look at again.
        TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
    }

    proxy.needsShape = false;
    proxy.scale = scale;
    proxy.isTrigger = collider.isTrigger();
    proxy.blocksBodies = collider.blocksBodies();
    proxy.layer = collider.object().layer();
    proxy.body = collider.body();
    proxy.bodyObject = proxy.body ? &proxy.body->object() : nullptr;
    proxy.geometry = {};
    collider.BuildGeometry(proxy.geometry, scale);
    proxy.posed.shape = proxy.geometry.shape;
}

void ColliderIndex::Place(Proxy& proxy) {
    const SceneObject& object = proxy.collider.object();
    const Quat rotation = proxy.geometry.isUpright ? kIdentity : object.rotation() * proxy.geometry.turn;
    proxy.posed.pose = btTransform(ToBullet(rotation), ToBullet(object.PointToWorld(proxy.collider.center())));
    proxy.bounds = proxy.posed.bounds();

    if (proxy.leaf && !proxy.hasMoved) {
        TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
        proxy.hasMoved = true;
    }
    if (proxy.leaf) {
        btDbvtVolume leafBounds = proxy.bounds;
        TreeOf(proxy).update(proxy.leaf, leafBounds, kLeafSlack);
    } else {
        proxy.leaf = TreeOf(proxy).insert(proxy.bounds, &proxy);
        ++insertionsSinceBalancing_;
    }
}

}  // namespace kova::physics
