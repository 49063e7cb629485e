#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/weapons/CombatWeapon.h"

namespace kova {

class Entity;
class EntityHitboxBinder;
class HitBox;
class PlayerAnimatorController_Melee;

struct CombatGloveLevelStats : LevelStats {
    static void Describe(TypeBuilder<CombatGloveLevelStats>& type);

    int maxHitCount = 1;  ///< Hits in a full combo.
    float damageMultiplier = 1;
    Ref<SceneObject> hitEffectTemplate;
    Ref<SceneObject> blockEffectTemplate;
};

/// A melee weapon whose presses chain into a combo, the last hit of which pushes harder.
class ComboWeapon : public CombatWeapon {
public:
    static void Describe(TypeBuilder<ComboWeapon>& type);

    std::vector<CombatGloveLevelStats> statsList;
    float lastHitForceMultiplier = 3;

    void Initialize(Ref<SceneObject> ownerEntityObject) override;
    void SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder) override;
    void OnActionButtonDown() override;
    void OnActionButtonPressed() override {}
    void OnActionButtonUp() override {}

    void StartAttack() override;
    void ContinueNextHit() override;
    void CancelNextHit() override {}

protected:
    virtual int comboLength() const;

    Ref<PlayerAnimatorController_Melee> animatorController_;
};

/// Brom's fists.
class CombatFist : public ComboWeapon {};

/// A combo weapon with an area blast, which a clip event sets off. Neither upgrades nor boosts scale the blast.
class BlastComboWeapon : public ComboWeapon {
public:
    static void Describe(TypeBuilder<BlastComboWeapon>& type);

    Ref<SceneObject> powerSmashBlastEffectTemplate;
    LayerMask explosionTargetLayers = LayerMask::All();
    float explosionRadius = 3;
    int explosionDamage = 3;
    float explosionForce = 500;

protected:
    void UnleashBlast(Vec3 center);
};

/// Dunmo's glove.
class CombatGlove : public BlastComboWeapon {
public:
    void UnleashPowerSmash();

protected:
    void OnPostHitBoxHitTarget(HitBox& hitbox, Entity& target) override;
};

/// Nessa's armour. Its combo is as long at every level.
class CombatArmor : public BlastComboWeapon {
public:
    static void Describe(TypeBuilder<CombatArmor>& type);

    Ref<SceneObject> slamPoint;
    int maxHitCount = 3;

    void OnActionButtonDown() override;
    void UnleashArmorSlam();

protected:
    int comboLength() const override { return maxHitCount; }
};

}  // namespace kova
