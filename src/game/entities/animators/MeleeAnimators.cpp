/*
 * Drives the attack animations of the hand-to-hand heroes and turns clip events into pushes,
 * sounds and weapon blasts. Tick derives the attacking flag from the tag of the playing state, and
 * steering and light-damage handling follow it. A hit chain advances through a bool that is
 * cleared on entering each hit, while Kalder's combo carries a branch number from clip event to
 * press to animator. Wind-ups, rotation locks and frozen gravity are remembered in flags, so that
 * the tick methods can undo them when a clip is cut short.
 */
#include "game/entities/animators/MeleeAnimators.h"

#include "engine/audio/AudioClip.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/weapons/CombatSuit.h"
#include "game/gadgets/weapons/ComboWeapons.h"

namespace kova {
namespace {

constexpr AnimatorId kContinueNextHit = "continueNextHit";
constexpr AnimatorId kSelectedNextCombo = "selectedNextCombo";
constexpr AnimatorId kIsAnalyzing = "isAnalyzing";
constexpr AnimatorId kShacklesFire = "Shackles_fire";
constexpr AnimatorId kShacklesCancelled = "Shackles_cancelled";
constexpr AnimatorId kLollipopFire = "lollipopAttack_fire";
constexpr AnimatorId kLollipopCancelled = "lollipopAttack_cancelled";
constexpr float kAnalyzeFade = 0.1f;

}  // namespace

KOVA_PLAIN_TYPE(PlayerAnimatorController_Melee, PlayerAnimatorController);

void PlayerAnimatorController_Melee::Tick() {
    isAttacking_ = IsInStateTagged("Attack");
    // Rewritten on every tick, so a value set elsewhere lasts only until the next one.
    playerActionController->playerEntity->shouldCancelActionByLightDamage = !isAttacking_;
    playerCharacterController->SetIsAttacking(isAttacking_);
}

void PlayerAnimatorController_Melee::AddForceWithPursue(const std::string& forceVectorString) {
    const Ref<CombatWeapon> fists = weapon().As<CombatWeapon>();
    // AddForce is virtual, so for a lunging hero this fallback runs the override in
    // PlayerAnimatorController_Lunging.
    if (!fists || !fists->nearestTarget()) return AddForce(forceVectorString);
    fists->StartPursueTarget(fists->nearestTarget());
}

KOVA_TYPE(PlayerAnimatorController_HitChain, PlayerAnimatorController_Melee) { KOVA_FIELDS(attackSounds); }

void PlayerAnimatorController_HitChain::StartAttack() { Play("Hit1"); }

void PlayerAnimatorController_HitChain::ContinueNextHit() { SetBool(kContinueNextHit, true); }

void PlayerAnimatorController_HitChain::OnEnterHitState(int hitCount) {
    // Cleared on entry so that each hit needs its own ContinueNextHit call; left true, it could
    // carry the chain on without one.
    SetBool(kContinueNextHit, false);
    currentHitCount_ = hitCount;
    PlayAttackSound(hitCount);
}

void PlayerAnimatorController_HitChain::PlayAttackSound(int hitCount) {
    // Hits count from 1 and the list from 0, so hit 3 plays attackSounds[2]. A hit beyond the list
    // is silent.
    if (hitCount >= 1 && hitCount <= std::ssize(attackSounds))
        AudioManager::PlaySoundOneShot(attackSounds[hitCount - 1]);
}

KOVA_TYPE(PlayerAnimatorController_Lunging, PlayerAnimatorController_HitChain) {
    KOVA_FIELDS(targetPursueDistanceMin, targetPursueForceMultiplier);
}

void PlayerAnimatorController_Lunging::AddForce(const std::string& forceVectorString) {
    PlayerAnimatorController_HitChain::AddForce(forceVectorString);

    const Ref<SceneObject> target = weapon() ? weapon()->nearestTarget() : nullptr;
    if (!target) return;

    const Vec3 gap = Flat(target->position() - playerCharacterController->position());
    // The gap is not normalized, so the push grows with distance. With the defaults, a gap of 3
    // adds a force of length 30, and a gap of 2 or less adds nothing to the clip's own push.
    if (Length(gap) > targetPursueDistanceMin) playerCharacterController->AddForce(gap * targetPursueForceMultiplier);
}

KOVA_PLAIN_TYPE(PlayerAnimatorController_Dunmo, PlayerAnimatorController_Lunging);

void PlayerAnimatorController_Dunmo::UnleashPowerSmash() {
    if (const auto glove = weapon().As<CombatGlove>()) glove->UnleashPowerSmash();
}

KOVA_PLAIN_TYPE(PlayerAnimatorController_Nessa, PlayerAnimatorController_Lunging);

void PlayerAnimatorController_Nessa::Tick() {
    PlayerAnimatorController_Lunging::Tick();
    isSlamming_ = IsInStateTagged("Slam");
}

// A hop or a landing can cut the clip off before its blast, which would leave her rooted to the spot.
void PlayerAnimatorController_Nessa::LateTick() {
    if (!isWindingUp_ || IsInStateTagged("Slam")) return;
    // While a hurt is being processed the release is put off. The flag stays set, so a later
    // LateTick tries again.
    if (!playerActionController->playerEntity->isProcessingHurt()) EndWindUp();
}

void PlayerAnimatorController_Nessa::ExecuteArmorSlam() {
    // Arms the check in LateTick, which gives movement back if UnleashArmorSlam never comes.
    isWindingUp_ = true;
    Play("Slam");
}

void PlayerAnimatorController_Nessa::UnleashArmorSlam() {
    if (const auto armor = weapon().As<CombatArmor>()) armor->UnleashArmorSlam();
    // Runs even when the weapon is no CombatArmor, so movement returns either way.
    EndWindUp();
}

void PlayerAnimatorController_Nessa::EndWindUp() {
    isWindingUp_ = false;
    playerCharacterController->canMove = playerCharacterController->canRotate = true;
}

KOVA_PLAIN_TYPE(PlayerAnimatorController_Brom, PlayerAnimatorController_HitChain);

void PlayerAnimatorController_Brom::ChargeProjectileAttack_Begin() {
    // A fire or cancel trigger left over from an earlier charge could otherwise end the new pose
    // as soon as it begins.
    ResetTrigger(kShacklesCancelled);
    ResetTrigger(kShacklesFire);
    SetTrigger("Shackles_aim");
}

void PlayerAnimatorController_Brom::ChargeProjectileAttack_Unleash() { SetTrigger(kShacklesFire); }

void PlayerAnimatorController_Brom::ChargeProjectileAttack_Cancel() { SetTrigger(kShacklesCancelled); }

KOVA_PLAIN_TYPE(PlayerAnimatorController_Kalder, PlayerAnimatorController_Melee);

void PlayerAnimatorController_Kalder::Tick() {
    PlayerAnimatorController_Melee::Tick();
    // From here on no attack is playing, so a lock or freeze whose clip missed its release event
    // is undone. The flags limit this to what this class took, leaving rotation and gravity alone
    // otherwise.
    if (isAttacking()) return;

    if (isRotationLocked_) TogglePlayerRotationLock(false);
    if (isGravityFrozen_) ResetGravity();
}

void PlayerAnimatorController_Kalder::StartAttack() {
    SetTrigger("startAttack");
    ToggleBranchAttackEffect(false);
}

void PlayerAnimatorController_Kalder::OnEnterComboState(AnimatorId comboState, bool autoContinue, bool canCharge) {
    currentComboState_ = comboState;
    canCharge_ = canCharge;
    canTransitionToNextCombo_ = autoContinue;
    // Until the clip makes its first offer, a press takes branch 0.
    targetNextCombo_ = 0;
    // With autoContinue, branch 0 is selected from the start and presses can't change it.
    // Otherwise kNoCombo marks that no press has come yet.
    selectedNextCombo_ = autoContinue ? 0 : kNoCombo;
    // Also overwrites the number that led into this state, so the animator doesn't act on it
    // again.
    SetInt(kSelectedNextCombo, selectedNextCombo_);
    playerCharacterController->CancelVerticalVelocity();
}

// A clip that is fading out still raises its events, which are no longer about the hit being played.
void PlayerAnimatorController_Kalder::SetTargetNextCombo(int branch) {
    if (IsInState(currentComboState_)) targetNextCombo_ = branch;
}

void PlayerAnimatorController_Kalder::ShowBranchAttackEffect() {
    if (IsInState(currentComboState_)) ToggleBranchAttackEffect(true);
}

// The first press fixes the branch, and a press inside the window sends it. If branch 1 is on
// offer at an early press, 1 is kept even when the clip later offers 2. The animator learns of it
// only from another press after EnableTransitionToNextCombo.
void PlayerAnimatorController_Kalder::ContinueNextHit() {
    if (!IsNextComboSelected()) selectedNextCombo_ = targetNextCombo_;
    if (!canTransitionToNextCombo_) return;

    SetInt(kSelectedNextCombo, selectedNextCombo_);
    ToggleBranchAttackEffect(false);
}

void PlayerAnimatorController_Kalder::ToggleBranchAttackEffect(bool active) {
    if (const auto suit = weapon().As<CombatSuit>()) suit->ToggleBranchAttackEffect(active);
}

void PlayerAnimatorController_Kalder::UnleashEnergyBlast() {
    if (const auto suit = weapon().As<CombatSuit>()) suit->UnleashEnergyBlast();
}

void PlayerAnimatorController_Kalder::TogglePlayerRotationLock(bool isLocked) {
    // Remembered so that Tick can release the lock once the attack is over.
    isRotationLocked_ = isLocked;
    playerCharacterController->canRotate = !isLocked;
}

void PlayerAnimatorController_Kalder::FreezeGravity() {
    isGravityFrozen_ = true;
    playerCharacterController->SetGravityFactor(0);
}

void PlayerAnimatorController_Kalder::ResetGravity() {
    isGravityFrozen_ = false;
    playerCharacterController->ResetGravityFactor();
}

void PlayerAnimatorController_Kalder::ToggleAttackCharging(bool isCharging) {
    if (isAnimatorLive()) SetBool("isAttackCharging", isCharging);
}

void PlayerAnimatorController_Kalder::SetAttackChargeLevel(int level) {
    if (isAnimatorLive()) SetInt("attackChargeLevel", level);
}

void PlayerAnimatorController_Kalder::SetIsAttackTargetInAir(bool isInAir) {
    if (isAnimatorLive()) SetBool("isAttackTargetInAir", isInAir);
}

void PlayerAnimatorController_Kalder::Landed(bool hasMovementInput) {
    // A landing in mid-attack is not passed on, which leaves the combo's state undisturbed. The
    // flag is as fresh as the last Tick.
    if (!isAttacking()) PlayerAnimatorController_Melee::Landed(hasMovementInput);
}

void PlayerAnimatorController_Kalder::StartAnalyze() {
    // Set before the fade starts, so that the Analyze state is not entered with the bool still
    // false.
    SetBool(kIsAnalyzing, true);
    CrossFade("Analyze", kAnalyzeFade);
}

void PlayerAnimatorController_Kalder::CancelAnalyze() {
    if (isAnimatorLive()) SetBool(kIsAnalyzing, false);
}

void PlayerAnimatorController_Kalder::ChargeProjectileAttack_Begin() {
    // Clears leftovers of the previous charge, as either one could cut this one short.
    ResetTrigger(kLollipopFire);
    ResetTrigger(kLollipopCancelled);
    SetTrigger("lollipopAttack_charge");
}

void PlayerAnimatorController_Kalder::ChargeProjectileAttack_Unleash() { SetTrigger(kLollipopFire); }

void PlayerAnimatorController_Kalder::ChargeProjectileAttack_Cancel() { SetTrigger(kLollipopCancelled); }

}  // namespace kova
