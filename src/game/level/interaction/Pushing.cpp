/*
 * Lets the player take hold of a box by a handle and push or pull it, and lets pads react once a
 * box rests fully on them. CanInteract picks the handle, StartInteraction takes away the player's
 * own control, and OnInteractionButtonPressed first draws the player to the handle, then moves the
 * box on later calls. nearestHandle_ and playerReachedHandle_ carry that progress between calls,
 * and ForceEndInteraction resets both and gives control back. The pads work apart from this, from
 * the colliders in their zone.
 */
#include "game/level/interaction/Pushing.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/time/GameTime.h"
#include "game/level/switching/Door.h"

namespace kova {

namespace {

/// From where the player stands into the box.
Vec3 InwardOf(const SceneObject& handle) { return Normalized(Flat(-handle.forward())); }

}  // namespace

KOVA_TYPE(PushableObject, InteractableObject) {
    KOVA_FIELDS(attachedRigidbody, handles, fallSpeedToEndInteraction, weight, canPush, respawnAtOriginalPosition,
                canFall);
    KOVA_METHODS(ResetToOriginalPosition);
}

// Without a current player at this moment nothing is subscribed, and the box does not return by
// itself.
void PushableObject::OnFirstFrame() {
    originalPosition_ = position();
    if (canFall) attachedRigidbody->freezePosition.y = false;
    if (!respawnAtOriginalPosition) return;

    if (const Ref<PlayerEntity> player = PlayerCharactersManager::CurrentPlayer()) {
        player->OnEntityDeath.Subscribe(this, &PushableObject::ResetToOriginalPosition);
    }
}

// A box without a body never counts as falling. At the default limit of -0.1, a vertical speed of
// -0.5 is a fall, while -0.05 or a rise is not.
bool PushableObject::IsFalling() const {
    return attachedRigidbody && attachedRigidbody->velocity().y < fallSpeedToEndInteraction;
}

KOVA_TYPE(PushableObjectHandler, InteractableObjectHandler) {
    KOVA_FIELDS(entitySubstituteWhilePushing, distanceApartToEndInteraction, fallSpeedToEndInteraction,
                snapPositionOffset, snapSpeed, snapApproximateDistance, snapApproximateDot, obstacleLayers,
                maxPushableWeight);
}

// Besides answering, this stores the handle that the later button calls work with. A weight equal
// to the limit is still accepted, and a box with no reachable handle is refused.
bool PushableObjectHandler::CanInteract(InteractableObject& candidate) {
    const auto* pushable = dynamic_cast<const PushableObject*>(&candidate);
    if (!pushable || !InteractableObjectHandler::CanInteract(candidate) || !playerEntity->isGrounded()) return false;
    if (pushable->IsFalling() || pushable->weight > maxPushableWeight) return false;

    // A box that comes within reach on the way is asked too, and must not take the grip away.
    const Ref<SceneObject> handle = FindNearestHandle(*pushable);
    if (!isInteracting()) nearestHandle_ = handle;
    return bool(handle);
}

// Sweeps a sphere as wide as the player to each standing place and drops the handles with
// something in the way. Nearness is measured to the handle itself, not to the standing place; on a
// tie the earlier one in the list wins. Null if none is left.
Ref<SceneObject> PushableObjectHandler::FindNearestHandle(const PushableObject& candidate) const {
    const Vec3 from = playerEntity->position();
    const float radius = playerEntity->characterController->radius;
    // With a radius of 0.5 the sphere's centre starts 1 above the player's position and its
    // underside 0.5 above, so that a level sweep does not catch the floor.
    const Vec3 clearOfFloor = kUp * (2 * radius);

    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& handle : candidate.handles) {
        const Vec3 way = GetHandleSnapPosition(*handle) - from;
        if (Physics::CastSphere(from + clearOfFloor, radius, way, Length(way), obstacleLayers, Triggers::Ignore))
            continue;
        if (!nearest || Distance(handle->position(), from) < Distance(nearest->position(), from)) nearest = handle;
    }
    return nearest;
}

