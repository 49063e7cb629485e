/*
 * Gives a playable character's gadgets their common means of reaching the owner's energy,
 * movement, weapon and animator. Initialize takes the components from the player object and must
 * run before most of the helpers, which use them unchecked. The slow-motion helpers are static and
 * act on the time scale of the whole game.
 */
#include "game/gadgets/gadgets/PlayerGadget.h"

#include "game/data/run/GameManager.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/framework/time/TimeScaleController.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/ui/hud/PlayerPanelController.h"

namespace kova {

KOVA_PLAIN_TYPE(PlayerGadget, Gadget);

void PlayerGadget::Initialize(Ref<SceneObject> player) {
    ownerEntity = player->Get<PlayerEntity>();
    playerCharacterController = player->Get<PlayerCharacterController>();
    playerActionController = player->Get<PlayerActionController>();
}

bool PlayerGadget::CheckEnergy(float amount) const {
    // Having exactly the amount is enough: 5 energy pays for a cost of 5. Nothing is deducted
    // here.
    if (ownerEntity->energy() >= amount) return true;
    if (const auto panel = PlayerPanelController::instance())
        panel->DisplayEnergyInsufficientIndicatorForActivePlayer(ownerEntity);
    return false;
}

// Doesn't ask whether the owner can afford it, so callers go through CheckEnergy first.
void PlayerGadget::SpendEnergy(float amount) const { ownerEntity->SetEnergy(ownerEntity->energy() - amount); }

bool PlayerGadget::CanAct(bool needsGround) const {
    return (!needsGround || playerCharacterController->isGrounded()) && !playerActionController->HasInteraction();
}

void PlayerGadget::SetOwnerFree(bool isFree) const {
    playerCharacterController->canMove = isFree;
    playerCharacterController->canRotate = isFree;
}

Ref<EntityAnimatorController> PlayerGadget::ownerAnimator() const {
    // Unlike the weapon helpers, this one can be called before Initialize and then gives null.
    return ownerEntity ? ownerEntity->animatorController : nullptr;
}

Ref<ControllableEntityWeapon> PlayerGadget::ownerWeapon() const { return playerActionController->equippedWeapon; }

Ref<SceneObject> PlayerGadget::weaponTarget() const { return ownerWeapon() ? ownerWeapon()->nearestTarget() : nullptr; }

void PlayerGadget::FaceWeaponTarget() const {
    // Without a target the owner keeps facing the way he does.
    if (const auto target = weaponTarget())
        playerCharacterController->LookAtDirection(target->position() - ownerEntity->position());
}

void PlayerGadget::SetSlowMotion(bool isSlow, float timeScale) {
    if (isSlow) {
        Time::SetScale(timeScale);
    } else if (const auto game = GameManager::instance()) {
        // Leaves the normal scale to the game manager instead of writing 1, which would also undo
        // a pause.
        game->ResetTimeScale();
    }
    // The camera changes clocks in both directions here, so each slow call needs a later one with
    // false to put it back.
    if (const auto camera = MainCameraController::instance()) SetUnscaled(camera->object(), isSlow);
}

void PlayerGadget::SetUnscaled(SceneObject& object, bool isUnscaled) {
    using enum TimeScaleController::UpdateMode;
    // An object without a TimeScaleController is left as it is.
    if (const auto clock = object.Get<TimeScaleController>()) clock->SetUpdateMode(isUnscaled ? UnscaledTime : Normal);
}

}  // namespace kova
