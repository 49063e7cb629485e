#pragma once

#include <bit>
#include <limits>

#include "engine/core/Blocks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

namespace kova::physics {

/// A collider's shape at the scale of its object.
struct Geometry {
    void MakeCapsule(float radius, float height);

    bool isUpright = false;  ///< Never turns with its object.
    Shape shape;
    Quat turn;  ///< From the shape's frame to the object's.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
};

/// All that the physics system knows about one collider.
///
/// A search reads the first six cache lines of what it finds, and a mover's move and refresh read little more of its
/// own; the rest is for the rarer work of reshaping, zones and the solver. A level has thousands of these, too many to
/// stay in the cache, so that each line a search touches is a wait on memory.
struct alignas(64) Proxy : InBlocks {
    explicit Proxy(Collider& collider) : collider(collider), owner(collider.object()) {}

    /// Whether the layers, bodies and ignored pairs let the two collide or trigger.
    bool Meets(const Proxy& other) const;
    RayHit HitFrom(const Touch& touch) const;

    /// Visits those who get its reports: its object, and that of its body.
    template <class Tell>
    void Report(Tell tell) const {
        const Ref<SceneObject> second = bodyObject;
        tell(collider.object());
        if (second && second != collider.object()) tell(*second);
    }

    btDbvtVolume bounds;

    Collider& collider;
    SceneObject& owner;        ///< The collider's object, at hand without a visit to the collider.
    std::uint64_t serial = 0;  ///< Orders proxies the same way in every run.
    int layer = 0;
    std::uint32_t life = 0;  ///< Goes up at every switch-off, which voids the reports about it.
    bool isOn = false;
    bool isTrigger = false;
    bool blocksBodies = false;
    bool isUpright = false;  ///< As its geometry says, where a search can read it.
    // ColliderIndex
    bool hasMoved = false;  ///< Once it has, it lives among the things that move.
    bool isStale = false;
    bool needsShape = true;
    // Zones and Dynamics
    bool awaitsZones = false;
    bool awaitsDynamics = false;
    /// Whether `Meets` must look at its body and ignored pairs, two lines on, which most colliders have neither of.
    bool hasBodyOrIgnored = false;
    int packedSlot = -1;    ///< Where it lies among what has never moved, once that has been packed.
    Ref<RigidBody> partOf;  ///< The dynamic body it is part of, if any, which a mover asks of each obstacle.

    Ref<RigidBody> body;
    std::vector<Ref<Collider>> ignored;
    btDbvtNode* leaf = nullptr;
    // Zones, which read these of each proxy that they find
    std::uint64_t visitedInStep = 0;
    std::uint64_t mark = 0;

    alignas(64) PosedShape posed;

    /// Its entry in the grid of what moves, while it has a leaf there. In the line of its origin, which a move writes,
    /// so that a move that stays in its slack reads no more.
    std::int32_t gridEntry = -1;
    /// Its last move out of its slack that the tree of what moves has yet to hear of, as a place in the index's list.
    std::int32_t pendingLeaf = -1;
    Vec3 scale;
    Ref<SceneObject> bodyObject;
    Geometry geometry;

    // Zones
    std::vector<Proxy*> overlaps;
    btVector3 sweepStart;

    // Dynamics
    std::unique_ptr<btCollisionShape> solverShape;
    std::unique_ptr<btCollisionObject> obstacle;  ///< Stands for it unless it is part of a dynamic body.
    btTransform poseInBody;
};

/// A proxy for as long as it stays switched on.
class ProxyHandle {
public:
    ProxyHandle(Proxy& proxy) : owner_(proxy.collider.objectId()), proxy_(&proxy), life_(proxy.life) {}

    explicit operator bool() const { return owner_.isAlive() && proxy_->life == life_; }
    bool exists() const { return owner_.isAlive(); }
    Proxy* operator->() const { return proxy_; }
    Proxy& operator*() const { return *proxy_; }

private:
    ObjectId owner_;
    Proxy* proxy_;
    std::uint32_t life_;
};

/// The colliders of one layer that have never moved, laid out in one array in the order a search walks them, so that
/// a search reads memory straight on rather than hopping between nodes allocated one by one over a level's loading.
/// It does not change shape: a collider that moves, goes or is switched off leaves a hole, until the next packing.
class PackedTree {
public:
    /// Lays the tree out anew over `proxies`, halving each group at the median of its longest side.
    void Pack(std::span<Proxy*> proxies);
    void Remove(Proxy& proxy);
    /// Adds the proxies still in it to `proxies`.
    void Gather(std::vector<Proxy*>& proxies) const;
    int size() const { return size_; }
    int holes() const { return int(leaves_.size()) - size_; }

