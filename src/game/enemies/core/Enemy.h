#pragma once

#include "game/data/Ids.h"
#include "game/entities/Entity.h"
#include "game/entities/EntityInterfaces.h"
#include "game/gadgets/gadgets/IHookable.h"

namespace kova {

/// Something the squad fights. Its death counts as the player's kill, whatever caused it.
class Enemy : public Entity, public IHitable, public ISpawnable, public IHookable {
public:
    static void Describe(TypeBuilder<Enemy>& type);

    EnemyId enemyId = EnemyId::Undefined;

    /// Whether every entry is empty or dead.
    static bool AreAllDestroyed(const std::vector<Ref<Enemy>>& enemies);

    bool canHit() const override { return canHit_; }  ///< Only lock-on and some hazards ask; damage doesn't.
    void SetCanHit(bool canHit) override { canHit_ = canHit; }
    Vec3 spawnPositionOffset() const override { return spawnPositionOffset_; }
    void SetSpawnPositionOffset(Vec3 offset) override { spawnPositionOffset_ = offset; }

    bool isHookable() const override { return isHookable_; }
    void SetIsHookable(bool isHookable) override { isHookable_ = isHookable; }
    HookType hookType() const override { return hookType_; }
    void SetHookType(HookType hookType) override { hookType_ = hookType; }
    Vec3 hookOffset() const override { return hookOffset_; }
    void SetHookOffset(Vec3 hookOffset) override { hookOffset_ = hookOffset; }
    float boundsRadius() const override { return radius; }
    void MoveTo(Vec3 position) override { SetPosition(position); }
    void OnHookStarted() override {}
    void OnHookEnded() override {}

    Vec3 PlanarOffsetTo(Vec3 point) const { return Flat(point - position()); }
    /// On the ground plane, and strictly.
    bool IsNearerThan(float range, Vec3 point) const { return LengthSquared(PlanarOffsetTo(point)) < range * range; }

protected:
    void OnFirstFrame() override;
    void OnKilled(Ref<Entity> attacker) override;

    /// Whether a ray from its own origin reaches `target`'s without meeting anything else.
    bool HasClearViewOf(const SceneObject& target, LayerMask obstacles) const;

private:
    Vec3 spawnPositionOffset_;
    bool canHit_ = true;
    bool isHookable_ = false;
    Vec3 hookOffset_;
    HookType hookType_ = HookType::PullTargetToOwner;
};

}  // namespace kova
