/*
 * Plays a shooter's standing and squatting shots and turns one bone toward the target while the
 * standing shot lasts. SetAimTargetForShooting stores the goal and Shoot starts the upper-body
 * state. LateTick then blends from the last rotation written, so the aim must be stored by the
 * time the shot's first LateTick runs. The squat shot runs on triggers alone and leaves the bone's
 * goal untouched.
 */
#include "game/entities/animators/ShooterAnimators.h"

namespace kova {
namespace {

constexpr AnimatorId kShoot = "Shoot";
constexpr AnimatorId kSquatAim = "SquatShoot_Aim";
constexpr AnimatorId kSquatFire = "squatShoot_fire";
constexpr AnimatorId kSquatCancelled = "squatShoot_cancelled";
constexpr float kSquatFade = 0.1f;

}  // namespace

KOVA_TYPE(PlayerAnimatorController_Shooter, PlayerAnimatorController) {
    KOVA_FIELDS(targetBoneForAimingRotation, targetBoneRotationOffset, targetBoneRotationSpeed_Default,
                targetBoneRotationSpeed_Shooting);
}

KOVA_PLAIN_TYPE(PlayerAnimatorController_Serrin, PlayerAnimatorController_Shooter);
KOVA_PLAIN_TYPE(PlayerAnimatorController_Vyra, PlayerAnimatorController_Shooter);

void PlayerAnimatorController_Shooter::SetAimTargetForShooting(Vec3 targetPosition, Vec3 firingPosition) {
    targetBoneRotation_aimedTarget_ = LookRotation(targetPosition - firingPosition) * Euler(targetBoneRotationOffset);
}

void PlayerAnimatorController_Shooter::Shoot() {
    PlayFromStart(kShoot, AnimatorUpperPartLayer);
    // The blend starts from the bone's present pose, so the first frame of the shot does not jump.
    if (targetBoneForAimingRotation) targetBoneRotation_current_ = targetBoneForAimingRotation->rotation();
}

bool PlayerAnimatorController_Shooter::IsShooting() const { return IsInState(kShoot, AnimatorUpperPartLayer); }

void PlayerAnimatorController_Shooter::SquatShootAim() {
    // A trigger left over from an earlier squat would end the new aim at once.
    ResetTrigger(kSquatCancelled);
    ResetTrigger(kSquatFire);
    CrossFade(kSquatAim, kSquatFade);
}

void PlayerAnimatorController_Shooter::SquatShootFire() { SetTrigger(kSquatFire); }

void PlayerAnimatorController_Shooter::CancelSquatShoot() { SetTrigger(kSquatCancelled); }

void PlayerAnimatorController_Shooter::LateTick() {
    if (!animator || !targetBoneForAimingRotation) return;

    const bool isShooting = IsShooting();
    const Quat goal = isShooting ? targetBoneRotation_aimedTarget_ : targetBoneForAimingRotation->rotation();
    const float rate = isShooting ? targetBoneRotationSpeed_Shooting : targetBoneRotationSpeed_Default;
    // At 60 frames a second, a speed of 30 closes half of the remaining angle each frame (30 /
    // 60), and 50 closes about 0.83 of it.
    targetBoneRotation_current_ = Slerp(targetBoneRotation_current_, goal, rate * Time::delta());
    targetBoneForAimingRotation->SetRotation(targetBoneRotation_current_);
}

}  // namespace kova