    /// Single precision, rounded outwards, so that a test of two boxes never misses what the exact ones would meet.
    struct Box {
        static Box Around(const btDbvtVolume& volume);
        btDbvtVolume volume() const;
        bool Meets(const Box& other) const {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                if (lowest[axis] > other.highest[axis] || highest[axis] < other.lowest[axis]) return false;
            }
            return true;
        }

        std::array<float, 3> lowest;
        std::array<float, 3> highest;
    };

    /// Visits what `reaches` finds among the leaves whose boxes meet `box`.
    template <class Reaches, class Visit>
    void DescendBox(const Box& box, Reaches& reaches, Visit& visit) const {
        if (cells_.starts.empty()) {
            const auto nodeReaches = [&](const Box& other) { return box.Meets(other); };
            return Descend(nodeReaches, reaches, visit);
        }
        const auto test = [&](std::uint32_t leaf) {
            Proxy* proxy = leaves_[leaf];
            if (proxy && cells_.boxes[leaf].Meets(box) && reaches(proxy->bounds)) visit(*proxy);
        };
        for (const std::uint32_t leaf : cells_.wide) test(leaf);
        const auto [firstX, firstZ, lastX, lastZ] = cells_.Around(box);
        for (std::int32_t z = firstZ; z <= lastZ; ++z) {
            for (std::int32_t x = firstX; x <= lastX; ++x) {
                const auto cell = std::size_t(z * cells_.across + x);
                for (std::uint32_t at = cells_.starts[cell]; at < cells_.starts[cell + 1]; ++at) {
                    // A leaf in several of these cells is visited in the first of them: its own first cell, or
                    // the search's where it began before it.
                    const std::uint32_t item = cells_.leaves[at];
                    if ((item & Cells::kPastFirstX) && x != firstX) continue;
                    if ((item & Cells::kPastFirstZ) && z != firstZ) continue;
                    test(item & Cells::kLeaf);
                }
            }
        }
    }

    /// `nodeReaches` is asked of a node's box; `reaches`, of the exact box of a collider that the nodes lead to.
    template <class NodeReaches, class Reaches, class Visit>
    void Descend(NodeReaches& nodeReaches, Reaches& reaches, Visit& visit) const {
        for (std::size_t i = 0; i < nodes_.size();) {
            const Node& node = nodes_[i];
            if (!nodeReaches(node.box)) {
                i = node.end;
                continue;
            }
            if (node.leaf >= 0) {
                Proxy* proxy = leaves_[std::size_t(node.leaf)];
                if (proxy && reaches(proxy->bounds)) visit(*proxy);
            }
            ++i;
        }
    }

private:
    /// Half a cache line.
    struct Node {
        Box box;
        std::uint32_t end = 0;   ///< The node after the last of this one's subtree.
        std::int32_t leaf = -1;  ///< Where its proxy is in `leaves_`, in a leaf.
    };

    btDbvtVolume PackRange(std::span<Proxy*> proxies);
    void LayCells();
    /// Numbers the leaves anew in the order of their first cells, row after row. A crowd is moved row after row too,
    /// and each search then reads the boxes and proxies of its leaves close to those of the one before, rather than
    /// wherever the halving of the tree left them.
    void RenumberByCells();

    std::vector<Node> nodes_;
    std::vector<Proxy*> leaves_;  ///< Null where a hole is.
    int size_ = 0;

    /// The leaves filed on the ground as well, for searches of a box: each cell lists the leaves whose boxes reach
    /// into it, and a search looks at the cells under its box where the tree would go down a level more for each
    /// doubling of the scenery. What spans too many cells is looked at by every search. Only for a crowd; without
    /// cells a search of a box goes down the tree.
    struct Cells {
        /// The cells of `box`, clamped to the grid.
        std::array<std::int32_t, 4> Around(const Box& box) const;

