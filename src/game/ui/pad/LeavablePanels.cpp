/*
 * Leaves the special state that an action panel belongs to: one method returns a disguised player
 * to its original entity, the other dismounts a weapon. Both look the player up at the moment of
 * the call and do nothing when there is none.
 */
#include "game/ui/pad/LeavablePanels.h"

#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/level/interaction/InteractableWeapon.h"
#include "game/level/triggers/Disguise.h"

namespace kova {

KOVA_TYPE(VirtualPadActionPanelController_DisguiseEntity, VirtualPadActionPanelController) {
    KOVA_METHODS(RevertDisguise);
}

void VirtualPadActionPanelController_DisguiseEntity::RevertDisguise() {
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    if (const auto disguise = player ? player->Get<DisguiseIdentity>() : nullptr) disguise->RevertToOriginalEntity();
}

KOVA_TYPE(VirtualPadActionPanelController_InteractableWeapon, VirtualPadActionPanelController) {
    KOVA_METHODS(RevertVirtualPad);
}

void VirtualPadActionPanelController_InteractableWeapon::RevertVirtualPad() {
    const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer();
    if (!player) return;

    // Works from the last detected interactable object, so nothing is dismounted if that is
    // something other than a weapon.
    if (const auto weapon = player->actionController->GetLastDetectedInteractableObject().As<InteractableWeapon>())
        weapon->Dismount();
}

}  // namespace kova
