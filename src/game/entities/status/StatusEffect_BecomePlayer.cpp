/*
 * While the effect lasts, the owner carries the Player tag, and an owner that is a GenericEnemy
 * also gets another attack multiplier and looks for targets afresh. OnAdded stores the former
 * values that OnRemoved puts back, so removal is only meaningful after adding.
 */
#include "game/entities/status/StatusEffect_BecomePlayer.h"

#include "engine/physics/Collider.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/entities/Effects.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

KOVA_TYPE(StatusEffect_BecomePlayer, StatusAilment) {
    KOVA_FIELDS(destructionEffectTemplate, destructionEffectOffset, showDestructionEffect, attackMultiplier);
}

void StatusEffect_BecomePlayer::OnAdded() {
    originalEntityTag_ = std::exchange(owner().entityTag, EntityTag::Player);
    if (const auto enemy = Ref(owner()).As<GenericEnemy>()) {
        // The multiplier is replaced, not scaled: an enemy at 1.5 fights at the default 2 and
        // returns to 1.5.
        originalAttackMultiplier_ = std::exchange(enemy->attackMultiplier, attackMultiplier);
        enemy->shouldIgnoreAlertOnTargetDetected = true;
        enemy->TriggerTargetDetection();
        enemy->LostCurrentTarget();
    }

    // Entering afresh is what makes its old friends notice the traitor.
    const Ref<SceneObject> body = effectController()->object().parent();
    // The collider sits on the parent of the controller's object; without either, this step is
    // skipped.
    if (const Ref<Collider> collider = body ? body->Get<Collider>() : nullptr) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void StatusEffect_BecomePlayer::OnRemoved() {
    owner().entityTag = originalEntityTag_;
    if (const auto enemy = Ref(owner()).As<GenericEnemy>()) {
        enemy->attackMultiplier = originalAttackMultiplier_;
        enemy->shouldIgnoreAlertOnTargetDetected = false;
        enemy->TriggerTargetDetection();
    }
    if (showDestructionEffect) SpawnEffect(destructionEffectTemplate, position() + destructionEffectOffset);
}

}  // namespace kova
