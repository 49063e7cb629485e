/*
 * Shakes the camera, or a chosen scene object, in response to game events. The camera behaviours
 * differ only in what triggers them: each ends in a Shake that passes its settings to the current
 * camera and does nothing when there is none.
 */
#include "game/entities/camera/CameraShakeBehaviour.h"

#include "game/entities/camera/MainCameraController.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(CameraShakeBehaviour, Component) {
    KOVA_FIELDS(settings);
    KOVA_METHODS(Shake);
}

void CameraShakeBehaviour::Shake() {
    if (const auto camera = MainCameraController::instance()) camera->Shake(settings);
}

KOVA_PLAIN_TYPE(CameraShakeOnActivated, CameraShakeBehaviour);

KOVA_TYPE(CameraShakeOnEntityHurt, CameraShakeBehaviour) { KOVA_FIELDS(entity); }

// The entity must be assigned before OnCreate, as it is dereferenced here.
void CameraShakeOnEntityHurt::OnCreate() { entity->HurtEvent.Subscribe(this, &CameraShakeOnEntityHurt::OnHurt); }

void CameraShakeOnEntityHurt::OnHurt() {
    // The subscription made in OnCreate does not depend on the enabled state, so that is checked
    // on each event.
    if (isEnabled()) Shake();
}

KOVA_TYPE(CameraShakeOnProjectileHitTarget, CameraShakeBehaviour) { KOVA_FIELDS(projectile, shakeIfTargetIsHurt); }

void CameraShakeOnProjectileHitTarget::OnCreate() {
    projectile->HitTargetEvent.Subscribe(this, &CameraShakeOnProjectileHitTarget::OnHitTarget);
}

void CameraShakeOnProjectileHitTarget::OnHitTarget(Entity& target) {
    // With the flag off every reported hit shakes; with it on, only one whose target is hurt at
    // that moment.
    if (!shakeIfTargetIsHurt || target.isHurt()) Shake();
}

KOVA_TYPE(CameraShakeOnVisible, CameraShakeBehaviour) { KOVA_FIELDS(shakeOnce); }

void CameraShakeOnVisible::OnBecameVisible() {
    if (shakeOnce && shook_) return;

    // Recorded even when shakeOnce is off, so turning it on after a first shake prevents further
    // ones.
    shook_ = true;
    Shake();
}

KOVA_TYPE(CameraShakeRandom, Component) {
    KOVA_FIELDS(duration, strength, vibrato, isIndependentUpdate, settings);
    KOVA_METHODS(Shake);
}

void CameraShakeRandom::OnFirstFrame() {
    // Prepares the first shake, since Shake draws only after it has used the settings.
    DrawSettings();
    settings.isIndependentUpdate = isIndependentUpdate;
}

void CameraShakeRandom::Shake() {
    if (const auto camera = MainCameraController::instance()) camera->Shake(settings);
    DrawSettings();
}

void CameraShakeRandom::DrawSettings() {
    settings.duration = duration;
    settings.strength = strength;
    settings.vibrato = vibrato;
}

KOVA_TYPE(TransformShaker, Component) {
    KOVA_FIELDS(settings);
    KOVA_METHODS(Shake);
}

void TransformShaker::Shake(Ref<SceneObject> targetTransform) {
    // Without a given target, the object that carries this component is shaken.
    settings.Scaled().Shake(targetTransform ? targetTransform : Ref(object()));
}

KOVA_TYPE(ShakeTargetOnActivated, Component) {
    KOVA_FIELDS(target, settings);
    KOVA_METHODS(Shake);
}

}  // namespace kova
