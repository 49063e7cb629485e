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

void MovingGrid::Insert(Proxy& proxy, const btDbvtVolume& slack) {
    if (free_ < 0) {
        free_ = std::int32_t(entries_.size());
        entries_.emplace_back();
    }
    const std::int32_t at = std::exchange(free_, entries_[std::size_t(free_)].next);
    Entry& entry = entries_[std::size_t(at)];
    entry = {.box = PackedTree::Box::Around(slack), .proxy = &proxy};
    proxy.gridEntry = at;
    const float width =
        std::max(entry.box.highest[0] - entry.box.lowest[0], entry.box.highest[2] - entry.box.lowest[2]);
    if (width > kCellSize) {
        entry.cell = kWide;
        wide_.push_back(at);
        return;
    }
    // With room to spare for the rounding of a search's corner.
    reach_ = std::max(reach_, width + kCellSize / 64);
    if (2 * (filled_ + 1) > cells_.size()) Grow();
    const std::int64_t key = KeyOf(CellOf(entry.box.lowest[0]), CellOf(entry.box.lowest[2]));
    const std::size_t slot = Find(key);
    Cell& cell = cells_[slot];
    if (cell.key == kNoKey) {
        cell.key = key;
        ++filled_;
    }
    entry.cell = std::int32_t(slot);
    entry.next = cell.first;
    if (cell.first >= 0) entries_[std::size_t(cell.first)].previous = at;
    cell.first = at;
}

void MovingGrid::Remove(Proxy& proxy) {
    const std::int32_t at = std::exchange(proxy.gridEntry, -1);
    if (at < 0) return;
    Entry& entry = entries_[std::size_t(at)];
    if (entry.cell == kWide) {
        std::erase(wide_, at);
    } else {
        if (entry.previous >= 0) {
            entries_[std::size_t(entry.previous)].next = entry.next;
        } else {
            cells_[std::size_t(entry.cell)].first = entry.next;
        }
        if (entry.next >= 0) entries_[std::size_t(entry.next)].previous = entry.previous;
    }
    entry = {.next = free_};
    free_ = at;
}

void MovingGrid::Grow() {
    std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(std::max<std::size_t>(64, 2 * cells_.size())));
    for (const Cell& cell : old) {
        if (cell.key == kNoKey) continue;
        const std::size_t slot = Find(cell.key);
        cells_[slot] = cell;
        for (std::int32_t at = cell.first; at >= 0; at = entries_[std::size_t(at)].next)
            entries_[std::size_t(at)].cell = std::int32_t(slot);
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

void ColliderIndex::Insert(Proxy& proxy) {
    inUse_[proxy.isTrigger] = inUse_[proxy.isTrigger] | LayerMask::Of(proxy.layer);
    proxy.leaf = TreeOf(proxy).insert(proxy.bounds, &proxy);
    if (proxy.hasMoved) grids_[proxy.isTrigger][proxy.layer].Insert(proxy, proxy.leaf->volume);
}

void ColliderIndex::Unplace(Proxy& proxy) {
    if (proxy.leaf) TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.hasMoved) grids_[proxy.isTrigger][proxy.layer].Remove(proxy);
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
        for (Proxy* proxy : unplaced_) Insert(*proxy);
        unplaced_.clear();
        if (insertionsSinceBalancing_ <= std::max(kMinInsertionsToBalance, leavesWhenBalanced_ / 3)) return;
    }

    std::array<std::array<std::vector<Proxy*>, Layers::kCount>, 2> newcomers;
    std::ranges::sort(unplaced_, {}, [](const Proxy* proxy) { return Scrambled(proxy->serial); });
    for (Proxy* proxy : unplaced_) {
        if (proxy->hasMoved) {
            Insert(*proxy);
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
                if (packed.size() > 0) inUse_[triggers] = inUse_[triggers] | LayerMask::Of(layer);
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
        // The grid hears only when the leaf's slack no longer holds it.
        if (TreeOf(proxy).update(proxy.leaf, leafBounds, kLeafSlack) && proxy.hasMoved)
            grids_[proxy.isTrigger][proxy.layer].Update(proxy, proxy.leaf->volume);
    } else {
        unplaced_.push_back(&proxy);
        if (proxy.hasMoved) ++insertionsSinceBalancing_;
    }
}

}  // namespace kova::physics
