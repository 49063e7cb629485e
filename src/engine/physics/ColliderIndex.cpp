#include "engine/physics/ColliderIndex.h"

#include <numeric>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace kova::physics {
namespace {

/// How far a proxy that has moved once can move before its tree hears of it again.
constexpr double kLeafSlack = 0.3;
constexpr float kScaleTolerance = 1e-4f;
constexpr int kMinInsertionsToBalance = 32;
constexpr int kBottomUpLeaves = 4;
/// A leaf of what moves that has left its slack goes back in from this many levels above where it was taken out,
/// rather than from the root: a mover rarely goes far in one step, and each level is a node to read.
constexpr int kReinsertionLevels = 0;
/// Scenery that a search of a box finds through cells rather than through its tree, from this many on.
constexpr std::size_t kCrowdForCells = 64;
constexpr float kLeavesPerCell = 2;
constexpr float kSmallestCell = 1;
/// A leaf that spans more cells than this is looked at by every search of a box instead.
constexpr std::int32_t kMostCellsOfALeaf = 16;

/// The same order in every run, which has nothing to do with where things are.
std::uint64_t Scrambled(std::uint64_t serial) {
    serial ^= serial >> 33;
    serial *= 0xff51afd7ed558ccdULL;
    return serial ^ (serial >> 33);
}

/// To the bit, so that a test that takes the identity for it gives what reading it would.
bool IsIdentity(const btMatrix3x3& basis) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double one = row == column ? 1.0 : 0.0;
            if (std::bit_cast<std::uint64_t>(basis[row][column]) != std::bit_cast<std::uint64_t>(one)) return false;
        }
    }
    return true;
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
    LayCells();
}

void PackedTree::LayCells() {
    // Cleared rather than freed, so that laying them out again reuses their room.
    cells_.starts.clear();
    cells_.leaves.clear();
    cells_.wide.clear();
    if (leaves_.size() < kCrowdForCells || leaves_.size() > Cells::kLeaf) return;

    cells_.boxes.resize(leaves_.size());
    for (const Node& node : nodes_) {
        if (node.leaf >= 0) cells_.boxes[std::size_t(node.leaf)] = node.box;
    }
    // Some two leaves to a cell, were they spread evenly over the ground the root covers.
    const Box& all = nodes_.front().box;
    const float width = std::max(all.highest[0] - all.lowest[0], kSmallestCell);
    const float depth = std::max(all.highest[2] - all.lowest[2], kSmallestCell);
    if (!std::isfinite(width * depth)) return;
    cells_.size = std::max(std::sqrt(width * depth * kLeavesPerCell / float(leaves_.size())), kSmallestCell);
    // Scenery strung out along a line would have far more cells than leaves.
    const float mostCells = 4 * float(leaves_.size());
    while ((width / cells_.size + 2) * (depth / cells_.size + 2) > mostCells) cells_.size *= 2;
    cells_.left = all.lowest[0];
    cells_.back = all.lowest[2];
    cells_.across = std::int32_t(std::ceil(width / cells_.size)) + 1;
    cells_.deep = std::int32_t(std::ceil(depth / cells_.size)) + 1;

    RenumberByCells();

    // Counted first, then filed, each cell's leaves in the order of their numbers.
    const auto count = std::size_t(cells_.across * cells_.deep);
    cells_.starts.assign(count + 1, 0);
    const auto eachCell = [&](std::uint32_t leaf, auto use) {
        const auto [firstX, firstZ, lastX, lastZ] = cells_.Around(cells_.boxes[leaf]);
        if ((lastX - firstX + 1) * (lastZ - firstZ + 1) > kMostCellsOfALeaf) return false;
        for (std::int32_t z = firstZ; z <= lastZ; ++z) {
            for (std::int32_t x = firstX; x <= lastX; ++x) {
                const std::uint32_t marks =
                    (x > firstX ? Cells::kPastFirstX : 0) | (z > firstZ ? Cells::kPastFirstZ : 0);
                use(std::size_t(z * cells_.across + x), leaf | marks);
            }
        }
        return true;
    };
    for (std::uint32_t leaf = 0; leaf < leaves_.size(); ++leaf) {
        if (!eachCell(leaf, [&](std::size_t cell, std::uint32_t) { ++cells_.starts[cell + 1]; }))
            cells_.wide.push_back(leaf);
    }
    for (std::size_t cell = 0; cell < count; ++cell) cells_.starts[cell + 1] += cells_.starts[cell];
    cells_.leaves.resize(cells_.starts.back());
    std::vector<std::uint32_t>& filled = cells_.filled;
    filled.assign(cells_.starts.begin(), cells_.starts.end() - 1);
    for (std::uint32_t leaf = 0; leaf < leaves_.size(); ++leaf)
        eachCell(leaf, [&](std::size_t cell, std::uint32_t item) { cells_.leaves[filled[cell]++] = item; });
}

