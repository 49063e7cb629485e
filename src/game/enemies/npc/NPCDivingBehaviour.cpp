/*
 * Puts a spawned player's body into a steered fall and hands it back afterwards. Activation takes
 * the player out of the squad, switches the character to diving and caches its body and the
 * camera; until both player and body are there, the physics step does nothing. Each diving step
 * settles the fall velocity first, then the drift, then applies their sum and last corrects the
 * position.
 */
#include "game/enemies/npc/NPCDivingBehaviour.h"

#include "engine/render/Camera.h"
#include "game/entities/bodies/PlayerDiveController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(NPCDivingBehaviour, Component) {
    KOVA_FIELDS(moveSpeed, attachToTargetPlayer, activateOnStart, downwardForce, horizontalClampPosition,
                verticalClampPosition, targetPlayerSpawner, autoInputInterval, isCharacterPlayableAfterDeactivate,
                canMoveAround, shouldClampPosition, distanceToStartFollow, shouldFollowGivenTargetVelocity);
    KOVA_METHODS(Activate, Deactivate, SetTargetToFollow);
}

Routine NPCDivingBehaviour::ActivateAfterFirstStep() {
    co_await NextPhysicsStep();
    // The flag is read after the wait, so a change made before that physics step still counts.
    if (activateOnStart) Activate();
}

void NPCDivingBehaviour::Activate() {
    object().SetActive(true);
    targetPlayer = targetPlayerSpawner->playerEntity();
    if (!targetPlayer) return;

    SetDiving(true);
    PlayerCharactersManager::instance()->RemovePlayer(targetPlayer);
    if (attachToTargetPlayer) object().SetParent(targetPlayer->object());
    targetRigidbody_ = targetPlayer->Get<RigidBody>();
    targetRigidbody_->SetVelocity(downwardForce);
    mainCamera_ = Camera::main();
}

void NPCDivingBehaviour::Deactivate() {
    object().SetActive(false);
    if (!targetPlayer) return;

    SetDiving(false);
    if (isCharacterPlayableAfterDeactivate) PlayerCharactersManager::instance()->AddPlayer(targetPlayer);
    if (targetRigidbody_) targetRigidbody_->SetVelocity(kZero);
}

// Both directions go through here, so whatever diving switches off or on is reversed on the way
// out.
void NPCDivingBehaviour::SetDiving(bool isDiving) {
    EntityCharacterController& character = *targetPlayer->characterController;
    character.shouldProcessInput = !isDiving;
    character.canControl = !isDiving;
    character.TogglePhysics(isDiving);
    targetPlayer->playerActionController()->shouldApplySavedStats = !isDiving;
}

void NPCDivingBehaviour::SetTargetToFollow(PlayerDiveController& target) {
    givenTarget_ = target.targetPlayer()->object();
    // The velocity is copied now; a later change to that diver's fall is not picked up.
    followVelocity_ = target.downwardForce;
    shouldFollowGivenTargetVelocity = true;
}

void NPCDivingBehaviour::PhysicsTick() {
    if (!shouldDive()) return;

    if (shouldFollowGivenTargetVelocity && givenTarget_) MatchFollowedDiver();
    UpdateDrift();
    targetRigidbody_->SetVelocity(downwardForce + Vec3(drift_.x, 0, drift_.y));
    if (shouldClampPosition) KeepOnScreen();
}

void NPCDivingBehaviour::MatchFollowedDiver() {
    // With a distance of 5, a gap of exactly 5 is still too far and 4.9 is close enough. Clearing
    // the flag makes this happen once per call to SetTargetToFollow.
    if (std::abs(givenTarget_->position().z - targetPlayer->position().z) >= distanceToStartFollow) return;

    shouldFollowGivenTargetVelocity = false;
    downwardForce = followVelocity_;
}

void NPCDivingBehaviour::UpdateDrift() {
    // Time adds up even while drifting is off, so a new drift can start as soon as it is allowed
    // again.
    elapsedTimeSinceLastInput_ += GameTime::deltaTime();
    if (!canMoveAround) drift_ = {};
    if (!canMoveAround || elapsedTimeSinceLastInput_ < autoInputInterval) return;

    const Vec2 onScreen(mainCamera_->WorldToViewport(targetPlayer->position()));
    const Vec2 towardsCentre{Sign(0.5f - onScreen.x), Sign(0.5f - onScreen.y)};
    // The random vector gives only the size of each part, and the signs point it back to the
    // middle. At (0.8, 0.3) on screen the signs are -1 and 1, so a random (-0.6, 0.5) becomes
    // (-0.6, 0.5) and (0.6, -0.5) gives the same. The result is held until the next choice.
    drift_ = glm::abs(Random::InCircle()) * towardsCentre * moveSpeed * Time::delta();
    elapsedTimeSinceLastInput_ = 0;
}

void NPCDivingBehaviour::KeepOnScreen() {
    Vec3 onScreen = mainCamera_->WorldToViewport(targetPlayer->position());
    onScreen.x = Clamp(onScreen.x, horizontalClampPosition.min, horizontalClampPosition.max);
    onScreen.y = Clamp(onScreen.y, verticalClampPosition.min, verticalClampPosition.max);
    // The body's own height is kept, so that the correction doesn't disturb the fall.
    targetPlayer->object().SetPosition(WithY(mainCamera_->ViewportToWorld(onScreen), targetPlayer->position().y));
}

}  // namespace kova
