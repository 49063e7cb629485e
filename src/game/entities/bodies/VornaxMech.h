// A walking machine: its legs go where the stick points, while its upper body turns to where the primary button is
// dragged.
#pragma once

#include "game/entities/EntityModel.h"
#include "game/entities/animators/PlayerAnimationEventRelay.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"

namespace kova {

class ParticleSystem;

// Keeps no record of firing or dashing: the animator controller switches the effects directly, and
// only footsteps are carried out here.
class EntityModel_VornaxMech : public EntityModel {
public:
    static void Describe(TypeBuilder<EntityModel_VornaxMech>& type);

    Ref<ParticleSystem> machineGunFiringEffect;
    Ref<SceneObject> machineGunFiringPoint;
    // Must be set, as the animator controller writes its rotation in every LateTick once it has
    // this model.
    Ref<SceneObject> upperPartRotator;
    // Empty entries are skipped when the boosters are switched.
    std::vector<Ref<ParticleSystem>> dashBoosterEffects;
    Ref<SceneObject> landDustSpawnPoint_Left;
    Ref<SceneObject> landDustSpawnPoint_Right;
    Ref<SceneObject> landDustTemplate;
    Ref<SceneObject> footstepSoundSourceTemplate;

    // Needs its spawn point set, since the reference is dereferenced here.
    void OnFootLanded_Left() { Stomp(*landDustSpawnPoint_Left); }
    void OnFootLanded_Right() { Stomp(*landDustSpawnPoint_Right); }

private:
    void Stomp(const SceneObject& foot) const;
};

// Merges what two other controllers report into one pose per frame. With rotation input the upper
// body turns to the given direction; without it the upper body follows the body's facing while a
// standing body turns to the last aim, so the two line up again.
class AnimatorController_VornaxMech : public EntityAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController_VornaxMech>& type);

    static constexpr AnimatorId AnimParam_MachineGunFiring = "isMachineGunFiring";

    Event<> LateUpperPartUpdateEvent;  ///< The barrel is posed: the moment to fire.

    Ref<EntityModelBinder> modelBinder;
    // Multiplied by the frame time to give the share of the remaining turn covered in that frame.
    float lookRotationSpeed = 10;
    float transformRotationResetSpeed = 10;  ///< A mech that stands still turns to where it last aimed.

    // These last for one frame.
    void SetHasRotationInput(bool hasInput) { hasRotationInput_ = hasInput; }
    void SetHasMovementInput(bool hasInput) { hasMovementInput_ = hasInput; }
    // Unlike the two flags, the direction is not cleared in LateTick; it stays as the last aim
    // until a new aim or a walk replaces it.
    void SetUpperPartLookDirection(Vec3 direction) { upperPartLookDirection_ = direction; }

    // The animator's parameter is the only record of firing, so without an animator this is false.
    bool IsMachineGunFiring() const;
    void MachineGun_StartFiring();
    void MachineGun_EndFiring();
    void StartDash() override;
    void EndDash() override;
    void OnFootLanded_Left();
    void OnFootLanded_Right();

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    void OnEntityModelSet();
    void ToggleMachineGun(bool isFiring);
    void ToggleBoosters(bool active);
    void UpdateUpperPartLookRotation();
    void SettleBody();

    // Empty until the binder selects a model of this class; posing, boosters and footsteps do
    // nothing before that.
    Ref<EntityModel_VornaxMech> model_;
    bool hasRotationInput_ = false;
    bool hasMovementInput_ = false;
    // The last aim, or the body's forward once the mech has walked without aiming.
    Vec3 upperPartLookDirection_;
    // Carried over as the start of the next frame's blend; it begins at the entity's rotation.
    Quat upperPartRotation_;
};

/// Shoves the entities it walks into.
class CharacterController_VornaxMech : public EntityCharacterController {
public:
    static void Describe(TypeBuilder<CharacterController_VornaxMech>& type);

    float minSpeedToApplyContactPushForce = 1;
    float contactPushForce = 30;
    float contactPushForceMultiplierWhileDashing = 1.5f;

protected:
    void Tick() override;
    void OnMoverHit(const MoverHit& hit) override;
};

class ActionController_VornaxMech : public PlayerActionController {
public:
    static void Describe(TypeBuilder<ActionController_VornaxMech>& type);

    Ref<AnimatorController_VornaxMech> animatorController;
    // The least length of drag that counts as aiming; a shorter one is reported as no rotation
    // input.
    float lookRotationAxisThreshold = 0.3f;

    void UpdateAction() override;

private:
    void UpdateUpperPartLookRotationConfig();
};

class AnimationEventRelay_VornaxMech : public PlayerAnimationEventRelay {
public:
    static void Describe(TypeBuilder<AnimationEventRelay_VornaxMech>& type);

    void OnFootLanded_Left();
    void OnFootLanded_Right();
};

/// Switches the cockpit display on.
class ActivateVornaxFPSMode : public Component {
public:
    static void Describe(TypeBuilder<ActivateVornaxFPSMode>& type);

    // The three flags are independent: with two of them set, the HUD is activated at both moments.
    bool activateOnActivated = false;
    bool activateOnCreate = false;
    bool activateOnFirstFrame = false;

protected:
    void OnCreate() override { ActivateIf(activateOnCreate); }
    void OnActivated() override { ActivateIf(activateOnActivated); }
    void OnFirstFrame() override { ActivateIf(activateOnFirstFrame); }

private:
    static void ActivateIf(bool shouldActivate);
};

}  // namespace kova
