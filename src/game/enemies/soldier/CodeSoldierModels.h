/*
 * Gives each kind of soldier a model type that holds references to its parts. The baton and shield
 * weapons cast the bound model to the type they expect, and pass over a model of another kind.
 */
#pragma once

#include "game/entities/EntityModel.h"

namespace kova {

class AimLine;
class Barrier;
class DamageTrigger;
class EntityHitboxBinder;

// Each kind of soldier's model names the parts that its weapon and its animator need.

class CodeSoldierModel_Baton : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeSoldierModel_Baton>& type);

    Ref<EntityHitboxBinder> hitboxBinder;
};

class CodeSoldierModel_Blaster : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeSoldierModel_Blaster>& type);

    Ref<AimLine> aimLine;
};

class CodeSoldierModel_MachineGun : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeSoldierModel_MachineGun>& type);

    Ref<SceneObject> machineGunAimBone;
    Ref<SceneObject> machineGunFiringPoint;
    Ref<AimLine> aimLine;
};

class CodeSoldierModel_Shield : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeSoldierModel_Shield>& type);

    // Initialize sets up the barrier and the damage trigger, so both must be assigned before it
    // runs. The three scene objects are copied into the shield weapon when the model is bound.
    Ref<Barrier> shieldBarrier;
    Ref<SceneObject> shieldCrashEffectGroup;
    Ref<DamageTrigger> shieldCrashDamageTrigger;
    Ref<SceneObject> shieldCrashStandbyEffect;
    Ref<SceneObject> shieldCrashAimIndicator;

    void Initialize(Entity& ownerEntity) override;
};

}  // namespace kova
