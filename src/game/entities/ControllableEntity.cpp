/*
 * Runs a character that a player can steer: its energy, its hurt reaction, its controls, and how
 * it leaves play and comes back. Motion is handed to the character controller when there is one,
 * and mostly to the base entity otherwise. Being hurt and being immobilised both switch the action
 * controls off, so each path that gives them back depends on the state left by the other. Leaving
 * play deactivates the object, which also ends a running hurt routine, so that path has to restore
 * the controls itself.
 */
#include "game/entities/ControllableEntity.h"

#include "engine/audio/AudioClip.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventUtil.h"
#include "game/framework/audio/AudioManager.h"
#include "game/level/triggers/Checkpoint.h"

namespace kova {

KOVA_TYPE(ControllableEntity, Entity) {
    KOVA_FIELDS(virtualPadType, controllerId, characterController, actionController, animatorController, energyMax,
                energyRefillRate, energySaving, energyMultiplier, hurtSound, deathSound, spawnEffectTemplate,
                spawnEffectPositionOffset, spawnPositionOffset_, canHit_, manualControl);
    KOVA_METHODS(SetEnergy, Vanish, EnablePlayerActionControl, DisablePlayerActionControl, EnablePlayerMovementControl,
                 DisablePlayerMovementControl);
}

void ControllableEntity::OnCreate() {
    Entity::OnCreate();
    energy_ = energyMax;
    // Keeps the configured multiplier, so that it is still known after energyMultiplier changes
    // during play.
    initialEnergyMultiplier = energyMultiplier;
}

void ControllableEntity::OnFirstFrame() {
    // A body that was swapped in has already been given the start pose of the one it replaces.
    if (!startPosition_) startPosition_ = position();
    if (!startRotation_) startRotation_ = rotation();
}

void ControllableEntity::Tick() {
    if (characterController) characterController->speedMultiplier = speedMultiplier;
    // Refill stops at zero time scale or zero health. It uses unscaled time, so slow motion does
    // not slow it down.
    if (Time::scale() > 0 && hp() > 0) SetEnergy(energy_ + energyRefillRate * Time::unscaledDelta());
}

void ControllableEntity::OnDeactivated() {
    Entity::OnDeactivated();
    if (characterController) characterController->Stop();
}

void ControllableEntity::SetEnergy(float energy) {
    // Saving scales only a drop, never a gain. With energy 80, a request for 60 and a multiplier
    // of 0.5, the cost of 20 becomes 10 and 70 is left.
    if (energySaving && energy < energy_) energy = energy_ - (energy_ - energy) * energyMultiplier;
    energy_ = Clamp(energy, 0, energyMax);
}

bool ControllableEntity::isGrounded() const {
    // While a character controller is present it owns the grounded state, the velocity and the
    // position. Getters and setters must pick the same side, or a value written here would not be
    // the one read back.
    return characterController ? characterController->isGrounded() : Entity::isGrounded();
}

void ControllableEntity::SetIsGrounded(bool isGrounded) {
    if (!characterController) return Entity::SetIsGrounded(isGrounded);
    characterController->SetIsGrounded(isGrounded);
}

Vec3 ControllableEntity::velocity() const {
    return characterController ? characterController->velocity : Entity::velocity();
}

void ControllableEntity::SetVelocity(Vec3 velocity) {
    if (!characterController) return Entity::SetVelocity(velocity);
    characterController->velocity = velocity;
}

void ControllableEntity::SetPosition(Vec3 position) {
    if (!characterController) return Entity::SetPosition(position);
    characterController->MoveTo(position);
}

void ControllableEntity::AddForce(Vec3 force, ForceMode) {
    // There is no fallback to the base entity: without a controller, while inactive or outside
    // play, the force is dropped. The force mode is not used.
    if (characterController && object().isActiveInScene() && IsLevelBeingPlayed()) characterController->AddForce(force);
}

void ControllableEntity::CancelForce() {
    if (characterController) characterController->CancelForce();
}

void ControllableEntity::ApplyDamage(const Damage& damage) {
    if (!IsLevelBeingPlayed() || GameEventUtil::IsStoryHoldingControls()) return;

    const int hpBefore = hp();
    Entity::ApplyDamage(damage);
    // Records the health really lost, not the amount asked for. A hit of 30 that takes health from
    // 50 to 40 counts as 10, and one that takes none is not recorded.
    if (hp() < hpBefore) GameManager::instance()->RecordPlayerDamageTotal(hpBefore - hp());
}

void ControllableEntity::OnHurt(Ref<Entity> attacker, bool shouldCancelAction) {
    Entity::OnHurt(attacker, shouldCancelAction);
    // Only a hurt that cancels the action locks the controls, but the sound plays for every hurt.
    if (shouldCancelAction) Start(ProcessHurt());
    AudioManager::PlaySoundOneShot(hurtSound);
}

Routine ControllableEntity::ProcessHurt() {
    // Marks that controls are owed back. FinishLeavingPlay reads it when the routine is cut short.
    isProcessingHurt_ = true;
    DisablePlayerActionControl();
    DisablePlayerMovementControl();
    if (animatorController) animatorController->StartHurt();

    co_await Seconds(hurtDuration);
    EndProcessingHurt();
}

void ControllableEntity::EndProcessingHurt() {
    isProcessingHurt_ = false;
    // An immobilised character gets its movement flags back here but not its actions. Those wait
    // for OnStatusEffectRemoved.
    if (!isImmobilize()) EnablePlayerActionControl();
    EnablePlayerMovementControl();
    if (animatorController) animatorController->EndHurt();
}

void ControllableEntity::OnStatusEffectAdded(StatusEffect& effect) {
    Entity::OnStatusEffectAdded(effect);
    if (isImmobilize()) DisablePlayerActionControl();
}

void ControllableEntity::OnStatusEffectRemoved(StatusEffect& effect) {
    Entity::OnStatusEffectRemoved(effect);
    // Tests the entity's state as a whole, not the effect just removed, so actions stay off for as
    // long as isImmobilize() holds.
    if (!isImmobilize()) EnablePlayerActionControl();
}

void ControllableEntity::EnablePlayerActionControl() {
    // Only the current player's character, or one under manual control, gets its actions back. A
    // squad member whose hurt ends while another is being steered stays without them. Disabling
    // has no such condition.
    const bool isSteered = manualControl || PlayerCharactersManager::CurrentPlayer() == this;
    if (actionController && isSteered) actionController->SetEnabled(true);
}

void ControllableEntity::DisablePlayerActionControl() {
    if (!actionController) return;

    actionController->SetEnabled(false);
    // Switching the controller off is not enough for an interaction already under way, so it is
    // ended explicitly.
    actionController->ForceEndInteraction();
}

void ControllableEntity::EnablePlayerMovementControl() {
    if (characterController) characterController->canMove = characterController->canRotate = true;
}

void ControllableEntity::DisablePlayerMovementControl() {
    if (!characterController) return;

    characterController->canMove = characterController->canRotate = false;
    characterController->Stop();
}

void ControllableEntity::Kill(Ref<Entity> attacker, bool showDestructionEffect) {
    Entity::Kill(attacker, showDestructionEffect);
    object().SetActive(false);
    // This is what sets a kill apart from Vanish, which also takes the character out of play but
    // does not end the game.
    GameManager::instance()->GameOver();
    FinishLeavingPlay();
}

void ControllableEntity::Vanish() {
    SpawnEffect(destructionEffectTemplate, position());
    if (characterController) characterController->Stop();
    object().SetActive(false);
    FinishLeavingPlay();
}

void ControllableEntity::FinishLeavingPlay() {
    AudioManager::PlaySoundOneShot(deathSound);
    // Deactivation has ended the routine that would have given the controls back.
    if (isProcessingHurt_) EndProcessingHurt();
}

void ControllableEntity::MoveToRespawnPoint() {
    // The last checkpoint wins. Before one is reached, the character goes back to its start pose.
    if (lastCheckpoint) {
        object().SetPose(lastCheckpoint->spawnPoint->position(), lastCheckpoint->spawnPoint->rotation());
    } else {
        object().SetPose(startPosition(), startRotation());
    }
}

Routine ControllableEntity::Respawn(float activeDelay, int respawnDamage, bool resetStats) {
    // Moved before the wait, so that it is already in place when it is activated.
    MoveToRespawnPoint();
    co_await Seconds(activeDelay);
    OnReadyToActivateWhenRespawning(respawnDamage, resetStats);
}

void ControllableEntity::OnReadyToActivateWhenRespawning(int respawnDamage, bool resetStats) {
    object().SetActive(true);
    // Goes through the usual ApplyDamage, so it has no effect while the level is not being played
    // or a story holds the controls.
    if (respawnDamage > 0) ApplyDamage({.amount = respawnDamage, .hitPosition = position(), .breakDefense = true});
    if (resetStats) ResetStats();
    SpawnEffect(spawnEffectTemplate, position() + spawnEffectPositionOffset);
}

void ControllableEntity::ResetStats() {
    Entity::ResetStats();
    SetEnergy(energyMax);
}

void ControllableEntity::CopyStats(const Entity& other) {
    Entity::CopyStats(other);
    const auto* character = dynamic_cast<const ControllableEntity*>(&other);
    // Any entity can pass on its base stats, but energy, start pose and checkpoint come only from
    // another controllable one.
    if (!character) return;

    // The maximum must come first because SetEnergy clamps to it. Copying 120 of 150 into a
    // character with a maximum of 100 would otherwise leave 100.
    energyMax = character->energyMax;
    SetEnergy(character->energy_);
    startPosition_ = character->startPosition_;
    startRotation_ = character->startRotation_;
    lastCheckpoint = character->lastCheckpoint;
}

}  // namespace kova