// With an offset of 0.1 and a radius of 0.5, the player stands 0.6 out from the handle. The height
// is the player's own, so distances to this place are purely horizontal.
Vec3 PushableObjectHandler::GetHandleSnapPosition(const SceneObject& handle) const {
    const float gap = snapPositionOffset + playerEntity->characterController->radius;
    return WithY(handle.position() + handle.forward() * gap, playerEntity->position().y);
}

void PushableObjectHandler::StartInteraction(InteractableObject& target) {
    if (isInteracting()) return;
    InteractableObjectHandler::StartInteraction(target);

    EntityCharacterController& legs = *playerEntity->characterController;
    // Movement comes back in OnInteractionButtonPressed once the handle is reached; jumping and
    // turning stay off until the grip ends.
    legs.canMove = legs.canJump = legs.canRotate = false;
    legs.Stop();
    legs.StartPushOrPulling();
    playerReachedHandle_ = false;
}

void PushableObjectHandler::ForceEndInteraction() {
    if (!isInteracting()) return;
    InteractableObjectHandler::ForceEndInteraction();
    if (box() && box()->attachedRigidbody && !box()->canFall) box()->attachedRigidbody->SetIsKinematic(true);

    EntityCharacterController& legs = *playerEntity->characterController;
    // Restores everything that any stage of the grip may have changed, including the mover that
    // Push switches off, so it does not matter how far the grip had got.
    legs.canMove = legs.canJump = legs.canRotate = legs.updateMover = true;
    legs.lockMovementDirection = false;
    legs.EndPushOrPulling();
    ToggleSubstitute(false);
    nearestHandle_ = nullptr;
    playerReachedHandle_ = false;
}

// A box that is merely inactive in the scene counts as gone too, so hiding a held box frees the
// player.
void PushableObjectHandler::Tick() {
    if (isInteracting() && isBoxGone()) EndInteraction();
}

void PushableObjectHandler::OnInteractionButtonPressed() {
    // isBoxGone must be asked first, because box() is dereferenced right after it.
    if (isBoxGone() || !nearestHandle_ || box()->IsFalling() || !playerEntity->isGrounded()) return EndInteraction();

    const SceneObject& handle = *nearestHandle_;
    if (!playerReachedHandle_) {
        playerReachedHandle_ = SnapPlayerToHandle(handle, true);
        return;
    }
    // The place is worked out anew from the handle. With the default limit of 0.2, a player left
    // 0.25 away from it loses the grip.
    if (Distance(playerEntity->position(), GetHandleSnapPosition(handle)) > distanceApartToEndInteraction) {
        return EndInteraction();
    }

    if (box()->attachedRigidbody) box()->attachedRigidbody->SetIsKinematic(false);
    EntityCharacterController& legs = *playerEntity->characterController;
    legs.canMove = legs.lockMovementDirection = true;
    legs.allowedMovementDirection = InwardOf(handle);

    const Vec3 movement = Flat(legs.desiredMovement());
    if (movement == kZero) return ToggleSubstitute(false);
    // The handle faces out of the box, so a positive product means walking away from it. With
    // forward (0, 0, 1), a movement of (0.3, 0, -0.2) gives -0.2 and pushes; a purely sideways one
    // gives 0 and goes to Push too, where its projection is nothing.
    Dot(movement, handle.forward()) > 0 ? Pull() : Push(movement);
}

// Here the box leads: it moves along the handle's axis, and the player is then drawn after it with
// the mover idle.
void PushableObjectHandler::Push(Vec3 movement) {
    ToggleSubstitute(true);
    playerEntity->characterController->updateMover = false;
    box()->MoveTo(box()->position() + Project(movement, InwardOf(*nearestHandle_)));
    SnapPlayerToHandle(*nearestHandle_, false);
    playerEntity->animatorController->StartPush();
}

