#pragma once

#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/PlayerTargetDetector.h"

namespace kova {

class CollisionMessageRelay;

class IDisguisable {
public:
    virtual bool isDisguisable() const = 0;
    virtual void SetIsDisguisable(bool isDisguisable) = 0;

protected:
    ~IDisguisable() = default;
};

/// Something whose look the camouflage suit can take.
class DisguisableObject : public Component, public IDisguisable {
public:
    static void Describe(TypeBuilder<DisguisableObject>& type);

    int id = 0;  ///< Its entry in the suit's data set.

    bool isDisguisable() const override { return isDisguisable_; }
    void SetIsDisguisable(bool isDisguisable) override { isDisguisable_ = isDisguisable; }

private:
    bool isDisguisable_ = true;
};

class DisguisableTargetDetector : public PlayerTargetDetector {
public:
    bool IsValidTarget(const SceneObject& target) const override;
};

struct DisguisableEntityInfo {
    static void Describe(TypeBuilder<DisguisableEntityInfo>& type);

    int id = 0;
    Ref<PlayerEntity> entityTemplate;
};

/// Which body belongs to which kind of disguisable thing.
class DisguisableEntityDataSet : public Resource {
public:
    static void Describe(TypeBuilder<DisguisableEntityDataSet>& type);

    std::vector<DisguisableEntityInfo> entityInfoList;

    const DisguisableEntityInfo* GetEntityInfo(int id) const;
};

/// Marks a body as a disguise, and keeps the hidden character with it for the change back.
class DisguiseIdentity : public Component {
public:
    static void Describe(TypeBuilder<DisguiseIdentity>& type);

    /// The side an entity seems to be on.
    static EntityTag ApparentTagOf(const Entity& entity);

    EntityTag fakeEntityTag = EntityTag::Untagged;
    Ref<PlayerEntity> originalPlayerEntity;
    Ref<SceneObject> revertEffectTemplate;
    bool isExposed = false;

    void RevertToOriginalEntity();

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    Ref<PlayerEntity> ownerEntity_;
};

/// A disguise's body. It turns back into the character when it is hurt or respawns.
class DisguisedPlayerEntity : public PlayerEntity {
public:
    static void Describe(TypeBuilder<DisguisedPlayerEntity>& type);

    bool revertToOriginalEntityOnHurt = true;

    bool IsDisguised() const { return disguiseIdentity_ && !disguiseIdentity_->isExposed; }

    using PlayerEntity::Hurt;
    void Hurt(Ref<Entity> attacker, Vec3 hitPosition, bool shouldCancelAction, float duration) override;

protected:
    void OnFirstFrame() override;
    void OnReadyToActivateWhenRespawning(int respawnDamage, bool resetStats) override;

private:
    Ref<DisguiseIdentity> disguiseIdentity_;
};

/// A scanner that strips the disguise off whoever walks into it.
class DisguiseIdentityExposureTrigger : public Component {
public:
    static void Describe(TypeBuilder<DisguiseIdentityExposureTrigger>& type);

    ReactionList<> onDetected;
    Ref<CollisionMessageRelay> detector;

protected:
    void OnFirstFrame() override;

private:
    void OnDetectorEntered(CollisionMessageRelay& relay, Collider& other);
};

}  // namespace kova
