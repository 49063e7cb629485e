#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

namespace kova::physics {

/// A collider's shape at the scale of its object.
struct Geometry {
    void MakeCapsule(float radius, float height);

    Shape shape;
    Quat turn;               ///< From the shape's frame to the object's.
    bool isUpright = false;  ///< Never turns with its object.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
};

/// All that the physics system knows about one collider.
struct Proxy {
    explicit Proxy(Collider& collider) : collider(collider) {}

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

    Collider& collider;
    btDbvtVolume bounds;
    bool isOn = false;
    bool isTrigger = false;
    bool blocksBodies = false;
    int layer = 0;
    std::uint32_t life = 0;    ///< Goes up at every switch-off, which voids the reports about it.
    std::uint64_t serial = 0;  ///< Orders proxies the same way in every run.
    Ref<RigidBody> body;
    Ref<SceneObject> bodyObject;
    std::vector<Ref<Collider>> ignored;
    PosedShape posed;

    // ColliderIndex
    Geometry geometry;
    Vec3 scale;
    btDbvtNode* leaf = nullptr;
    bool hasMoved = false;  ///< Once it has, it lives among the things that move.
    bool isStale = false;
    bool needsShape = true;

    // Zones
    std::vector<Proxy*> overlaps;
    btVector3 sweepStart;
    std::uint64_t visitedInStep = 0;
    std::uint64_t mark = 0;
    bool awaitsZones = false;

    // Dynamics
    std::unique_ptr<btCollisionShape> solverShape;
    std::unique_ptr<btCollisionObject> obstacle;  ///< Stands for it unless it is part of a dynamic body.
    Ref<RigidBody> partOf;
    btTransform poseInBody;
    bool awaitsDynamics = false;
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

/// Knows where every collider is. Changes only leave a note, and are caught up with before the next question.
class ColliderIndex {
public:
    void Register(Proxy& proxy) { proxy.serial = ++serial_; }
    void MarkStale(Proxy& proxy);
    void SwitchOff(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Refresh();

    /// Visits the proxies that are switched on, are on one of `layers`, and whose boxes pass `reaches`. Solids come
    /// before triggers.
    template <class Reaches, class Visit>
    void Search(bool withSolids, bool withTriggers, Reaches reaches, Visit visit,
                LayerMask layers = LayerMask::All()) const {
        for (const bool triggers : {false, true}) {
            if (!(triggers ? withTriggers : withSolids)) continue;
            for (int layer = 0; layer < Layers::kCount; ++layer) {
                if (!layers.Contains(layer)) continue;
                for (const btDbvt& tree : trees_[triggers][layer]) {
                    if (tree.m_root) Descend(*tree.m_root, reaches, visit);
                }
            }
        }
    }

    template <class Visit>
    void SearchBox(bool withSolids, bool withTriggers, const btDbvtVolume& box, Visit visit,
                   LayerMask layers = LayerMask::All()) const {
        Search(
            withSolids, withTriggers, [&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit,
            layers);
    }

private:
    template <class Reaches, class Visit>
    static void Descend(const btDbvtNode& node, Reaches& reaches, Visit& visit) {
        if (!reaches(node.volume)) return;
        if (node.isleaf()) {
            Proxy& proxy = *static_cast<Proxy*>(node.data);
            if (proxy.isOn && reaches(proxy.bounds)) visit(proxy);
            return;
        }
        Descend(*node.childs[0], reaches, visit);
        Descend(*node.childs[1], reaches, visit);
    }

    btDbvt& TreeOf(const Proxy& proxy) { return trees_[proxy.isTrigger][proxy.layer][proxy.hasMoved]; }
    void Refresh(Proxy& proxy);
    void Reshape(Proxy& proxy, Vec3 scale);
    void Place(Proxy& proxy);

    // A proxy keeps its leaf while it is switched off, so pooled objects come and go without allocating.
    // Solids and triggers are apart, and each layer has a tree of its own, so that a search for what meets a layer
    // never wades through a crowd on a layer that it ignores. Within a layer, what has never moved has a tree of its
    // own too: that one stays balanced and compact in memory, while the leaves of movers are taken out and put back in
    // the other.
    std::array<std::array<std::array<btDbvt, 2>, Layers::kCount>, 2> trees_;
    std::vector<ProxyHandle> stale_;
    std::uint64_t serial_ = 0;
    int insertionsSinceBalancing_ = 0;
};

}  // namespace kova::physics
