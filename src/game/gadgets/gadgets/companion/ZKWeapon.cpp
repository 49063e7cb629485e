/*
 * Sends the robot on an attack run at a press and brings one out when it is wanted. Whether a
 * press counts is read from the companion: its object is inactive during a run, and a decoy is
 * reported by its flag. The run itself belongs to the robot, so this weapon merely sets the goal
 * and plays the effects.
 */
#include "game/gadgets/gadgets/companion/ZKWeapon.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "game/data/run/GameManager.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/gadgets/companion/ZKCompanionBehaviour.h"
#include "game/gadgets/gadgets/companion/ZKRobot.h"

namespace kova {

KOVA_TYPE(ZKWeapon, PlayerWeapon) {
    KOVA_FIELDS(throwDistance, fireEffectTemplate, swingEffectTemplate, swingEffectOffset, commandEffectTemplate,
                commandEffectSpawnPoint, ZKCompanion);
}

void ZKWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    PlayerWeapon::Initialize(ownerEntityObject);
    // Null for an owner with another animator; `SendZK` then skips the gesture.
    playerAnimatorController_ = ownerAnimator().As<PlayerAnimatorController_Joren>();
    ActivateZK();
}

void ZKWeapon::OnActivated() {
    createdSwingEffect_.ClearLeftover(*this);
    ActivateZK();
}

void ZKWeapon::OnDeactivated() {
    PlayerWeapon::OnDeactivated();
    const auto game = GameManager::instance();
    // Other reasons for switching off are not passed on to the companion.
    if (ZKCompanion && game && game->gameState() == GameState::GameOver) ZKCompanion->OnGameOverEvent();
}

void ZKWeapon::ActivateZK() {
    // Both `Initialize` and `OnActivated` come here, and this check keeps the second call from
    // replacing a robot that is already out.
    if (!ZKCompanion || !ZKCompanion->shouldSpawnNew) return;
    ZKCompanion->Activate();
    // Needs the robot to exist, since it writes the owner into it.
    ZKCompanion->Initialize(ownerEntity);
}

void ZKWeapon::OnActionButtonDown() {
    if (!ZKCompanion->isDecoyActive() && ZKCompanion->object().isActive()) SendZK(nearestTarget());
}

void ZKWeapon::SendZK(Ref<SceneObject> target) {
    ZKCompanion->SwitchRobotAttackMode();
    // Without a target, a weapon at the origin facing along x with a distance of 5 sends the robot
    // to x = 5.
    ZKCompanion->robot()->Initialize(ownerEntity, this,
                                     target ? target->position() : position() + forward() * throwDistance);

    SpawnEffect(fireEffectTemplate, position(), kIdentity);
    createdSwingEffect_.Show(swingEffectTemplate, ownerEntity->object(), swingEffectOffset);
    if (playerAnimatorController_) playerAnimatorController_->CommandZK();
    ReportWeaponUse(ownerEntity);
}

void ZKWeapon::ActivateCommandEffect() {
    if (commandEffectTemplate && commandEffectSpawnPoint)
        Pool::Spawn(commandEffectTemplate, Placement{commandEffectSpawnPoint, kZero, kIdentity});
}

}  // namespace kova