void PackedTree::RenumberByCells() {
    std::vector<std::uint32_t>& order = cells_.filled;
    order.resize(leaves_.size());
    std::iota(order.begin(), order.end(), 0);
    const auto firstCell = [&](std::uint32_t leaf) {
        const auto [x, z, lastX, lastZ] = cells_.Around(cells_.boxes[leaf]);
        return z * cells_.across + x;
    };
    std::ranges::stable_sort(order, {}, firstCell);
    std::vector<std::uint32_t> numberOf(leaves_.size());
    for (std::uint32_t at = 0; at < order.size(); ++at) numberOf[order[at]] = at;
    std::vector<Proxy*> leaves(leaves_.size());
    std::vector<Box> boxes(leaves_.size());
    for (std::uint32_t at = 0; at < order.size(); ++at) {
        leaves[at] = leaves_[order[at]];
        boxes[at] = cells_.boxes[order[at]];
        if (leaves[at]) leaves[at]->packedSlot = std::int32_t(at);
    }
    leaves_ = std::move(leaves);
    cells_.boxes = std::move(boxes);
    for (Node& node : nodes_) {
        if (node.leaf >= 0) node.leaf = std::int32_t(numberOf[std::size_t(node.leaf)]);
    }
}

std::array<std::int32_t, 4> PackedTree::Cells::Around(const Box& box) const {
    const auto cell = [&](float coordinate, float start, std::int32_t count) {
        const float at = (coordinate - start) / size;
        // Not a number, or off the grid, is clamped to its edge.
        if (!(at > 0)) return 0;
        return at < float(count - 1) ? std::int32_t(at) : count - 1;
    };
    return {cell(box.lowest[0], left, across), cell(box.lowest[2], back, deep), cell(box.highest[0], left, across),
            cell(box.highest[2], back, deep)};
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
    ++live_;
    const float width =
        std::max(entry.box.highest[0] - entry.box.lowest[0], entry.box.highest[2] - entry.box.lowest[2]);
    if (width > kCellSize) {
        entry.cell = kWide;
        wide_.push_back(at);
        return;
    }
    // With room to spare for the rounding of a search's corner.
    reach_ = std::max(reach_, width + kCellSize / 64);
    const std::int64_t x = CellOf(entry.box.lowest[0]), z = CellOf(entry.box.lowest[2]);
    const bool inside = x >= left_ && x < left_ + across_ && z >= back_ && z < back_ + deep_;
    if (!inside && !Reach(x, z)) {
        entry.cell = kWide;
        wide_.push_back(at);
        return;
    }
    const std::size_t cell = IndexOf(x, z);
    entry.cell = std::int32_t(cell);
    entry.next = cells_[cell];
    if (cells_[cell] >= 0) entries_[std::size_t(cells_[cell])].previous = at;
    cells_[cell] = at;
}

