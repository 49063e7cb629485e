/*
 * Keeps a body's velocities, pending acceleration and sleep flag, and tells the physics world when
 * the body or its colliders change. Setters and forces only write those fields and wake the body;
 * nothing here moves the object, and `Dynamics`, as a friend, can reach the fields. Activation and
 * a kinematic switch on a live body share one path that enters the body into the solver afresh.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace kova {

using physics::PhysicsWorld;

KOVA_TYPE(Axes) {
    KOVA_FIELDS(x, y, z);
    type.Shorthand([](const Value& word) {
        if (word.isMap()) return word;

        Value axes = Value::Map();
        for (const char letter : word.AsString()) {
            if (letter < 'x' || letter > 'z') word.Fail("Axes are written as their letters, such as 'xz'.");
            axes.Set(std::string(1, letter), true);
        }
        return axes;
    });
}

KOVA_TYPE(RigidBody, Component) {
    KOVA_FIELDS(mass, drag, angularDrag, useGravity, freezePosition, freezeRotation, sleepThreshold);
    KOVA_PROPERTY(isKinematic_, SetIsKinematic);
    KOVA_PROPERTY(detectsCollisions_, SetDetectsCollisions);
    KOVA_METHODS(Wake, Sleep, SetVelocity);
}

KOVA_TYPE(SlidingJoint, Component) { KOVA_FIELDS(anchor, axis, limit); }

RigidBody::RigidBody() : body_(std::make_unique<physics::Body>()) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetIsKinematic(bool isKinematic) {
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    // On a live body the activation below wakes it again, so a switch leaves it at rest but awake.
    Sleep();
    if (isLive()) OnActivated();
}

void RigidBody::SetDetectsCollisions(bool detects) {
    if (std::exchange(detectsCollisions_, detects) != detects && isLive()) ReshapeColliders();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (isKinematic_) return;
    velocity_ = velocity;
    if (velocity != kZero) Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (isKinematic_) return;
    angularVelocity_ = velocity;
    if (velocity != kZero) Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic_ || force == kZero) return;
    const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
    // With a mass of 2, a force of 10 adds 5 to the velocity as an impulse, or 5 to the
    // acceleration as a force; the modes that ignore mass add 10.
    const bool actsAtOnce = mode == ForceMode::VelocityChange || mode == ForceMode::Impulse;
    (actsAtOnce ? velocity_ : acceleration_) += ignoresMass ? force : force / mass;
    Wake();
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Ref<Collider> collider = GetInChildren<Collider>();
    const Vec3 middle = collider ? collider->object().PointToWorld(collider->center()) : position();
    const float share = radius > 0 ? Clamp01(1 - Distance(middle, origin) / radius) : 1;
    const Vec3 away = Normalized(middle - origin + kUp * lift);

    // Counts the acceleration too, so that the spin below sees the push whichever of the two
    // `mode` feeds.
    const auto comingVelocity = [this] { return velocity_ + acceleration_ * Time::kPhysicsStep; };
    const Vec3 before = comingVelocity();
    AddForce((away == kZero ? kUp : away) * force * share, mode);
    // A gain of 3 along X gives a spin of -3 about Z, a roll in the direction of travel; a
    // straight lift gives none.
    angularVelocity_ += Cross(kUp, comingVelocity() - before);
}

void RigidBody::Sleep() {
    isSleeping_ = true;
    velocity_ = angularVelocity_ = acceleration_ = kZero;
}

void RigidBody::OnActivated() {
    Wake();
    // `SetIsKinematic` gets here with the body already added, so it is taken out first.
    PhysicsWorld::Get().dynamics.TakeOutOfSolver(*this);
    PhysicsWorld::Get().dynamics.Add(*this);
    ReshapeColliders();
}

void RigidBody::OnDeactivated() {
    Sleep();
    PhysicsWorld::Get().dynamics.TakeOutOfSolver(*this);
    ReshapeColliders();
}

void RigidBody::ReshapeColliders() {
    // Takes itself as an argument to recurse. It does not stop at a child with a body of its own,
    // so that body's colliders are reshaped too.
    const auto reshapeUnder = [](auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Reshape();
        }
        for (const Ref<SceneObject>& child : object.children()) self(self, *child);
    };
    reshapeUnder(reshapeUnder, object());
}

}  // namespace kova
