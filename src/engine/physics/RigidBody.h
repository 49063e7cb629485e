#pragma once

#include "engine/scene/Component.h"

namespace kova {

namespace physics {
class Dynamics;
struct Body;
}  // namespace physics

enum class ForceMode {
    Force,           ///< Acts through the next physics step.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< An impulse that ignores mass.
    Acceleration,    ///< A force that ignores mass.
};

/// World axes. In content: a word of their letters, such as `xz`.
struct Axes {
    static void Describe(TypeBuilder<Axes>& type);

    bool x = false, y = false, z = false;
};

/// Makes one moving thing of the colliders on its object and below. To move or turn it by hand, write its object's
/// pose: a dynamic body keeps its velocity, and is pushed out of whatever it was moved into.
class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    // Changes to these reach a sleeping body when it wakes.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Axes freezePosition;
    Axes freezeRotation;
    float sleepThreshold = 0.005f;  ///< The kinetic energy, for each unit of mass, below which it falls asleep.

    /// A kinematic body moves only with its object, and ignores forces and velocities.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    /// False takes its colliders out of contacts, triggers and queries.
    bool detectsCollisions() const { return detectsCollisions_; }
    void SetDetectsCollisions(bool detects);

    Vec3 velocity() const { return velocity_; }  ///< Deactivation clears both velocities.
    void SetVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return angularVelocity_; }  ///< Radians a second.
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `origin` and sets it tumbling. The force fades to nothing at `radius`, or not at all for a
    /// radius of 0; `lift` aims it as if the origin lay that much lower.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    bool isSleeping() const { return isSleeping_; }
    void Sleep();
    void Wake() { isSleeping_ = false; }

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class physics::Dynamics;

    void ReshapeColliders();

    bool isKinematic_ = false;
    bool detectsCollisions_ = true;
    bool isSleeping_ = false;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 acceleration_;
    std::unique_ptr<physics::Body> body_;
};

/// Keeps the rigid body on its object on a straight track, without turning.
class SlidingJoint : public Component {
public:
    static void Describe(TypeBuilder<SlidingJoint>& type);

    Ref<SceneObject> anchor;  ///< Level with the middle of the track.
    Vec3 axis = kRight;       ///< In the anchor's frame.
    float limit = 1;          ///< How far the body may slide to either side of the middle.
};

}  // namespace kova
