/*
 * Setters and scene callbacks only mark the physics proxy as stale, and the index does the work
 * later, when it refreshes. It then calls `BuildGeometry` if the shape or scale changed, and
 * places the result in the world. Queries ask for a fresh index before they read the proxy, which
 * would otherwise show an earlier pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"

namespace kova {

using physics::PhysicsWorld;

KOVA_ENUM(CapsuleAxis, X, Y, Z);

KOVA_TYPE(Collider, Component) {
    KOVA_FIELDS(swept, friction_, bounciness_);
    KOVA_PROPERTY(isTrigger_, SetIsTrigger);
    KOVA_PROPERTY(center_, SetCenter);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    // The geometry is built around the origin and the index adds the centre when it places it, so
    // no new shape is needed.
    center_ = center;
    OnPoseChanged();
}

Ref<RigidBody> Collider::body() const { return GetInParents<RigidBody>(Inactive::Include); }

Bounds Collider::bounds() const {
    PhysicsWorld::FreshIndex();
    // Read only after the refresh, which can itself switch the proxy on or off.
    if (!proxy_ || !proxy_->isOn) return {position(), kZero};
    return Bounds::Between(physics::FromBullet(proxy_->bounds.Mins()), physics::FromBullet(proxy_->bounds.Maxs()));
}

std::optional<RayHit> Collider::CastRay(Vec3 origin, Vec3 direction, float distance) const {
    PhysicsWorld::FreshIndex();
    const auto sweep = physics::Sweep::Along(direction, distance);
    if (!sweep || !proxy_ || !proxy_->isOn) return std::nullopt;
    const auto touch = physics::CastRay(physics::ToBullet(origin), sweep->direction, sweep->length, proxy_->posed);
    return touch ? std::optional(proxy_->HitFrom(*touch)) : std::nullopt;
}

physics::Proxy& Collider::proxy() {
    if (!proxy_) {
        proxy_ = std::make_unique<physics::Proxy>(*this);
        PhysicsWorld::Get().index.Register(*proxy_);
    }
    return *proxy_;
}

void Collider::OnActivated() {
    WatchPose();
    // `proxy()` creates the record if there is none, and has to come before `Reshape()`, which
    // marks nothing without one.
    proxy().sweepStart = physics::ToBullet(object().PointToWorld(center_));
    Reshape();
}

// The proxy stays registered for the next activation; `OnTornDown` takes it out for good.
void Collider::OnDeactivated() { PhysicsWorld::Get().index.SwitchOff(proxy()); }

void Collider::OnTornDown() {
    if (proxy_) PhysicsWorld::Get().index.Remove(*proxy_);
}

void Collider::OnPoseChanged() {
    // Changes made while it is not live need no mark, as `OnActivated` reshapes anyway.
    if (proxy_ && isLive()) PhysicsWorld::Get().index.MarkStale(*proxy_);
}

void Collider::Reshape() {
    if (proxy_) proxy_->needsShape = true;
    OnPoseChanged();
}

KOVA_TYPE(BoxCollider, Collider) { KOVA_PROPERTY(size_, SetSize); }

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshape();
}

void BoxCollider::BuildGeometry(physics::Geometry& geometry, Vec3 scale) const {
    // A mirroring scale would make a half size negative: 2 scaled by -3 gives 3.
    geometry.shape = {.kind = physics::Shape::Kind::Box, .halfSize = physics::ToBullet(glm::abs(size_ * scale) / 2.f)};
}

KOVA_TYPE(SphereCollider, Collider) { KOVA_PROPERTY(radius_, SetRadius); }

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void SphereCollider::BuildGeometry(physics::Geometry& geometry, Vec3 scale) const {
    // With a height of 0 the capsule's core has no length, which leaves a sphere.
    geometry.MakeCapsule(radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), 0);
}

KOVA_TYPE(CapsuleCollider, Collider) {
    KOVA_FIELDS(axis);
    KOVA_PROPERTY(radius_, SetRadius);
    KOVA_PROPERTY(height_, SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Reshape();
}

void CapsuleCollider::BuildGeometry(physics::Geometry& geometry, Vec3 scale) const {
    const int along = int(axis);
    const Vec3 size = glm::abs(scale);
    // Along X, radius 0.5 and height 1 under scale (2, 1, 1) give radius 0.5 and height 2.
    geometry.MakeCapsule(radius_ * std::max(size[(along + 1) % 3], size[(along + 2) % 3]), height_ * size[along]);
    // `MakeCapsule` builds along Y, so the other axes take a quarter turn.
    if (axis != CapsuleAxis::Y) geometry.turn = AngleAxis(90, axis == CapsuleAxis::X ? kForward : kRight);
}

KOVA_TYPE(MeshCollider, Collider) { KOVA_FIELDS(mesh); }

void MeshCollider::BuildGeometry(physics::Geometry& geometry, Vec3 scale) const {
    geometry.shape.kind = physics::Shape::Kind::Mesh;
    // The shape's mesh stays null, and the index switches such a collider off.
    if (!mesh || mesh->geometry().indices.size() < 3) return;

    const Geometry& source = mesh->geometry();
    const auto corner = [&](std::size_t i) {
        return physics::ToBullet(source.vertices.at(source.indices[i]).position * scale);
    };
    geometry.triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices are dropped: 7 make two triangles.
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        geometry.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // Bullet keeps a pointer to the triangles, so `geometry` must own both.
    geometry.mesh = std::make_unique<btBvhTriangleMeshShape>(geometry.triangles.get(), true);
    geometry.shape.mesh = geometry.mesh.get();
}

}  // namespace kova
