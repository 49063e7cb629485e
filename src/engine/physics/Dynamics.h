#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderIndex.h"

namespace kova::physics {

/// The solver's side of a `RigidBody`.
struct Body {
    std::vector<Proxy*> parts;
    std::unique_ptr<btCollisionShape> combinedShape;  ///< Unless it has exactly one part.
    std::unique_ptr<btRigidBody> solverBody;          ///< Made at the first step after a change of parts.
    std::unique_ptr<btSliderConstraint> track;
    btTransform massFrame;  ///< The solver body's pose in the object's frame.
    std::uint32_t knownPoseVersion = 0;
    bool isListed = false;
};

/// Moves the dynamic bodies and reports their contacts. To the solver every other solid collider is an immovable
/// obstacle, which may be found somewhere else at the next step.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void TakeOutOfSolver(RigidBody& body);
    void NoteMoved(Proxy& proxy);
    void Detach(Proxy& proxy);

    void Simulate();
    /// In a step that catches up with a long frame nothing has been moved by hand since the step before, so a body
    /// drifting a hair away from a mover that follows it every frame would seem to leave it and touch it again at the
    /// next frame. A contact that ends in such a step is held, and ends only if the next frame's first step misses it
    /// too: contacts begin and end as often at 30 frames a second as at 60.
    void Report(bool isCatchingUp);

private:
    class Dispatcher;

    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> key;
        ProxyHandle first;
        ProxyHandle second;
        std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;  ///< As `first` sees them.
        std::size_t pointCount = 0;
        Vec3 impulse;
        bool isAwake = false;
    };

    void Attach(Proxy& proxy);
    void WakeBodiesNear(btDbvtVolume bounds);
    void PutIntoSolver(RigidBody& body);
    void FitTrack(RigidBody& body);
    void Prepare(RigidBody& body);
    void WriteBack(RigidBody& body);
    void CollectPairs();
    static void Report(Pair pair, const char* callName, void (Component::*call)(const Contact&));

    btDefaultCollisionConfiguration configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    std::vector<Ref<RigidBody>> bodies_;
    std::vector<ProxyHandle> moved_;
    std::vector<Pair> pairs_;  ///< Sorted by key.
    std::vector<Pair> previousPairs_;
    bool hasSimulated_ = false;
};

}  // namespace kova::physics
