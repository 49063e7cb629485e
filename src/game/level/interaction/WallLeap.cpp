/*
 * Lets a character leap up a marked wall on a button press, after CanInteract has checked that it
 * faces the wall squarely enough; holding the button adds nothing, and releasing it ends the
 * interaction.
 */
#include "game/level/interaction/WallLeap.h"

#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

KOVA_TYPE(WallLeapTrigger, InteractableObject) {
    KOVA_FIELDS(jumpHeight, shouldFaceAgainstSurface, surface, snapForce);
}

KOVA_TYPE(WallLeapInteractionHandler, InteractableObjectHandler) {
    KOVA_FIELDS(leapEffectTemplate, leapEffectOffset, maxWallSurfaceDotProduct);
}

bool WallLeapInteractionHandler::CanInteract(InteractableObject& candidate) {
    const auto* wall = dynamic_cast<const WallLeapTrigger*>(&candidate);
    if (!wall) return false;

    // The normal points out of the wall, so facing it head-on gives -1. At the default limit of
    // -0.7, about 45 degrees off, -0.9 passes and -0.5 is refused.
    const bool isTurnedAway = wall->shouldFaceAgainstSurface &&
                              Dot(playerEntity->forward(), wall->surfaceNormal()) > maxWallSurfaceDotProduct;
    return !isTurnedAway && InteractableObjectHandler::CanInteract(candidate);
}

void WallLeapInteractionHandler::OnInteractionButtonDown() {
    const Ref<WallLeapTrigger> wall = target().As<WallLeapTrigger>();
    EntityCharacterController& legs = *playerEntity->characterController;
    legs.WallLeap(wall->jumpHeight);
    // Against the normal means into the wall.
    if (wall->shouldFaceAgainstSurface) legs.AddForce(-wall->surfaceNormal() * wall->snapForce);

    const Vec3 feet = playerEntity->statusEffectController->GetPositionOffset(StatusEffectPositionAnchor::Bottom);
    SpawnEffect(leapEffectTemplate, playerEntity->position() + feet + leapEffectOffset);
}

}  // namespace kova