bool MovingGrid::Reach(std::int64_t x, std::int64_t z) {
    // Half as much again on every side, and at least a few cells, so that a crowd that spreads lays them out seldom.
    // Where that would be too many, no more than it takes.
    const auto span = [](std::int64_t first, std::int64_t count, std::int64_t at, bool spare) {
        const std::int64_t low = count > 0 ? std::min(first, at) : at,
                           high = count > 0 ? std::max(first + count, at + 1) : at + 1;
        const std::int64_t room = spare ? std::max<std::int64_t>(4, (high - low) / 2) : 0;
        return std::pair{low - room, high - low + 2 * room};
    };
    const auto fits = [](std::int64_t across, std::int64_t deep) {
        return across <= kMostCells && deep <= kMostCells && across * deep <= kMostCells;
    };
    auto [left, across] = span(left_, across_, x, true);
    auto [back, deep] = span(back_, deep_, z, true);
    if (!fits(across, deep)) {
        std::tie(left, across) = span(left_, across_, x, false);
        std::tie(back, deep) = span(back_, deep_, z, false);
        if (!fits(across, deep)) return false;
    }
    // The cells as they were go aside into the room kept from the last time, so that a grid that empties and fills
    // again lays its cells out without allocating. One that holds a single shot does so each time the shot leaves its
    // slack box, which takes it out and puts it back.
    std::vector<std::int32_t>& old = formerCells_;
    old.swap(cells_);
    cells_.assign(std::size_t(across * deep), -1);
    const std::int64_t oldLeft = std::exchange(left_, left), oldBack = std::exchange(back_, back);
    const std::int64_t oldAcross = std::exchange(across_, across);
    deep_ = deep;
    // Each cell keeps its entries in their order.
    for (std::size_t at = 0; at < old.size(); ++at) {
        if (old[at] < 0) continue;
        const std::int64_t cellX = oldLeft + std::int64_t(at) % oldAcross,
                           cellZ = oldBack + std::int64_t(at) / oldAcross;
        const std::size_t cell = IndexOf(cellX, cellZ);
        cells_[cell] = old[at];
        for (std::int32_t entry = old[at]; entry >= 0; entry = entries_[std::size_t(entry)].next)
            entries_[std::size_t(entry)].cell = std::int32_t(cell);
    }
    return true;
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
            cells_[std::size_t(entry.cell)] = entry.next;
        }
        if (entry.next >= 0) entries_[std::size_t(entry.next)].previous = entry.previous;
    }
    entry = {.next = free_};
    free_ = at;
    // Once empty, as between levels, it starts afresh: the next level's ground is another.
    if (--live_ == 0) {
        cells_.clear();
        left_ = back_ = across_ = deep_ = 0;
        entries_.clear();
        free_ = -1;
        reach_ = 0;
    }
}

bool MovingGrid::Holds(const Proxy& proxy, const btDbvtVolume& bounds) const {
    const PackedTree::Box& box = entries_[std::size_t(proxy.gridEntry)].box;
    // The box is rounded outwards to the float at or past each side of the slack, so the slack's side lies less than
    // a float's step inside it. A side of `bounds` twice that far in is inside the slack.
    const auto step = [](float side) { return std::abs(double(side)) * 0x1p-22 + 1e-38; };
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = std::size_t(axis);
        if (!(bounds.Mins()[axis] >= box.lowest[at] + step(box.lowest[at]) &&
              bounds.Maxs()[axis] <= box.highest[at] - step(box.highest[at])))
            return false;
    }
    return true;
}

void Geometry::MakeCapsule(float radius, float height) {
    shape = {.kind = Shape::Kind::Capsule, .radius = radius, .halfSize = {0, std::max(0.f, height / 2 - radius), 0}};
}

bool Proxy::Meets(const Proxy& other) const {
    if (&owner == &other.owner || (hasBodyOrIgnored && body && body == other.body)) return false;
    if (!Layers::CollidingWith(layer).Contains(other.layer)) return false;
    return !hasBodyOrIgnored ||
           std::ranges::none_of(ignored, [&](const Ref<Collider>& each) { return each == other.collider; });
}

RayHit Proxy::HitFrom(const Touch& touch) const {
    return {collider, FromBullet(touch.point), FromBullet(touch.normal), float(touch.distance)};
}

ColliderIndex::ColliderIndex() {
    for (auto& layers : trees_) {
        for (auto& [fresh, moved] : layers) moved.m_lkhd = kReinsertionLevels;
    }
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
    CatchUpLeaves();
    inUse_[proxy.isTrigger] = inUse_[proxy.isTrigger] | LayerMask::Of(proxy.layer);
    proxy.leaf = TreeOf(proxy).insert(proxy.bounds, &proxy);
    if (proxy.hasMoved && proxy.gridEntry < 0) File(proxy);
}

