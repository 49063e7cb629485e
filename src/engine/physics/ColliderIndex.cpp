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

/// The same order in every run, which has nothing to do with where things are.
std::uint64_t Scrambled(std::uint64_t serial) {
    serial ^= serial >> 33;
    serial *= 0xff51afd7ed558ccdULL;
    return serial ^ (serial >> 33);
}

float Below(double value) {
    const float rounded = float(value);
    return double(rounded) > value ? std::nextafter(rounded, -kInfinity) : rounded;
}

float Above(double value) {
    const float rounded = float(value);
    return double(rounded) < value ? std::nextafter(rounded, kInfinity) : rounded;
}

}  // namespace

PackedTree::Box PackedTree::Box::Around(const btDbvtVolume& volume) {
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
        box.lowest[std::size_t(axis)] = Below(volume.Mins()[axis]);
        box.highest[std::size_t(axis)] = Above(volume.Maxs()[axis]);
    }
    return box;
}

btDbvtVolume PackedTree::Box::volume() const {
    return btDbvtVolume::FromMM({lowest[0], lowest[1], lowest[2]}, {highest[0], highest[1], highest[2]});
}

void PackedTree::Pack(std::span<Proxy*> proxies) {
    nodes_.clear();
    leaves_.clear();
    size_ = int(proxies.size());
    if (proxies.empty()) return;
    nodes_.reserve(2 * proxies.size() - 1);
    leaves_.reserve(proxies.size());
    PackRange(proxies);
}

btDbvtVolume PackedTree::PackRange(std::span<Proxy*> proxies) {
    const std::size_t at = nodes_.size();
    nodes_.emplace_back();
    btDbvtVolume volume = proxies.front()->bounds;
    if (proxies.size() == 1) {
        nodes_[at].leaf = std::int32_t(leaves_.size());
        proxies.front()->packedSlot = nodes_[at].leaf;
        leaves_.push_back(proxies.front());
    } else {
        btVector3 lowest = volume.Center();
        btVector3 highest = lowest;
        for (const Proxy* proxy : proxies.subspan(1)) {
            lowest.setMin(proxy->bounds.Center());
            highest.setMax(proxy->bounds.Center());
        }
        const int axis = (highest - lowest).maxAxis();
        const std::size_t half = proxies.size() / 2;
        std::ranges::nth_element(proxies, proxies.begin() + std::ptrdiff_t(half), {},
                                 [axis](const Proxy* proxy) { return proxy->bounds.Center()[axis]; });
        const btDbvtVolume first = PackRange(proxies.first(half));
        const btDbvtVolume second = PackRange(proxies.subspan(half));
        Merge(first, second, volume);
    }
    nodes_[at].box = Box::Around(volume);
    nodes_[at].end = std::uint32_t(nodes_.size());
    return volume;
}

void PackedTree::Remove(Proxy& proxy) {
    leaves_[std::size_t(std::exchange(proxy.packedSlot, -1))] = nullptr;
    --size_;
}

void PackedTree::Gather(std::vector<Proxy*>& proxies) const {
    for (Proxy* proxy : leaves_) {
        if (proxy) proxies.push_back(proxy);
    }
}

void Geometry::MakeCapsule(float radius, float height) {
    shape = {.kind = Shape::Kind::Capsule, .radius = radius, .halfSize = {0, std::max(0.f, height / 2 - radius), 0}};
}

bool Proxy::Meets(const Proxy& other) const {
    if (&owner == &other.owner || (body && body == other.body)) return false;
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
    // Whatever switches it on again puts it back in a tree.
    if (proxy.packedSlot >= 0) packed_[proxy.isTrigger][proxy.layer].Remove(proxy);
    PhysicsWorld::Get().zones.Forget(proxy);
    PhysicsWorld::Get().dynamics.Detach(proxy);
}

void ColliderIndex::Remove(Proxy& proxy) {
    SwitchOff(proxy);
    Unplace(proxy);
}

void ColliderIndex::Unplace(Proxy& proxy) {
    if (proxy.leaf) TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.packedSlot >= 0) packed_[proxy.isTrigger][proxy.layer].Remove(proxy);
}

