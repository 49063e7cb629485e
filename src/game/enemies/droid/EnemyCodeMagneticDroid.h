#pragma once

#include "game/enemies/core/GenericEnemy.h"

namespace kova {

class AudioSource;
class DamageTrigger;
class ParticleSystem;

/// A hovering robot with no other weapon than its field. It flies to where it last saw its target and, once that is
/// within reach, stops and switches the field on: it hurts what touches it and drags in everything it can sense.
/// Stunned, it drops.
class EnemyCodeMagneticDroid : public GenericEnemy {
public:
    static void Describe(TypeBuilder<EnemyCodeMagneticDroid>& type);

    float accel = 10;
    float maxSpeed = 10;
    float drag = 10;
    float hoverHeight = 3;  ///< Above the ground under it; without ground, a world height.
    float damping = 1;
    float fallingForce = 10;  ///< Taken times the frame time, so it must be large.
    Ref<ParticleSystem> magneticFieldEffect;
    float attractionDistance = 5;
    float attractionForce = 10;  ///< The pull of a 60th of a second.
    Ref<DamageTrigger> magneticFieldDamageTrigger;

    bool isMagneticFieldActivated() const { return isMagneticFieldActivated_; }

    virtual void UpdateAction();
    void UpdateHovering();
    void UpdateMagneticAttraction();
    void UpdateFalling();
    void ToggleMagneticField(bool active);
    void StopMovement();

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnStatusEffectAdded(StatusEffect& effect) override;
    void OnGameCompletedOrGameOver() override;

private:
    bool isMagneticFieldActivated_ = false;
    Ref<AudioSource> magneticFieldSound_;
};

}  // namespace kova