void ColliderIndex::Unplace(Proxy& proxy) {
    CatchUpLeaves();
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

void ColliderIndex::ApplyPendingLeaves() const {
    // In the order they first left their slack, which does not hang on where anything lies in memory.
    for (PendingLeaf& pending : pendingLeaves_) {
        Proxy& proxy = *pending.proxy;
        proxy.pendingLeaf = -1;
        trees_[proxy.isTrigger][proxy.layer][proxy.hasMoved].update(proxy.leaf, pending.slack);
    }
    pendingLeaves_.clear();
}

void ColliderIndex::Balance() {
    CatchUpLeaves();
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
    // Movers are filed in the grid in the order they came, which is most likely the order they move in, so that a
    // frame's moves walk its entries straight on; the tree takes them out of order, to stay balanced.
    std::ranges::sort(unplaced_, {}, &Proxy::serial);
    for (Proxy* proxy : unplaced_) {
        if (proxy->hasMoved) File(*proxy);
    }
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

    Follow(proxy);
}

void ColliderIndex::FollowMove(Proxy& proxy) {
    // Only where nothing else waits, so that the zones and the solver hear of what moved in the same order as ever.
    // A move changes neither its scale nor its body (it has none), and once it is filed among what moves it has
    // nothing to wait for.
    if (stale_.size() != 1 || &*stale_.front() != &proxy || proxy.needsShape || proxy.hasBodyOrIgnored ||
        proxy.gridEntry < 0)
        return;
    stale_.clear();
    proxy.isStale = false;
    Follow(proxy, true);
}

void ColliderIndex::Follow(Proxy& proxy, bool isOwnMove) {
    Place(proxy, isOwnMove);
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
    proxy.hasBodyOrIgnored = proxy.body || !proxy.ignored.empty();
    proxy.geometry = {};
    collider.BuildGeometry(proxy.geometry, scale);
    proxy.posed.shape = proxy.geometry.shape;
    proxy.isUpright = proxy.geometry.isUpright;
    if (proxy.isUpright) proxy.posed.pose.setBasis(btMatrix3x3::getIdentity());
    proxy.posed.shape.isUnturned = proxy.isUpright;
}

void ColliderIndex::Place(Proxy& proxy, bool isOwnMove) {
    const SceneObject& object = proxy.collider.object();
    const btVector3 origin = ToBullet(object.PointToWorld(proxy.collider.center()));
    if (proxy.isUpright) {
        // It keeps the basis it was shaped with, and its move reads and writes no more of its pose than the origin.
        proxy.posed.pose.setOrigin(origin);
        proxy.bounds = proxy.posed.unturnedBounds();
    } else {
        proxy.posed.pose = btTransform(ToBullet(object.rotation() * proxy.geometry.turn), origin);
        proxy.posed.shape.isUnturned = IsIdentity(proxy.posed.pose.getBasis());
        proxy.bounds = proxy.posed.bounds();
    }

    // Most moves stay inside the slack, which the grid tells without a visit to the leaf. What is filed in the grid
    // has a leaf in the tree of what moves.
    MovingGrid& grid = grids_[proxy.isTrigger][proxy.layer];
    if (proxy.gridEntry >= 0 && grid.Holds(proxy, proxy.bounds)) return;
    if (!proxy.hasMoved && (proxy.leaf || proxy.packedSlot >= 0)) {
        Unplace(proxy);
        proxy.hasMoved = true;
    }
    if (proxy.leaf) {
        // What has a leaf has moved, and is filed in the grid; the grid hears only when the slack no longer holds it.
        PendingLeaf* pending = proxy.pendingLeaf >= 0 ? &pendingLeaves_[std::size_t(proxy.pendingLeaf)] : nullptr;
        if ((pending ? pending->slack : proxy.leaf->volume).Contain(proxy.bounds)) return;
        btDbvtVolume slack = proxy.bounds;
        slack.Expand(btVector3(kLeafSlack, kLeafSlack, kLeafSlack));
        // One that leaves its slack again before the tree has heard goes there once, from where it was.
        if (pending) {
            pending->slack = slack;
        } else if (!isOwnMove) {
            CatchUpLeaves();
            TreeOf(proxy).update(proxy.leaf, slack);
        } else {
            proxy.pendingLeaf = std::int32_t(pendingLeaves_.size());
            pendingLeaves_.push_back({&proxy, slack});
        }
        grid.Update(proxy, slack);
    } else {
        unplaced_.push_back(&proxy);
        if (proxy.hasMoved) ++insertionsSinceBalancing_;
    }
}

}  // namespace kova::physics
