#pragma once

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
    int packedSlot = -1;    ///< Where it lies among what has never moved, once that has been packed.
    Ref<RigidBody> partOf;  ///< The dynamic body it is part of, if any, which a mover asks of each obstacle.

    Ref<RigidBody> body;
    std::vector<Ref<Collider>> ignored;
    btDbvtNode* leaf = nullptr;
    // Zones, which read these of each proxy that they find
    std::uint64_t visitedInStep = 0;
    std::uint64_t mark = 0;

    alignas(64) PosedShape posed;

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

    std::vector<Node> nodes_;
    std::vector<Proxy*> leaves_;  ///< Null where a hole is.
    int size_ = 0;
};

/// Knows where every collider is. Changes only leave a note, and are caught up with before the next question.
class ColliderIndex {
public:
    void Register(Proxy& proxy) {
        proxy.serial = ++serial_;
        proxy.hasMoved = proxy.collider.keepsMoving();
    }
    void MarkStale(Proxy& proxy);
    void SwitchOff(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Refresh();

    /// Visits the proxies that are switched on, are on one of `layers`, and whose boxes pass `reaches`. Solids come
    /// before triggers.
    template <class Reaches, class Visit>
    void Search(bool withSolids, bool withTriggers, Reaches reaches, Visit visit,
                LayerMask layers = LayerMask::All()) const {
        const auto nodeReaches = [&](const PackedTree::Box& box) { return reaches(box.volume()); };
        SearchWith(withSolids, withTriggers, nodeReaches, reaches, visit, layers);
    }

    template <class Visit>
    void SearchBox(bool withSolids, bool withTriggers, const btDbvtVolume& box, Visit visit,
                   LayerMask layers = LayerMask::All()) const {
        const PackedTree::Box around = PackedTree::Box::Around(box);
        const auto nodeReaches = [&](const PackedTree::Box& other) { return around.Meets(other); };
        const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, box); };
        SearchWith(withSolids, withTriggers, nodeReaches, reaches, visit, layers);
    }

private:
    template <class NodeReaches, class Reaches, class Visit>
    void SearchWith(bool withSolids, bool withTriggers, NodeReaches& nodeReaches, Reaches& reaches, Visit& visit,
                    LayerMask layers) const {
        for (const bool triggers : {false, true}) {
            if (!(triggers ? withTriggers : withSolids)) continue;
            for (int layer = 0; layer < Layers::kCount; ++layer) {
                if (!layers.Contains(layer)) continue;
                packed_[triggers][layer].Descend(nodeReaches, reaches, visit);
                for (const btDbvt& tree : trees_[triggers][layer]) {
                    if (tree.m_root) Descend(*tree.m_root, reaches, visit);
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
    void Refresh(Proxy& proxy);
    void Reshape(Proxy& proxy, Vec3 scale);
    void Place(Proxy& proxy);
    void Unplace(Proxy& proxy);
    void Balance();

    // A proxy keeps its leaf while it is switched off, so pooled objects come and go without allocating.
    // Solids and triggers are apart, and each layer has a tree of its own, so that a search for what meets a layer
    // never wades through a crowd on a layer that it ignores. Within a layer, what has never moved has a tree of its
    // own too, while the leaves of movers are taken out and put back in the other. What has never moved is packed from
    // time to time, and its tree only holds what came since.
    std::array<std::array<std::array<btDbvt, 2>, Layers::kCount>, 2> trees_;
    std::array<std::array<PackedTree, Layers::kCount>, 2> packed_;
    /// What is not yet in a tree, while stale proxies are caught up with. Many at once, as when a level loads, are
    /// packed together, or go in out of their order, rather than grow a tree lopsided one by one.
    std::vector<Proxy*> unplaced_;
    std::vector<ProxyHandle> stale_;
    std::uint64_t serial_ = 0;
    int insertionsSinceBalancing_ = 0;
    int leavesWhenBalanced_ = 0;
};

}  // namespace kova::physics
