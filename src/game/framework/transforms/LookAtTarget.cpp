/*
 * Turns objects towards a target object or a camera on every tick, with the object settled at
 * creation and the camera looked up while ticking.
 */
#include "game/framework/transforms/LookAtTarget.h"

#include "engine/render/Camera.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_TYPE(LookAtTarget, Component) { KOVA_FIELDS(target); }

void LookAtTarget::OnCreate() {
    if (!target) object().SetActive(false);
}

void LookAtTarget::Tick() {
    if (target) object().LookAt(target->position());
}

KOVA_PLAIN_TYPE(LookAtTarget_PlayerOnly, LookAtTarget);

void LookAtTarget_PlayerOnly::OnCreate() {
    if (const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer()) target = player->object();
    // The base switches the object off if `target` is empty, so the player must be stored first.
    // Without a current player, a target set beforehand stays in use.
    LookAtTarget::OnCreate();
}

KOVA_TYPE(LookAtCamera, Component) { KOVA_FIELDS(targetCamera, lookDirectionSign, upwards, followTargetCameraUpwards); }

void LookAtCamera::Tick() {
    // Not at creation: a camera further down the scene isn't live by then.
    if (!targetCamera) targetCamera = Camera::main();
    // The lookup repeats on each tick until there is a main camera; the rotation stays untouched
    // until then.
    if (!targetCamera) return;

    const Vec3 lookUpwards = followTargetCameraUpwards ? targetCamera->object().up() : upwards;
    object().SetRotation(LookRotation((targetCamera->position() - position()) * lookDirectionSign, lookUpwards));
}

}  // namespace kova
