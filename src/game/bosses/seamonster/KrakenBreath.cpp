/*
 * Runs the toxic breath from one switch: the weapon's Activate starts or stops the cloud, the
 * sound and the gas zones together, and its Tick repeats the camera shake while the breath lasts.
 * Initialize has to come before Activate, because Activate hands breathDuration on to the zones.
 * Each zone then keeps its own clock, so that the ailments it lays end with the breath and not
 * after it. Leaving a zone that is on, or the zone shutting down, clears the effects.
 */
#include "game/bosses/seamonster/KrakenBreath.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/data/run/RunState.h"
#include "game/entities/Entity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/time/GameTime.h"
#include "game/level/triggers/EntityTrigger.h"

namespace kova {

KOVA_TYPE(ToxicGasZone, PoisonGasZone) { KOVA_FIELDS(statusAilments, statusAilmentDuration); }

void ToxicGasZone::OnFirstFrame() {
    PoisonGasZone::OnFirstFrame();
    if (entityTrigger) entityTrigger->onTriggerEnter.Subscribe(this, &ToxicGasZone::ApplyStatusAilment);
}

void ToxicGasZone::Tick() {
    // The clock below stands still while the level is not being played, so a pause does not eat
    // into the ailment time.
    if (!isOn() || !IsLevelBeingPlayed()) return;
    PoisonGasZone::Tick();
    elapsedTimeSinceActivated += GameTime::deltaTime();
}

void ToxicGasZone::OnEntityTriggerEnter(Entity& entity) {
    PoisonGasZone::OnEntityTriggerEnter(entity);
    if (isOn()) ApplyStatusAilment(entity);
}

void ToxicGasZone::OnEntityTriggerExit(Entity& entity) {
    PoisonGasZone::OnEntityTriggerExit(entity);
    if (isOn()) ClearStatusAilment(entity);
}

void ToxicGasZone::ApplyStatusAilment(Entity& entity) {
    if (statusAilments.empty() || !entity.statusEffectController) return;
    // Whoever enters late gets only what is left: with a duration of 6, entering 2 seconds in
    // gives 4.
    const float duration = statusAilmentDuration - elapsedTimeSinceActivated;
    for (const StatusAilmentType ailment : statusAilments)
        entity.statusEffectController->AddStatusAilment(ailment, duration);
}

void ToxicGasZone::ClearStatusAilment(Entity& entity) {
    if (entity.statusEffectController) entity.statusEffectController->ClearAll();
}

void ToxicGasZone::OnDeactivated() {
    PoisonGasZone::OnDeactivated();
    // The loop walks its own copy, and the zone's list is forgotten only afterwards, since it
    // tells whom to clear.
    const std::vector<Ref<Entity>> inside = detectedEntities();
    for (const Ref<Entity>& entity : inside) {
        if (entity) ClearStatusAilment(*entity);
    }
    ForgetDetectedEntities();
}

KOVA_TYPE(KrakenBreathWeapon, Component) {
    KOVA_FIELDS(toxicBreath, breathShockwave, toxicGasZones, cameraShaker, cameraShakeInterval);
    KOVA_METHODS(Activate, ShakeCamera);
}

void KrakenBreathWeapon::OnFirstFrame() {
    soundSource = Get<AudioSource>();
    elapsedTimeSinceLastShake = 0;
}

void KrakenBreathWeapon::Activate(bool active) {
    isActivated = active;
    if (active) {
        if (toxicBreath) toxicBreath->Play();
        ShakeCamera();
        if (breathShockwave) breathShockwave->Play();
    } else if (toxicBreath) {
        toxicBreath->Stop();
    }
    if (soundSource) active ? soundSource->Play() : soundSource->Stop();

    for (const Ref<ToxicGasZone>& zone : toxicGasZones) {
        if (!zone) continue;
        // Set before the zone comes on, because ApplyStatusAilment reads it for anyone caught at
        // that moment.
        zone->statusAilmentDuration = breathDuration;
        zone->object().SetActive(active);
        zone->SetIsOn(active);
    }
}

void KrakenBreathWeapon::ShakeCamera() {
    if (cameraShaker && cameraShaker->object().isActiveInScene()) cameraShaker->Shake();
    if (breathShockwave) breathShockwave->Play();
}

void KrakenBreathWeapon::Tick() {
    if (!isActivated) return;
    elapsedTimeSinceLastShake += GameTime::deltaTime();
    if (elapsedTimeSinceLastShake > cameraShakeInterval) {
        ShakeCamera();
        elapsedTimeSinceLastShake = 0;
    }
}

}  // namespace kova
