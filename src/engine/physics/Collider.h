#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Collider;
class Mesh;
class RigidBody;

namespace physics {
class ColliderIndex;
struct Geometry;
struct Proxy;
}  // namespace physics

/// What a ray or a swept sphere ran into.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< For a sphere, how far its centre travelled.
};

/// A volume that follows its object's pose and scale. A solid one blocks; a trigger only reports who is inside.
/// Reports go to its own object and to the object of its body. Switching it off reports no exit.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// For fast triggers: test the whole way since the last step, nearest hits first, and hear before the other side.
    bool swept = false;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    float friction() const { return friction_; }
    float bounciness() const { return bounciness_; }

    Ref<RigidBody> body() const;  ///< The nearest one on its object or above.
    Bounds bounds() const;        ///< In the world; empty while it is switched off.

    /// Casts against this collider alone.
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance = kInfinity) const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTornDown() override;

protected:
    /// `scale` is the object's, in the world.
    virtual void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const = 0;
    /// False keeps dynamic bodies from meeting it.
    virtual bool blocksBodies() const { return !isTrigger_; }
    /// True for colliders made to move, which the index files among the things that move from the start.
    virtual bool keepsMoving() const { return false; }
    void Reshape();

    void OnPoseChanged() override;
    void OnAncestryChanged() override { Reshape(); }
    void OnLayerChanged() override { Reshape(); }

    physics::Proxy& proxy();

private:
    friend class Physics;
    friend class RigidBody;
    friend class physics::ColliderIndex;

    std::unique_ptr<physics::Proxy> proxy_;
    bool isTrigger_ = false;
    Vec3 center_;
    float friction_ = 0.6f;
    float bounciness_ = 0;  ///< Of two colliders the bouncier one decides.
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 size() const { return size_; }
    void SetSize(Vec3 size);

private:
    void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const override;

    Vec3 size_{1};
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const override;

    float radius_ = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    CapsuleAxis axis = CapsuleAxis::Y;

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }  ///< From tip to tip.
    void SetHeight(float height);

private:
    void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 1;
};

/// The surface of a mesh, for scenery that boxes cannot describe. It has no inside, so it suits neither a trigger nor
/// a dynamic body.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    Asset<Mesh> mesh;

private:
    void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const override;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Faces the receiver.
};

/// A dynamic body touching a solid collider, as one of the two sides hears of it. Good only during the call.
struct Contact {
    Ref<Collider> collider;                ///< The other side.
    std::span<const ContactPoint> points;  ///< None when the contact ends.
    Vec3 impulse;                          ///< What the receiver took in this step.
};

}  // namespace kova