        float left = 0, back = 0;  ///< The corner of the first cell, on X and Z.
        float size = 0;
        std::int32_t across = 0, deep = 0;
        /// A leaf in `leaves` is marked where the cell is not the first of its own on X, or on Z.
        static constexpr std::uint32_t kPastFirstX = 1u << 31;
        static constexpr std::uint32_t kPastFirstZ = 1u << 30;
        static constexpr std::uint32_t kLeaf = kPastFirstZ - 1;

        std::vector<std::uint32_t> starts;  ///< Where each cell's leaves begin in `leaves`, and one more.
        std::vector<std::uint32_t> leaves;
        std::vector<std::uint32_t> wide;
        std::vector<Box> boxes;             ///< Of each leaf.
        std::vector<std::uint32_t> filled;  ///< How far each cell is filled, while they are laid out.
    } cells_;
};

/// What moves on one layer, filed by where it stands on the ground, for searches of a box. A tree goes down one more
/// level each time its crowd doubles, and each level is a node to read from memory; the grid looks at the few cells
/// around the box whatever the crowd. Each proxy is filed under the same slack box as its leaf in the tree of what
/// moves, in the cell of that box's lowest corner, so that it changes only when the tree does, and a search finds
/// exactly what the tree would. The tree stays for every other kind of search.
class MovingGrid {
public:
    void Insert(Proxy& proxy, const btDbvtVolume& slack);
    void Remove(Proxy& proxy);
    void Update(Proxy& proxy, const btDbvtVolume& slack) {
        Remove(proxy);
        Insert(proxy, slack);
    }
    /// True only where the slack box that it is filed under, and so its leaf in the tree, surely holds `bounds`: a
    /// move that stays inside need not read the leaf. False may still be inside, where rounding leaves it unsure.
    bool Holds(const Proxy& proxy, const btDbvtVolume& bounds) const;
    /// Where its entry lies, to be fetched ahead; the entries move as they grow in number.
    const void* EntryOf(const Proxy& proxy) const { return &entries_[std::size_t(proxy.gridEntry)]; }

    /// Visits the proxies that are switched on and whose boxes meet `box` and pass `reaches`.
    template <class Reaches, class Visit>
    void Search(const PackedTree::Box& box, Reaches& reaches, Visit& visit) const {
        const auto test = [&](std::int32_t at) {
            const Entry& entry = entries_[std::size_t(at)];
            if (entry.box.Meets(box) && reaches(entry.proxy->bounds) && entry.proxy->isOn) visit(*entry.proxy);
        };
        for (const std::int32_t at : wide_) test(at);
        if (cells_.empty()) return;
        // An entry lies in the cell of its lowest corner, and is at most `reach_` across. Nothing lies beyond the
        // cells laid out.
        const std::int64_t firstX = std::max(CellOf(box.lowest[0] - reach_), left_);
        const std::int64_t lastX = std::min(CellOf(box.highest[0]), left_ + across_ - 1);
        const std::int64_t firstZ = std::max(CellOf(box.lowest[2] - reach_), back_);
        const std::int64_t lastZ = std::min(CellOf(box.highest[2]), back_ + deep_ - 1);
        if (firstX > lastX || firstZ > lastZ) return;
        // A search over more cells than there are entries looks at the entries.
        if ((lastX - firstX + 1) * (lastZ - firstZ + 1) > std::int64_t(entries_.size())) {
            for (std::size_t at = 0; at < entries_.size(); ++at) {
                if (entries_[at].cell >= 0) test(std::int32_t(at));
            }
            return;
        }
        for (std::int64_t x = firstX; x <= lastX; ++x) {
            for (std::int64_t z = firstZ; z <= lastZ; ++z) {
                for (std::int32_t at = cells_[IndexOf(x, z)]; at >= 0; at = entries_[std::size_t(at)].next) test(at);
            }
        }
    }

private:
    /// Four units of ground, a few movers' width: a search of one mover's reach looks at one to four cells.
    static constexpr float kCellSize = 4;
    static constexpr float kFarthest = 1e9f;  ///< In cells.
    /// The most cells laid out, some 2,000 units of ground on a side. What lies beyond is looked at by every search.
    static constexpr std::int64_t kMostCells = 1 << 18;

