#pragma once

#include "game/entities/Entity.h"
#include "game/entities/EntityInterfaces.h"
#include "game/ui/pad/VirtualPadType.h"

namespace kova {

class AudioClip;
class Checkpoint;
class EntityActionController;
class EntityAnimatorController;
class EntityCharacterController;

/// An entity that moves and acts through its three controllers, spends energy and respawns. Its death loses the level.
class ControllableEntity : public Entity, public IHitable, public ISpawnable {
public:
    static void Describe(TypeBuilder<ControllableEntity>& type);

    VirtualPadType virtualPadType = VirtualPadType::PlayerStandard;
    std::string controllerId;  ///< Appended to the names of the buttons it reads.
    Ref<EntityCharacterController> characterController;
    Ref<EntityActionController> actionController;
    Ref<EntityAnimatorController> animatorController;
    float energyMax = 10;
    float energyRefillRate = 1;  ///< Per real second.
    bool energySaving = false;   ///< Scales what is spent by `energyMultiplier`.
    float energyMultiplier = 1;
    Asset<AudioClip> hurtSound;
    Asset<AudioClip> deathSound;
    Ref<SceneObject> spawnEffectTemplate;
    Vec3 spawnEffectPositionOffset;

    float initialEnergyMultiplier = 1;
    Ref<Checkpoint> lastCheckpoint;
    bool manualControl = false;  ///< Steered directly, although it isn't the squad's selected player.

    float energy() const { return energy_; }
    void SetEnergy(float energy);  ///< Clamped to 0..`energyMax`.
    Vec3 startPosition() const { return startPosition_.value_or(kZero); }
    void SetStartPosition(Vec3 position) { startPosition_ = position; }
    Quat startRotation() const { return startRotation_.value_or(kIdentity); }
    void SetStartRotation(Quat rotation) { startRotation_ = rotation; }
    bool isProcessingHurt() const { return isProcessingHurt_; }

    bool canHit() const override { return canHit_; }
    void SetCanHit(bool canHit) override { canHit_ = canHit; }
    Vec3 spawnPositionOffset() const override { return spawnPositionOffset_; }
    void SetSpawnPositionOffset(Vec3 offset) override { spawnPositionOffset_ = offset; }

    bool isGrounded() const override;
    void SetIsGrounded(bool isGrounded) override;
    Vec3 velocity() const override;
    void SetVelocity(Vec3 velocity) override;
    void ApplyDamage(const Damage& damage) override;  ///< Only while the level is being played.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force) override;
    void CancelForce() override;
    void SetPosition(Vec3 position) override;  ///< Walks there, so walls stop it.
    void Kill(Ref<Entity> attacker = {}, bool showDestructionEffect = true) override;
    void ResetStats() override;
    void CopyStats(const Entity& other) override;

    /// Leaves play without dying, until a respawn brings it back.
    void Vanish();
    /// Returns it to its last checkpoint. Its own object is inactive meanwhile, so another component must run this.
    Routine Respawn(float activeDelay, int respawnDamage, bool resetStats);
    void MoveToRespawnPoint();  ///< The last checkpoint's spawn point, or where it started.

    void EnablePlayerActionControl();  ///< Only for the selected player, or with `manualControl`.
    void DisablePlayerActionControl();
    void EnablePlayerMovementControl();
    void DisablePlayerMovementControl();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnStatusEffectRemoved(StatusEffect& effect) override;

    virtual void OnReadyToActivateWhenRespawning(int respawnDamage, bool resetStats);
    virtual void EndProcessingHurt();

private:
    Routine ProcessHurt();
    void FinishLeavingPlay();

    Vec3 spawnPositionOffset_;
    bool canHit_ = true;
    float energy_ = 0;
    std::optional<Vec3> startPosition_;
    std::optional<Quat> startRotation_;
    bool isProcessingHurt_ = false;
};

}  // namespace kova
