#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/entities/EntityModel.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"

namespace kova {

class Entity;
class EntityHitboxBinder;
class HitBox;
class PlayerCharacterController;

/// The base of close-combat weapons. The blows are hit boxes on the model, switched by its clips; the weapon adds the
/// freeze on a hit, the turn towards the target and the lunge at it.
class CombatWeapon : public PlayerWeapon {
public:
    static void Describe(TypeBuilder<CombatWeapon>& type);

    static constexpr float HitPauseTimeScale = 0.001f;

    Ref<PlayerCharacterController> playerCharacterController;
    float targetLockOnRotationSpeed = 20;
    Ref<EntityHitboxBinder> hitboxBinder;
    bool applyHitPauseWhenControllableOnly = true;
    float minSpacingToPursuingTarget = 0.3f;  ///< The gap a lunge leaves between the two bodies.
    float pursueTargetDuration = 0.2f;
    Ease pursueTargetEaseType = Ease::OutQuad;

    /// Stays set after the lunge has arrived, until the next `CancelPursueTarget`.
    bool isPursuingTarget() const { return isPursuingTarget_; }

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void Cancel() override;
    virtual void SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder);

    virtual void StartAttack() = 0;
    virtual void ContinueNextHit() = 0;
    virtual void CancelNextHit() = 0;

    /// Turns the owner the fraction `t` of the way towards the target, on the ground plane.
    void LockOnTarget(Ref<SceneObject> target, float t);
    void StartPursueTarget(Ref<SceneObject> target);
    void CancelPursueTarget();

    void OnDeactivated() override;

protected:
    /// A press of the attack button in a combo. Out of one, a first blow starts, on the ground only, and the owner
    /// snaps round to the nearest target; during one, the next blow is asked for when `nextHitAllowed`. Either way the
    /// owner then turns towards the nearest target at the lock-on speed.
    void PressComboButton(bool attacking, bool nextHitAllowed);

    /// Has `onModelSet` take the hit boxes of each model `binder` sets, starting with the one it has already set.
    template <class Weapon>
    void FollowModelBinder(const Ref<EntityModelBinder>& binder, void (Weapon::*onModelSet)(EntityModel&)) {
        if (!binder) return;

        const auto weapon = static_cast<Weapon*>(this);
        binder->EntityModelSetEvent.Subscribe(weapon, onModelSet);
        if (const auto model = binder->selectedEntityModel()) (weapon->*onModelSet)(*model);
    }

    virtual void OnPursueTargetStarted() {}
    virtual void OnPursueTargetEnded() {}  ///< On arrival, and once more when the pursuit is cancelled.
    virtual void OnPreHitBoxHitTarget(HitBox& /*hitbox*/, Entity& /*target*/) {}
    virtual void OnPostHitBoxHitTarget(HitBox& hitbox, Entity& target);

    /// Gives the bound hit boxes an upgrade level's strength and effects. Always scales the authored values, so
    /// binding a model twice changes nothing.
    void UpgradeHitBoxes(float damageMultiplier, float ailmentDurationMultiplier, Ref<SceneObject> hitEffectTemplate,
                         Ref<SceneObject> blockEffectTemplate);

private:
    struct AuthoredStrength {
        float damage;
        float statusAilmentDuration;
    };

    Routine HitPause(float duration, float delay);

    Tween targetPursueSequence_;
    Ref<SceneObject> currentPursueTarget_;
    bool isPursuingTarget_ = false;
    std::unordered_map<Ref<HitBox>, AuthoredStrength> authoredStrengths_;
};

}  // namespace kova