    struct Entry {
        PackedTree::Box box;
        Proxy* proxy = nullptr;
        std::int32_t next = -1;      ///< In its cell, or among the free entries.
        std::int32_t previous = -1;  ///< In its cell.
        std::int32_t cell = -1;      ///< Its place in `cells_`, or `kWide`.
    };
    static constexpr std::int32_t kWide = -2;

    static std::int64_t CellOf(float coordinate) {
        // Clamped, so that a corner that is not a number, or lies at the far reaches, has a cell too.
        const float cell = coordinate / kCellSize;
        if (!(cell > -kFarthest)) return -std::int64_t(kFarthest);
        return cell < kFarthest ? std::int64_t(std::floor(cell)) : std::int64_t(kFarthest);
    }
    /// Row after row along X, the way a crowd in rows is most often moved.
    std::size_t IndexOf(std::int64_t x, std::int64_t z) const {
        return std::size_t((z - back_) * across_ + (x - left_));
    }
    /// Lays the cells out anew over ground that takes in the cell at `x`, `z` as well, with room to spare. False,
    /// with nothing changed, where that would be too many cells.
    bool Reach(std::int64_t x, std::int64_t z);

    std::vector<Entry> entries_;
    std::int32_t free_ = -1;
    std::size_t live_ = 0;
    /// The first entry of each cell over the ground that the entries have reached, laid out so that the cells a
    /// search looks at lie side by side.
    std::vector<std::int32_t> cells_;
    std::vector<std::int32_t> formerCells_;  ///< Room for the cells while they are laid out anew.
    std::int64_t left_ = 0, back_ = 0;       ///< The first cell, on X and Z.
    std::int64_t across_ = 0, deep_ = 0;
    /// Entries wider than a cell, which every search looks at; a moving platform is one. So are those that lie
    /// beyond the most cells laid out.
    std::vector<std::int32_t> wide_;
    float reach_ = 0;  ///< The widest of the other entries so far.
};

/// Knows where every collider is. Changes only leave a note, and are caught up with before the next question.
class ColliderIndex {
public:
    ColliderIndex();

    void Register(Proxy& proxy) {
        proxy.serial = ++serial_;
        proxy.hasMoved = proxy.collider.keepsMoving();
    }
    void MarkStale(Proxy& proxy);
    void SwitchOff(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Refresh();
    /// Catches up at once with a move of the collider's own object, where that move is all that has changed since
    /// the last refresh: a mover's move has all of its proxy at hand, which the next question would read again.
    void FollowMove(Proxy& proxy);
    /// Its entry in the grid of what moves, where it has one, to be fetched ahead of its next move.
    const void* GridEntryOf(const Proxy& proxy) const {
        return proxy.gridEntry < 0 ? nullptr : grids_[proxy.isTrigger][proxy.layer].EntryOf(proxy);
    }

    /// Visits the proxies that are switched on, are on one of `layers`, and whose boxes pass `reaches`. Solids come
    /// before triggers.
    template <class Reaches, class Visit>
    void Search(bool withSolids, bool withTriggers, Reaches reaches, Visit visit,
                LayerMask layers = LayerMask::All()) const {
        const auto nodeReaches = [&](const PackedTree::Box& box) { return reaches(box.volume()); };
        SearchWith(withSolids, withTriggers, nodeReaches, reaches, visit, layers, nullptr);
    }

    template <class Visit>
    void SearchBox(bool withSolids, bool withTriggers, const btDbvtVolume& box, Visit visit,
                   LayerMask layers = LayerMask::All()) const {
        const PackedTree::Box around = PackedTree::Box::Around(box);
        const auto nodeReaches = [&](const PackedTree::Box& other) { return around.Meets(other); };
        const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, box); };
        SearchWith(withSolids, withTriggers, nodeReaches, reaches, visit, layers, &around);
    }

