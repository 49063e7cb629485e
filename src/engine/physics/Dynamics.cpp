/*
 * Keeps a Bullet world in step with the engine's rigid bodies. Colliders that change are queued by
 * NoteMoved; Simulate attaches them as parts of a dynamic body or as separate obstacles, loads the
 * bodies with Prepare, steps the world, copies the results out with WriteBack and gathers the
 * touching pairs. Report then compares those pairs with the ones of the step before to tell
 * listeners what began, went on or ended, so it has to follow Simulate. Solver bodies are
 * disposable: TakeOutOfSolver drops one, and the next Prepare rebuilds it from the list of parts.
 */
#include "engine/physics/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace kova::physics {
namespace {

constexpr double kStep = Time::kPhysicsStep;
constexpr double kBoxRounding = 0.01;
constexpr double kWakeMargin = 0.05;
// Compared with the root of summed squares of a distance and of differences between rotation
// matrix entries, so it serves for both.
constexpr double kPartTolerance = 1e-3;
constexpr double kSecondsToFallAsleep = 0.4;
constexpr double kMinBounceSpeed = 1.5;
// Serves twice: the solver leaves this much overlap alone, and CollectPairs subtracts it, so that
// a body merely resting adds no push-out impulse.
constexpr double kRestingDepth = 0.002;
/// The share of an overlap that one step undoes. High, because walkers are put into walls by hand every frame.
constexpr double kPushOutRate = 0.8;

bool IsDynamic(const RigidBody& body) { return body.isLive() && !body.isKinematic(); }

/// Whether anyone who hears of a pair of the proxy's may listen to its going on: a crowd's bodies rest on the floor
/// and against each other every step, and few classes listen.
bool MayHearContactStays(const ProxyHandle& proxy) {
    bool may = false;
    if (proxy) proxy->Report([&](const SceneObject& object) { may = may || object.mayHearContactStays(); });
    return may;
}

/// One that has stopped colliding is left asleep, or it would fall through the floor.
void WakeBodyOf(const Proxy& proxy) {
    if (proxy.partOf && proxy.partOf->detectsCollisions()) proxy.partOf->Wake();
}

Proxy* ProxyOf(const btCollisionShape* shape) { return static_cast<Proxy*>(shape->getUserPointer()); }

// For a compound, `part` is the child index that Bullet stored in the contact point; a single
// shape ignores it.
Proxy& ProxyOf(const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    return *ProxyOf(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(part) : shape);
}

/// A compound has no proxy: its parts are asked one by one.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Two shapes that both have proxies are decided here. If either has none, the answer is yes,
    // and for a compound the child pair callbacks ask again for each pair of parts.
    return !ProxyOf(a) || !ProxyOf(b) || ProxyOf(a)->Meets(*ProxyOf(b));
}

// The user pointer set here is how a contact is traced back to its collider, so a shape must pass
// through this function before the solver sees it.
btCollisionShape& MakeSolverShape(Proxy& proxy) {
    const Shape& shape = proxy.posed.shape;
    if (shape.kind == Shape::Kind::Box) {
        proxy.solverShape = std::make_unique<btBoxShape>(shape.halfSize);
        // Bullet takes a box's margin from the inside, so the outer size stays as given.
        proxy.solverShape->setMargin(kBoxRounding);
    } else if (shape.kind == Shape::Kind::Capsule) {
        // Bullet wants the length between the centres of the caps, without the caps: a radius of
        // 0.5 and a half size of 0.5 make a capsule 2 high.
        proxy.solverShape = std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfSize.y());
    }
    btCollisionShape& made = proxy.geometry.mesh ? *proxy.geometry.mesh : *proxy.solverShape;
    made.setUserPointer(&proxy);
    return made;
}

void SetSurface(btCollisionObject& object, const Collider& collider) {
    object.setFriction(collider.friction());
    object.setRestitution(collider.bounciness());
}

btTransform PoseOf(const SceneObject& object) {
    return btTransform(ToBullet(object.rotation()), ToBullet(object.position()));
}

bool IsNear(const btTransform& a, const btTransform& b) {
    // Two rows are enough, since the third row of a rotation follows from them. A shift of 0.0005
    // gives 2.5e-7, below the limit of 1e-6; a shift of 0.002 gives 4e-6 and counts as moved.
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    const double difference = a.getOrigin().distance2(b.getOrigin()) + turn[0].length2() + turn[1].length2();
    return difference < kPartTolerance * kPartTolerance;
}

// A factor of 0 for a frozen axis and 1 for a free one: with only y frozen it is (1, 0, 1).
btVector3 Freedom(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

}  // namespace