// Here the player leads with the mover running, and the box is placed in front.
void PushableObjectHandler::Pull() {
    ToggleSubstitute(false);
    EntityCharacterController& legs = *playerEntity->characterController;
    legs.updateMover = true;

    const Vec3 centre = box()->position();
    // With the handle 1 from the centre, a radius of 0.5 and an offset of 0.1, the centre is kept
    // 1.6 ahead of the player.
    const float reach = Length(Flat(nearestHandle_->position() - centre)) + legs.radius + snapPositionOffset;
    box()->MoveTo(WithY(playerEntity->position() + playerEntity->forward() * reach, centre.y));
    playerEntity->animatorController->StartPull();
}

bool PushableObjectHandler::SnapPlayerToHandle(const SceneObject& handle, bool snap) {
    SceneObject& player = playerEntity->object();
    const Vec3 place = GetHandleSnapPosition(handle);
    const Quat facing = LookRotation(InwardOf(handle), player.up());
    // At a speed of 20 and a frame of 1/60 s, each step covers a third of what is left. The steps
    // shrink as the gap does, which is why arrival is judged by tolerances.
    const float share = snapSpeed * GameTime::deltaTime();
    player.SetRotation(Lerp(player.rotation(), facing, share));
    playerEntity->characterController->MoveTo(Lerp(player.position(), place, share));

    // Both must hold: closer than the distance limit, and facing within about 11 degrees at the
    // default 0.98.
    const bool hasArrived = Distance(player.position(), place) < snapApproximateDistance &&
                            Dot(InwardOf(handle), player.forward()) > snapApproximateDot;
    if (hasArrived && snap) player.SetPose(place, facing);
    return hasArrived;
}

void PushableObjectHandler::ToggleSubstitute(bool active) {
    if (entitySubstituteWhilePushing) entitySubstituteWhilePushing->SetActive(active);
}

KOVA_TYPE(PushBoxLandingPad, LitSwitch) { KOVA_FIELDS(padAreaCollider); }

void PushBoxLandingPad::OnZoneEnter(Collider& other) {
    if (other.Get<PushableObject>() && std::ranges::count(triggerColliders_, Ref(other)) == 0) {
        triggerColliders_.push_back(other);
    }
}

// A box can slide from partly to wholly inside without any enter or exit, so it has to be measured
// while it stays.
void PushBoxLandingPad::OnZoneStay(Collider& /*other*/) {
    if (!triggerColliders_.empty()) CheckBoxes();
}

void PushBoxLandingPad::OnZoneExit(Collider& other) {
    if (std::erase(triggerColliders_, Ref(other)) > 0) CheckBoxes();
}

void PushBoxLandingPad::CheckBoxes() {
    // Empty references must go before the test below dereferences the rest.
    std::erase_if(triggerColliders_, std::logical_not());

    const Bounds area = padAreaCollider->bounds();
    // Both extreme corners must lie inside. On a pad from 0 to 4, a box from 1 to 3 counts and one
    // from 3 to 5 does not. With no boxes the pad goes off.
    SetIsOn(std::ranges::any_of(triggerColliders_, [&](const Ref<Collider>& box) {
        return area.Contains(box->bounds().min()) && area.Contains(box->bounds().max());
    }));
}

KOVA_TYPE(PushBoxLandingPadAllCheck, Component) {
    KOVA_FIELDS(pushBoxLandingPads);
    KOVA_METHODS(CheckAllPads);
}

// Only ever opens: a pad that goes off later does not shut the door from here. An empty list
// counts as all on.
void PushBoxLandingPadAllCheck::CheckAllPads() {
    if (std::ranges::all_of(pushBoxLandingPads, &PushBoxLandingPad::isOn)) Get<GenericDoor>()->SetIsOpened(true);
}

}  // namespace kova
