#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/WeaponEffects.h"
#include "game/gadgets/gadgets/PlayerGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

class Entity;

/// A boomerang that paralyses what it hits. One instance serves every throw, so its template needs `autoMove` on and
/// `autoDestroy` and `destroyOnHit` off.
class FlyingShield : public Projectile {
public:
    static void Describe(TypeBuilder<FlyingShield>& type);

    Ref<SceneObject> firingPoint;  ///< The hand; the gadget sets it.
    float flyingSpeed = 10;
    float retractSpeed = 5;  ///< For each unit of distance left, so it slows as it arrives.
    float flyingDuration = 0.5f;
    float retractFinishedDistance = 0.5f;
    LayerMask obstaclesLayers = LayerMask::All();
    Ref<SceneObject> targetHitEffectTemplate;
    Ref<SceneObject> activationEffectTemplate;
    Ref<SceneObject> retractedEffectTemplate;
    float stunDuration = 0.5f;

    bool isActivated() const { return isActivated_; }
    Ref<SceneObject> aimTarget() const { return aimTarget_; }
    void SetAimTarget(Ref<SceneObject> target) { aimTarget_ = target; }  ///< For the next throw only.

    void Activate();
    void Deactivate();
    void BeginRetracking() { isRetracking_ = true; }

    void TriggerEnter(Collider& otherCollider, bool ignoreTriggerCollider) override;
    void Tick() override;

protected:
    void OnHitTarget(Entity& otherEntity) override;

private:
    void UpdateFlying();
    void UpdateRetracking();
    void OnRetractFinished();
    bool IsOwnerBarrier(const SceneObject& hitObject) const;

    bool isActivated_ = false;
    bool isRetracking_ = false;
    float elapsedFiringTime_ = 0;
    Ref<SceneObject> originalParent_;
    Ref<SceneObject> aimTarget_;
    Vec3 flyingDirection_;
};

struct FlyingShieldGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<FlyingShieldGadgetLevelStats>& type);

    Ref<FlyingShield> flyingShieldTemplate;
    float energyCost = 5;
};

/// Throws Dunmo's shield, whenever it is back in his hand.
class FlyingShieldGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<FlyingShieldGadget>& type);

    Ref<SceneObject> firingPoint;
    std::vector<FlyingShieldGadgetLevelStats> statsList;
    Ref<SceneObject> shootEffectTemplate;
    Vec3 shootEffectOffset;
    Ref<SceneObject> swingEffectTemplate;
    Vec3 swingEffectOffset;

    Ref<FlyingShield> flyingShield() const { return flyingShield_; }

    void Initialize(Ref<SceneObject> player) override;
    void OnActionButtonDown() override;
    void Cancel() override;

    void OnActivated() override { createdSwingEffect_.ClearLeftover(*this); }
    void OnTornDown() override;

private:
    void DestroyShield();

    Ref<FlyingShield> flyingShield_;
    SwingEffect createdSwingEffect_;
};

}  // namespace kova