private:
    /// A search of a box gives `box`, and finds what moves in the grid.
    template <class NodeReaches, class Reaches, class Visit>
    void SearchWith(bool withSolids, bool withTriggers, NodeReaches& nodeReaches, Reaches& reaches, Visit& visit,
                    LayerMask layers, const PackedTree::Box* box) const {
        if (!box) CatchUpLeaves();
        for (const bool triggers : {false, true}) {
            if (!(triggers ? withTriggers : withSolids)) continue;
            for (auto rest = std::uint32_t((layers & inUse_[triggers]).bits); rest != 0; rest &= rest - 1) {
                const int layer = std::countr_zero(rest);
                if (box) {
                    packed_[triggers][layer].DescendBox(*box, reaches, visit);
                } else {
                    packed_[triggers][layer].Descend(nodeReaches, reaches, visit);
                }
                const auto& [fresh, moved] = trees_[triggers][layer];
                if (fresh.m_root) Descend(*fresh.m_root, reaches, visit);
                if (box) {
                    grids_[triggers][layer].Search(*box, reaches, visit);
                } else if (moved.m_root) {
                    Descend(*moved.m_root, reaches, visit);
                }
            }
        }
    }

    template <class Reaches, class Visit>
    static void Descend(const btDbvtNode& node, Reaches& reaches, Visit& visit) {
        if (!reaches(node.volume)) return;
        if (node.isleaf()) {
            Proxy& proxy = *static_cast<Proxy*>(node.data);
            if (reaches(proxy.bounds) && proxy.isOn) visit(proxy);
            return;
        }
        Descend(*node.childs[0], reaches, visit);
        Descend(*node.childs[1], reaches, visit);
    }

    btDbvt& TreeOf(const Proxy& proxy) { return trees_[proxy.isTrigger][proxy.layer][proxy.hasMoved]; }
    /// Puts it in its tree, and files it in the grid too if it has moved, unless it is filed there already.
    void Insert(Proxy& proxy);
    void File(Proxy& proxy) { grids_[proxy.isTrigger][proxy.layer].Insert(proxy, proxy.bounds); }
    void Refresh(Proxy& proxy);
    void Reshape(Proxy& proxy, Vec3 scale);
    /// Places it anew and tells the zones and the solver that it has moved. A mover's own move may leave the tree of
    /// what moves to hear of it later.
    void Follow(Proxy& proxy, bool isOwnMove = false);
    void Place(Proxy& proxy, bool isOwnMove);
    void Unplace(Proxy& proxy);
    void Balance();
    /// Takes the leaves that have left their slack out of the trees of what moves and puts them back, in the order
    /// they first left it, before anything else reads or changes those trees.
    void CatchUpLeaves() const {
        if (!pendingLeaves_.empty()) ApplyPendingLeaves();
    }
    void ApplyPendingLeaves() const;

    // A proxy keeps its leaf while it is switched off, so pooled objects come and go without allocating.
    // Solids and triggers are apart, and each layer has a tree of its own, so that a search for what meets a layer
    // never wades through a crowd on a layer that it ignores. Within a layer, what has never moved has a tree of its
    // own too, while the leaves of movers are taken out and put back in the other. What has never moved is packed from
    // time to time, and its tree only holds what came since.
    mutable std::array<std::array<std::array<btDbvt, 2>, Layers::kCount>, 2> trees_;
    /// A mover's leaf that leaves its slack in its own move is filed in the grid under its new slack at once, which is
    /// what searches of a box read; the tree, which only other searches read, hears of it when one comes, or before
    /// the index changes otherwise. A frame of a crowd of movers may have no such search, and then a move that leaves
    /// its slack reads no node of the tree. What is caught up with in a refresh goes in at once: a shot leaves its
    /// slack at every step, and reading it again later would cost more than the tree.
    struct PendingLeaf {
        Proxy* proxy;
        btDbvtVolume slack;
    };
    mutable std::vector<PendingLeaf> pendingLeaves_;
    std::array<std::array<PackedTree, Layers::kCount>, 2> packed_;
    /// What the trees of what moves hold, for searches of a box.
    std::array<std::array<MovingGrid, Layers::kCount>, 2> grids_;
    /// The layers that have held anything, of solids and of triggers: a search passes over the rest at once.
    std::array<LayerMask, 2> inUse_;
    /// What is not yet in a tree, while stale proxies are caught up with. Many at once, as when a level loads, are
    /// packed together, or go in out of their order, rather than grow a tree lopsided one by one.
    std::vector<Proxy*> unplaced_;
    std::vector<ProxyHandle> stale_;
    std::uint64_t serial_ = 0;
    int insertionsSinceBalancing_ = 0;
    int leavesWhenBalanced_ = 0;
};

}  // namespace kova::physics