class Dynamics::Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // A pair in which both sides sleep is skipped. Obstacles are kept asleep for good, so two of
    // them never make a contact, which CollectPairs relies on.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return (a->isActive() || b->isActive()) && ShapesMeet(a->getCollisionShape(), b->getCollisionShape());
    }
};

Dynamics::Dynamics()
    : dispatcher_(std::make_unique<Dispatcher>(&configuration_)),
      world_(dispatcher_.get(), &broadphase_, &solver_, &configuration_) {
    // One contact distance for all sizes, wider than a mover's skin, so that bodies feel the movers that touch them.
    dispatcher_->setDispatcherFlags(0);
    // Prepare adds gravity to the velocities itself, body by body, because useGravity can differ
    // between them.
    world_.setGravity({0, 0, 0});
    // Bounds of inactive objects are no longer refreshed by the step, so Attach has to update
    // those of an obstacle it moves.
    world_.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = world_.getSolverInfo();
    // At 0, any overlap beyond the slop is undone by split impulses, which shift a body without
    // giving it speed. That push is missing from the applied impulse of a contact, so CollectPairs
    // works it out separately.
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = kPushOutRate;
    solving.m_linearSlop = kRestingDepth;
    solving.m_restitutionVelocityThreshold = kMinBounceSpeed;

    // This and the callbacks below are globals of Bullet: they hold for all its worlds in the
    // process.
    gDeactivationTime = kSecondsToFallAsleep;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMeet;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        // The geometric mean: 0.4 against 0.9 gives 0.6, and a surface without friction makes the
        // whole pair slide.
        return std::sqrt(a->getFriction() * b->getFriction());
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    // The flag keeps a body from being listed twice. Simulate clears it when it drops a body that
    // is no longer dynamic, after which the body can be added again.
    if (!std::exchange(body.body_->isListed, true)) bodies_.push_back(body);
}

// The order matters: the track refers to the body and the body to its shape, so each goes before
// what it points to. Parts and velocities stay with the owner, and a second call finds nothing to
// do.
void Dynamics::TakeOutOfSolver(RigidBody& owner) {
    Body& body = *owner.body_;
    if (body.track) world_.removeConstraint(body.track.get());
    if (body.solverBody) world_.removeRigidBody(body.solverBody.get());
    body.track.reset();
    body.solverBody.reset();
    body.combinedShape.reset();
}

void Dynamics::NoteMoved(Proxy& proxy) {
    // However often a proxy moves between two steps, it is queued once, and its pose is read when
    // the queue is worked off.
    if (!std::exchange(proxy.awaitsDynamics, true)) moved_.push_back(proxy);
}

void Dynamics::Detach(Proxy& proxy) {
    if (!proxy.obstacle && !proxy.partOf) return;
    if (proxy.obstacle) world_.removeCollisionObject(proxy.obstacle.get());
    if (proxy.partOf) {
        TakeOutOfSolver(*proxy.partOf);
        std::erase(proxy.partOf->body_->parts, &proxy);
        // Has to come before partOf is cleared, since that is how the body is found.
        WakeBodyOf(proxy);
    }
    proxy.obstacle.reset();
    proxy.partOf = nullptr;
    WakeBodiesNear(proxy.bounds);
}

void Dynamics::Attach(Proxy& proxy) {
    if (proxy.partOf) {
        // A moving body carries its parts along, so their poses in its frame stay the same. Only a
        // part that shifted within the body forces a rebuild.
        const btTransform poseInBody = PoseOf(proxy.partOf->object()).inverseTimes(proxy.posed.pose);
        if (!IsNear(poseInBody, proxy.poseInBody)) TakeOutOfSolver(*proxy.partOf);
    } else if (proxy.obstacle) {
        // The broadphase still holds the old bounds, which must be read before the update below
        // overwrites them. Bodies are woken at both places: those that lean on the obstacle where
        // it was, and those it arrives at.
        const btBroadphaseProxy& before = *proxy.obstacle->getBroadphaseHandle();
        WakeBodiesNear(btDbvtVolume::FromMM(before.m_aabbMin, before.m_aabbMax));
        WakeBodiesNear(proxy.bounds);
        proxy.obstacle->setWorldTransform(proxy.posed.pose);
        world_.updateSingleAabb(proxy.obstacle.get());
    } else if (proxy.body && IsDynamic(*proxy.body) && !proxy.geometry.mesh && !proxy.isUpright) {
        // Meshes, upright shapes and colliders without a dynamic body do not get here and become
        // obstacles below.
        proxy.partOf = proxy.body;
        TakeOutOfSolver(*proxy.partOf);
        proxy.partOf->body_->parts.push_back(&proxy);
    } else {
        proxy.obstacle = std::make_unique<btCollisionObject>();
        proxy.obstacle->setCollisionShape(&MakeSolverShape(proxy));
        proxy.obstacle->setWorldTransform(proxy.posed.pose);
        // Asleep, an obstacle is tested only against bodies that are awake.
        proxy.obstacle->setActivationState(ISLAND_SLEEPING);
        SetSurface(*proxy.obstacle, proxy.collider);
        world_.addCollisionObject(proxy.obstacle.get());
        WakeBodiesNear(proxy.bounds);
    }
}