void ColliderIndex::Refresh() {
    if (stale_.empty()) return;
    for (const ProxyHandle& proxy : stale_) {
        if (proxy.exists()) Refresh(*proxy);
    }
    stale_.clear();
    Balance();
}

void ColliderIndex::Balance() {
    // Levels list their colliders row by row, and a tree that takes them one at a time in that order grows lopsided.
    // So a crowd that comes at once is packed, or put in out of order, and all is packed again once enough has come
    // or moved since.
    const bool crowd = unplaced_.size() > kMinInsertionsToBalance;
    if (!crowd) {
        for (Proxy* proxy : unplaced_) proxy->leaf = TreeOf(*proxy).insert(proxy->bounds, proxy);
        unplaced_.clear();
        if (insertionsSinceBalancing_ <= std::max(kMinInsertionsToBalance, leavesWhenBalanced_ / 3)) return;
    }

    std::array<std::array<std::vector<Proxy*>, Layers::kCount>, 2> newcomers;
    std::ranges::sort(unplaced_, {}, [](const Proxy* proxy) { return Scrambled(proxy->serial); });
    for (Proxy* proxy : unplaced_) {
        if (proxy->hasMoved) {
            proxy->leaf = TreeOf(*proxy).insert(proxy->bounds, proxy);
        } else {
            newcomers[proxy->isTrigger][proxy->layer].push_back(proxy);
        }
    }
    unplaced_.clear();

    leavesWhenBalanced_ = 0;
    for (int triggers = 0; triggers < 2; ++triggers) {
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            auto& [fresh, moved] = trees_[triggers][layer];
            PackedTree& packed = packed_[triggers][layer];
            std::vector<Proxy*>& still = newcomers[triggers][layer];
            moved.optimizeTopDown(kBottomUpLeaves);
            if (fresh.m_root || packed.holes() > 0 || !still.empty()) {
                packed.Gather(still);
                const auto gather = [&](const auto& self, btDbvtNode* node) -> void {
                    if (!node->isleaf()) {
                        self(self, node->childs[0]);
                        self(self, node->childs[1]);
                        return;
                    }
                    // One switched off since it came keeps its leaf here, but the packed tree holds only what is
                    // on: it goes back into a tree when it is switched on again.
                    Proxy& proxy = *static_cast<Proxy*>(node->data);
                    proxy.leaf = nullptr;
                    if (proxy.isOn) still.push_back(&proxy);
                };
                if (fresh.m_root) gather(gather, fresh.m_root);
                fresh.clear();
                // The same layout in every run, whatever order they came in.
                std::ranges::sort(still, {}, &Proxy::serial);
                packed.Pack(still);
            }
            leavesWhenBalanced_ += packed.size() + moved.m_leaves;
        }
    }
    insertionsSinceBalancing_ = 0;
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
    } else if (proxy.layer != collider.object().layer()) {
        // Moves to the tree of its new layer, keeping its overlaps, which the zones look at again.
        Unplace(proxy);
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
    proxy.isUpright = proxy.geometry.isUpright;
    if (proxy.isUpright) proxy.posed.pose.setBasis(btMatrix3x3::getIdentity());
}

void ColliderIndex::Place(Proxy& proxy) {
    const SceneObject& object = proxy.collider.object();
    const btVector3 origin = ToBullet(object.PointToWorld(proxy.collider.center()));
    if (proxy.isUpright) {
        // It keeps the basis it was shaped with, and its move reads and writes no more of its pose than the origin.
        proxy.posed.pose.setOrigin(origin);
        proxy.bounds = proxy.posed.unturnedBounds();
    } else {
        proxy.posed.pose = btTransform(ToBullet(object.rotation() * proxy.geometry.turn), origin);
        proxy.bounds = proxy.posed.bounds();
    }

    if (!proxy.hasMoved && (proxy.leaf || proxy.packedSlot >= 0)) {
        Unplace(proxy);
        proxy.hasMoved = true;
    }
    if (proxy.leaf) {
        btDbvtVolume leafBounds = proxy.bounds;
        TreeOf(proxy).update(proxy.leaf, leafBounds, kLeafSlack);
    } else {
        unplaced_.push_back(&proxy);
        if (proxy.hasMoved) ++insertionsSinceBalancing_;
    }
}

}  // namespace kova::physics
