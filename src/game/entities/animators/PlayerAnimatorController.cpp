/*
 * Gives hero animators access to the equipped weapon, and lets Joren's clip event reach the robot
 * through it.
 */
#include "game/entities/animators/PlayerAnimatorController.h"

#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/gadgets/gadgets/companion/ZKWeapon.h"

namespace kova {

KOVA_TYPE(PlayerAnimatorController, EntityAnimatorController) {
    KOVA_FIELDS(playerCharacterController, playerActionController);
}

KOVA_PLAIN_TYPE(PlayerAnimatorController_Tavro, PlayerAnimatorController);
KOVA_PLAIN_TYPE(PlayerAnimatorController_Joren, PlayerAnimatorController);
KOVA_PLAIN_TYPE(PlayerAnimatorController_Sulo, PlayerAnimatorController);

// Asks the action controller on every call, so a change of weapon is picked up at once. The result
// can be null, and playerActionController must be set beforehand.
Ref<ControllableEntityWeapon> PlayerAnimatorController::weapon() const {
    return playerActionController->equippedWeapon;
}

void PlayerAnimatorController_Joren::ActivateCommandEffect() {
    if (const auto robot = weapon().As<ZKWeapon>()) robot->ActivateCommandEffect();
}

}  // namespace kova
