/*
 * Chooses a target each tick and hands it to the reticle, so the stored target and the mark stay
 * the same while player actions are enabled. Subclasses change the choice by overriding
 * ChooseTarget.
 */
#include "game/gadgets/gadgets/TargetingGadget.h"

#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/LockOnController.h"
#include "game/entities/combat/PlayerTargetDetector.h"
#include "game/entities/control/PlayerActionController.h"

namespace kova {

KOVA_TYPE(TargetingGadget, PlayerGadget) { KOVA_FIELDS(targetDetector, lockOnController); }

void TargetingGadget::Initialize(Ref<SceneObject> player) {
    PlayerGadget::Initialize(player);
    targetDetector->ownerEntity = ownerEntity;
}

Ref<SceneObject> TargetingGadget::ChooseTarget() { return targetDetector->FindNearestTarget(); }

void TargetingGadget::Tick() {
    if (playerActionController->isEnabled()) {
        lockOnTarget_ = ChooseTarget();
        lockOnController->SetTarget(lockOnTarget_);
    } else if (lockOnController->currentTarget()) {
        // Reached while actions are disabled. The reticle is cleared, but lockOnTarget_ keeps its
        // last value until choosing resumes.
        lockOnController->SetTarget(nullptr);
    }
}

void TargetingGadget::OnDeactivated() {
    if (lockOnController) lockOnController->SetTarget(nullptr);
}

void TargetingGadget::OnTornDown() {
    PlayerGadget::OnTornDown();
    // The reticle's object is out of this hierarchy, so it is destroyed explicitly.
    if (lockOnController) lockOnController->object().Destroy();
}

}  // namespace kova
