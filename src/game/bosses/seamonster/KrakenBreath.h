#pragma once

#include "game/entities/status/StatusEffectTypes.h"
#include "game/level/hazards/PoisonGasZone.h"

namespace kova {

class AudioSource;
class CameraShakeBehaviour;
class ParticleSystem;

/// A poison cloud of the sea monster's breath. Besides choking those inside, it lays ailments on them for no longer
/// than the breath has left, and takes every effect off whoever leaves it.
class ToxicGasZone : public PoisonGasZone {
public:
    static void Describe(TypeBuilder<ToxicGasZone>& type);

    std::vector<StatusAilmentType> statusAilments;
    float statusAilmentDuration = 1;
    float elapsedTimeSinceActivated = 0;

    void ApplyStatusAilment(Entity& entity);
    void ClearStatusAilment(Entity& entity);

protected:
    void OnActivated() override { elapsedTimeSinceActivated = 0; }
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnEntityTriggerEnter(Entity& entity) override;
    void OnEntityTriggerExit(Entity& entity) override;
};

/// The sea monster's toxic breath: the cloud, its roar, a shaking camera, and the gas zones that go with it.
class KrakenBreathWeapon : public Component {
public:
    static void Describe(TypeBuilder<KrakenBreathWeapon>& type);

    Ref<ParticleSystem> toxicBreath;
    Ref<ParticleSystem> breathShockwave;
    std::vector<Ref<ToxicGasZone>> toxicGasZones;
    Ref<CameraShakeBehaviour> cameraShaker;
    float cameraShakeInterval = 5;
    Ref<AudioSource> soundSource;
    float breathDuration = 0;
    float elapsedTimeSinceLastShake = 0;
    bool isActivated = false;

    void Initialize(float duration) { breathDuration = duration; }
    void Activate(bool active);
    void ShakeCamera();

protected:
    void OnFirstFrame() override;
    void Tick() override;
};

}  // namespace kova
