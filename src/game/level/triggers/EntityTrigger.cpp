/*
 * Turns collider contacts into reports about entities, merges several triggers' reports into one
 * source, and teleports entities that a validator accepts. EntityTrigger lists who is inside;
 * leaving and being disabled both go through Release, which reports an exit only for a listed
 * entity. A teleport is a routine that waits, travels, and then restores rotation, activity and
 * camera. It tags the traveller, and a teleport zone that meets the tag removes it instead of
 * sending him on.
 */
#include "game/level/triggers/EntityTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/level/triggers/Disguise.h"
#include "game/level/triggers/EntityValidator.h"

namespace kova {

KOVA_TYPE(EntityTrigger, Component) {
    KOVA_FIELDS(onTriggerEnter, onTriggerExit, ignoreEntityTags, detectableObjectsLayers, ignoreTriggerCollider,
                ignoreDisguisedEntity, deactivateOnZoneEnter, deactivateOnZoneExit);
}

Ref<Entity> EntityTrigger::Notice(const Collider& other) const {
    if (!isEnabled() || (ignoreTriggerCollider && other.isTrigger())) return nullptr;
    return other.Get<Entity>();
}

void EntityTrigger::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = Notice(other);
    if (!entity || !detectableObjectsLayers.Contains(other.object().layer())) return;

    // An enemy-tagged disguise on a hero is judged by the enemy tag, unless
    // `ignoreDisguisedEntity` is on, which uses his own entity's tag.
    const EntityTag tag = ignoreDisguisedEntity ? entity->entityTag : DisguiseIdentity::ApparentTagOf(*entity);
    if (std::ranges::count(ignoreEntityTags, tag) > 0) return;

    // A second collider of the same entity is reported again below but not listed again, so one
    // Unsubscribe in Release matches the one Subscribe here.
    if (std::ranges::count(detectedEntities_, entity) == 0) {
        detectedEntities_.push_back(entity);
        entity->DisabledEvent.Subscribe(this, &EntityTrigger::Release);
    }
    onTriggerEnter(*entity);
    if (deactivateOnZoneEnter) object().SetActive(false);
}

void EntityTrigger::OnZoneExit(Collider& other) {
    const Ref<Entity> entity = Notice(other);
    // Release comes before the flag, so the zone stays active when the leaver was not listed, such
    // as an ignored entity or the second collider of one already released.
    if (entity && Release(*entity) && deactivateOnZoneExit) object().SetActive(false);
}

bool EntityTrigger::Release(Entity& entity) {
    // Taken off the list before the reactions run, so if one of them disables the entity, no
    // second exit is reported.
    if (std::erase(detectedEntities_, Ref(entity)) == 0) return false;

    entity.DisabledEvent.Unsubscribe(this, &EntityTrigger::Release);
    onTriggerExit(entity);
    return true;
}

KOVA_TYPE(EntityTriggerGroup, Component) { KOVA_FIELDS(onTriggerEnter, onTriggerExit, entityTriggers); }

void EntityTriggerGroup::OnFirstFrame() {
    for (const Ref<EntityTrigger>& member : entityTriggers) {
        if (!member) continue;
        member->onTriggerEnter.Subscribe(this, [this](Entity& entity) { onTriggerEnter(entity); });
        member->onTriggerExit.Subscribe(this, [this](Entity& entity) { onTriggerExit(entity); });
    }
}

KOVA_TYPE(EntityTeleportTrigger, Component) {
    KOVA_FIELDS(onTeleportStarted, destination, deactivateObjectBeforeTeleport, followDestinationRotation,
                snapCameraOnDestinationReached, teleportDelay, delayInRealtime, teleportDuration, teleportEase,
                doubleTeleport, upwardHeight, waitTime, destinationOffset, entityValidator);
}

void EntityTeleportTrigger::OnZoneEnter(Collider& other) {
    if (!destination || !entityValidator->IsValidEntity(other.object())) return;
    // Without this, two zones that lead to each other would send the traveller back and forth.
    if (const auto arrival = other.Get<TeleportingEntityTag>()) return arrival->Detach();
    Start(Teleport(other.object()));
}

Routine EntityTeleportTrigger::Teleport(Ref<SceneObject> target) {
    onTeleportStarted();
    if (deactivateObjectBeforeTeleport) target->SetActive(false);
    // Added after the deactivation, so that the tag's countdown, which OnActivated starts, waits
    // until the traveller is active again at the destination.
    target->Add<TeleportingEntityTag>();

    if (teleportDelay > 0) co_await (delayInRealtime ? RealSeconds(teleportDelay) : Seconds(teleportDelay));
    // The traveller can be destroyed during the delay or the trip, so he is checked again after
    // each wait.
    if (target) co_await Travel(target);
    if (!target) co_return;

    if (followDestinationRotation) target->SetRotation(destination->rotation());
    if (deactivateObjectBeforeTeleport) target->SetActive(true);
    if (!snapCameraOnDestinationReached) co_return;

    const Ref<MainCameraController> camera = MainCameraController::instance();
    if (camera && camera->target == target) camera->SnapToTarget();
}

Routine EntityTeleportTrigger::Travel(Ref<SceneObject> target) {
    // A double teleport takes precedence over a glide. With the defaults it holds him 100 units
    // above the destination for half a real second, then drops to the last line, which also serves
    // the instant teleport.
    if (doubleTeleport) {
        target->SetPosition(destination->position() + kUp * upwardHeight);
        co_await RealSeconds(waitTime);
    } else if (teleportDuration > 0) {
        co_await Tween::Move(target, destination->position() + destinationOffset, teleportDuration).Eased(teleportEase);
        co_return;
    }
    if (target) target->SetPosition(destination->position() + destinationOffset);
}

KOVA_PLAIN_TYPE(TeleportingEntityTag, Component);

Routine TeleportingEntityTag::DetachSoon() {
    // Not every frame has a physics step, and the trigger at the other end reports in the next one.
    co_await NextPhysicsStep();
    co_await NextFrame();
    Detach();
}

}  // namespace kova
