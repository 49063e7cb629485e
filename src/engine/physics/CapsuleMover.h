#pragma once

#include "engine/physics/Collider.h"

namespace kova {

/// What a `CapsuleMover` ran into.
struct MoverHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
};

/// An upright capsule that is moved by hand and slides along whatever is solid. It has no gravity of its own.
class CapsuleMover : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleMover>& type);

    // On a cache line of its own, so that a move reads two lines of it rather than three.
    static void* operator new(std::size_t size) { return ::operator new(size, kAlignment); }
    static void operator delete(void* mover) noexcept { ::operator delete(mover, kAlignment); }

    static constexpr float kSkin = 0.01f;  ///< The gap it keeps to everything.
    /// From this many live movers on, each move fetches ahead the records of the one that followed it last time.
    /// That pays once a frame's movers, with what they meet, no longer fit in the cache of one core (some 2 KB a
    /// mover), and costs a few per cent below.
    static constexpr int kCrowdToFetchAhead = 2000;

    float stepHeight = 0.15f;
    float slopeLimit = 50;  ///< Anything steeper is a wall.

    /// Moves its object, then calls `OnMoverHit` there for each collider it met. Does nothing while switched off.
    void Move(Vec3 offset);
    bool isGrounded() const { return isGrounded_; }  ///< Something stopped its last move from below.

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }  ///< From tip to tip.
    void SetHeight(float height);
    /// False lets bodies and other movers pass through it; triggers and queries still find it.
    bool detectsCollisions() const { return detectsCollisions_; }
    void SetDetectsCollisions(bool detects);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    static constexpr std::align_val_t kAlignment{64};

    /// Puts its record in the crowd's array right after that of the mover that moved last, unless it lies before it.
    void FollowInOrder();
    void FetchNext(const physics::Proxy& self) const;
    void FetchNextObstacles(const physics::Proxy& self) const;
    void NoteMet(const physics::Proxy& self, std::span<const physics::Proxy* const> obstacles) const;

    void BuildGeometry(physics::Geometry& geometry, Vec3 scale) const override;
    bool blocksBodies() const override { return detectsCollisions_ && !isTrigger(); }
    bool keepsMoving() const override { return true; }

    float radius_ = 0.25f;
    float height_ = 1;
    bool detectsCollisions_ = true;
    bool isGrounded_ = false;
    std::int32_t record_ = -1;  ///< Its place in the crowd's array while it is live.
};

}  // namespace kova