void Dynamics::WakeBodiesNear(btDbvtVolume bounds) {
    if (world_.getNonStaticRigidBodies().size() == 0) return;
    // Widened by the margin on all sides, so that a neighbour with a small gap in between is woken
    // too.
    bounds.Expand({kWakeMargin, kWakeMargin, kWakeMargin});
    PhysicsWorld::Get().index.SearchBox(true, false, bounds, WakeBodyOf);
}

void Dynamics::PutIntoSolver(RigidBody& owner) {
    Body& body = *owner.body_;
    const btTransform pose = PoseOf(owner.object());
    body.massFrame.setIdentity();
    for (Proxy* part : body.parts) {
        part->poseInBody = pose.inverseTimes(part->posed.pose);
        // The centre of mass is the plain average of the parts' origins, whatever their sizes:
        // parts at x = 0 and x = 2 put it at x = 1.
        body.massFrame.getOrigin() += part->poseInBody.getOrigin() / double(body.parts.size());
    }

    btCollisionShape* shape = nullptr;
    if (body.parts.size() == 1) {
        // A lone part lends its whole pose, rotation included, so its shape can be used directly
        // without a compound around it.
        body.massFrame = body.parts[0]->poseInBody;
        shape = &MakeSolverShape(*body.parts[0]);
    } else if (body.parts.empty()) {
        // Without parts the sphere only provides an inertia; the empty collision mask below lets
        // the body pass through everything.
        body.combinedShape = std::make_unique<btSphereShape>(0.5);
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (Proxy* part : body.parts)
            compound->addChildShape(body.massFrame.inverseTimes(part->poseInBody), &MakeSolverShape(*part));
        body.combinedShape = std::move(compound);
    }

    // The mass of 1 is provisional, but it must not be 0, or Bullet would take the body for a
    // static one. Prepare sets the real mass before the step.
    body.solverBody = std::make_unique<btRigidBody>(1, nullptr, shape ? shape : body.combinedShape.get());
    body.solverBody->setCenterOfMassTransform(pose * body.massFrame);
    body.knownPoseVersion = owner.object().poseVersion();
    // A body has a single surface for the solver, so the first part's friction and bounciness
    // count for all of its parts.
    if (!body.parts.empty()) SetSurface(*body.solverBody, body.parts[0]->collider);
    world_.addRigidBody(body.solverBody.get(), btBroadphaseProxy::DefaultFilter,
                        body.parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

// Confines a body with an anchored SlidingJoint to a line. The limits are set anew at each call,
// so they follow an anchor that moves along the axis.
void Dynamics::FitTrack(RigidBody& owner) {
    const Ref<SlidingJoint> joint = owner.Get<SlidingJoint>();
    if (!joint || !joint->anchor) return;

    Body& body = *owner.body_;
    const btVector3 axis = ToBullet(Normalized(joint->anchor->DirectionToWorld(joint->axis)));
    if (!body.track) {
        const btTransform& pose = body.solverBody->getWorldTransform();
        // A slider runs along the x axis of its frame, so the frame is turned until x points along
        // the joint's axis.
        const btTransform track(shortestArcQuat({1, 0, 0}, axis), pose.getOrigin());
        body.track = std::make_unique<btSliderConstraint>(*body.solverBody, pose.inverseTimes(track), true);
        world_.addConstraint(body.track.get());
    }
    // The solver measures travel from where the body's centre of mass was when the track was laid.
    const btVector3 laidAt = body.track->getFrameOffsetA().getOrigin();
    const btVector3 massOffset = body.solverBody->getWorldTransform().getOrigin() - ToBullet(owner.position());
    // With the axis along x, the anchor at 5, the track laid at 3, no mass offset and a limit of
    // 1, the middle is 2 and travel runs from 1 to 3, which keeps the body between x = 4 and x =
    // 6.
    const double middle = (ToBullet(joint->anchor->position()) + massOffset - laidAt).dot(axis);
    body.track->setLowerLinLimit(middle - joint->limit);
    body.track->setUpperLinLimit(middle + joint->limit);
}

void Dynamics::Prepare(RigidBody& owner) {
    Body& body = *owner.body_;
    if (!body.solverBody) PutIntoSolver(owner);
    btRigidBody& solved = *body.solverBody;

    // WriteBack records the version after its own change, so a different one means that something
    // else moved the object.
    const bool wasMoved = owner.object().poseVersion() != body.knownPoseVersion;
    if (wasMoved) {
        solved.setCenterOfMassTransform(PoseOf(owner.object()) * body.massFrame);
        body.knownPoseVersion = owner.object().poseVersion();
        owner.Wake();
    }
    // Asleep on both sides: there is nothing to load, and the rest of the work is saved.
    if (owner.isSleeping_ && !solved.isActive()) return;

    btVector3 inertia;
    solved.getCollisionShape()->calculateLocalInertia(owner.mass, inertia);
    solved.setMassProps(owner.mass, inertia);
    solved.updateInertiaTensor();
    solved.setLinearFactor(Freedom(owner.freezePosition));
    solved.setAngularFactor(Freedom(owner.freezeRotation));
    // The speed at which the kinetic energy per unit of mass equals the threshold: 0.005 gives
    // 0.1, and 0.2 for turning.
    const double restingSpeed = std::sqrt(2 * owner.sleepThreshold);
    solved.setSleepingThresholds(restingSpeed, 2 * restingSpeed);
    FitTrack(owner);
    // The owner sleeps but the solver's body does not, as after a rebuild or a call to Sleep, so
    // the solver is made to follow.
    if (owner.isSleeping_) return solved.forceActivationState(ISLAND_SLEEPING);

    // Taken and cleared, so a push acts for one step unless it is given again.
    const Vec3 pushed = std::exchange(owner.acceleration_, kZero);
    // Activating also restarts the countdown to sleep. Doing it at every step would keep a still
    // body awake forever.
    if (wasMoved || pushed != kZero || !solved.isActive()) solved.activate(true);
    const btVector3 acceleration = ToBullet(owner.useGravity ? pushed + Physics::gravity() : pushed);
    // Held at 0 so that a strong drag stops a body instead of turning it round: drag * kStep of
    // 1.5 would otherwise give a factor of -0.5.
    const auto kept = [](float drag) { return std::max(0.0, 1 - drag * kStep); };
    solved.setLinearVelocity((ToBullet(owner.velocity_) + acceleration * kStep) * kept(owner.drag) *
                             solved.getLinearFactor());
    solved.setAngularVelocity(ToBullet(owner.angularVelocity_) * kept(owner.angularDrag) * solved.getAngularFactor());
}

void Dynamics::WriteBack(RigidBody& owner) {
    Body& body = *owner.body_;
    const btRigidBody& solved = *body.solverBody;
    // A body that the solver has put to sleep keeps the pose it was last given.
    if (!solved.isActive()) return owner.Sleep();

    // A contact may have woken the body during the step.
    owner.isSleeping_ = false;
    owner.velocity_ = FromBullet(solved.getLinearVelocity());
    owner.angularVelocity_ = FromBullet(solved.getAngularVelocity());
    // Undoes the mass frame that was multiplied in when the pose was loaded.
    const btTransform pose = solved.getWorldTransform() * body.massFrame.inverse();
    owner.object().SetPose(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Without this the next Prepare would take the new pose for a move by hand and wake the body
    // at every step.
    body.knownPoseVersion = owner.object().poseVersion();
}

void Dynamics::Simulate() {
    // The assignment inside the condition is intended: it clears the flag of the bodies that are
    // dropped.
    std::erase_if(bodies_,
                  [](const Ref<RigidBody>& body) { return !body || !(body->body_->isListed = IsDynamic(*body)); });
    // Comes before the bodies are prepared, because Attach may take one out of the solver and
    // Prepare has to rebuild it.
    for (const ProxyHandle& proxy : moved_) {
        if (!proxy.exists()) continue;
        // Cleared even if the proxy is switched off, or it could not be queued again later.
        proxy->awaitsDynamics = false;
        if (proxy->isOn && proxy->blocksBodies) Attach(*proxy);
    }
    moved_.clear();

    bool isAnyAwake = false;
    for (const Ref<RigidBody>& body : bodies_) {
        Prepare(*body);
        isAnyAwake |= !body->isSleeping_;
    }
    // When all bodies sleep, pairs_ stays as it is and Report keeps silent, so resting contacts do
    // not end.
    hasSimulated_ = isAnyAwake;
    if (!isAnyAwake) return;

    // With 0 substeps Bullet advances by exactly the time given, without interpolating.
    world_.stepSimulation(kStep, 0);
    for (const Ref<RigidBody>& body : bodies_) WriteBack(*body);
    CollectPairs();
}

void Dynamics::CollectPairs() {
    previousPairs_.swap(pairs_);
    pairs_.clear();
    for (int m = 0; m < dispatcher_->getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(m);
        if (manifold.getNumContacts() == 0) continue;

        const btCollisionObject& objectA = *manifold.getBody0();
        const btCollisionObject& objectB = *manifold.getBody1();
        // The pair is named after the parts in the manifold's first contact, even if further
        // points belong to other parts.
        Proxy& a = ProxyOf(objectA, manifold.getContactPoint(0).m_index0);
        Proxy& b = ProxyOf(objectB, manifold.getContactPoint(0).m_index1);
        // At least one side is part of a body, since two obstacles are not tested against each
        // other.
        const double mass = (a.partOf ? a : b).partOf->mass;
        // The smaller serial comes first, so the key is the same whichever order Bullet uses: 7
        // and 3 give (3, 7).
        Pair pair{.key = std::minmax(a.serial, b.serial),
                  .first = a,
                  .second = b,
                  .isAwake = objectA.isActive() || objectB.isActive()};
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Being pushed out of something counts too, or a body moved by hand would never feel a wall.
            const double depth = std::max(0.0, -point.getDistance() - kRestingDepth);
            // The impulse that would undo the overlap in one step, shared among the points. For a
            // mass of 2, a distance of -0.012 and 4 points, the depth is 0.01 and each share is
            // 0.005 / kStep.
            const double pushOut = mass * depth / kStep / manifold.getNumContacts();
            pair.points[pair.pointCount++] = {FromBullet(point.getPositionWorldOnB()),
                                              FromBullet(point.m_normalWorldOnB)};
            // The normal points from B towards A, so the sum is the push that `first` feels.
            pair.impulse += FromBullet(point.m_normalWorldOnB * std::max(point.getAppliedImpulse(), pushOut));
        }
        pairs_.push_back(pair);
    }
    // Report searches by key with a binary search, which needs this order.
    std::ranges::sort(pairs_, {}, &Pair::key);
}

void Dynamics::Report(bool isCatchingUp) {
    if (!hasSimulated_) return;
    const auto findIn = [](const std::vector<Pair>& pairs, const Pair& pair) {
        const auto found = std::ranges::lower_bound(pairs, pair.key, {}, &Pair::key);
        // A pair counts as found only while both of its proxies exist.
        return found != pairs.end() && found->key == pair.key && found->first && found->second;
    };
    std::vector<Pair> held;
    for (const Pair& pair : previousPairs_) {
        if (findIn(pairs_, pair)) continue;
        if (isCatchingUp && pair.first && pair.second) {
            // Carries no points or impulse: it only has to be found by its key in the next
            // comparison.
            held.push_back({.key = pair.key, .first = pair.first, .second = pair.second});
        } else {
            Report({.first = pair.first, .second = pair.second}, "OnContactEnd", &Component::OnContactEnd);
        }
    }
    for (const Pair& pair : pairs_) {
        if (!findIn(previousPairs_, pair)) {
            Report(pair, "OnContact", &Component::OnContact);
        } else if (pair.isAwake && (MayHearContactStays(pair.first) || MayHearContactStays(pair.second))) {
            Report(pair, "OnContactStay", &Component::OnContactStay);
        }
    }
    if (held.empty()) return;

    // Added after the loop above, so that held pairs are not reported as going on. The next
    // CollectPairs turns them into previous pairs: a contact that returns does not begin again,
    // and one still missing can end.
    std::ranges::move(held, std::back_inserter(pairs_));
    std::ranges::sort(pairs_, {}, &Pair::key);
}

// Takes the pair by value, because the normals are flipped in place for the second side.
void Dynamics::Report(Pair pair, const char* callName, void (Component::*call)(const Contact&)) {
    if (!pair.first || !pair.second) return;
    const std::span points(pair.points.data(), pair.pointCount);
    const Contact forFirst{pair.second->collider, points, pair.impulse};
    pair.first->Report([&](SceneObject& object) { object.Notify(callName, call, forFirst); });

    // Both contacts view the same points, so this must wait until the first side has been told.
    for (ContactPoint& point : points) point.normal = -point.normal;
    const Contact forSecond{pair.first->collider, points, -pair.impulse};
    // Asked again, since a listener on the first side may have destroyed the second.
    if (pair.second) pair.second->Report([&](SceneObject& object) { object.Notify(callName, call, forSecond); });
}

}  // namespace kova::physics
