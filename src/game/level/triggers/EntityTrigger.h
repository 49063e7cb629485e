#pragma once

#include "engine/tween/Ease.h"
#include "game/entities/Entity.h"

namespace kova {

class EntityValidator;

/// A zone that reports entities rather than colliders. One that dies or vanishes inside it counts as leaving.
class EntityTrigger : public Component {
public:
    static void Describe(TypeBuilder<EntityTrigger>& type);

    using EntityTriggerEvent = ReactionList<Entity&>;

    EntityTriggerEvent onTriggerEnter;  ///< Once for each of its colliders.
    EntityTriggerEvent onTriggerExit;   ///< As soon as the first of them leaves.
    std::vector<EntityTag> ignoreEntityTags;
    LayerMask detectableObjectsLayers = LayerMask::All();
    bool ignoreTriggerCollider = true;
    bool ignoreDisguisedEntity = false;  ///< Sees through disguises.
    bool deactivateOnZoneEnter = false;
    bool deactivateOnZoneExit = false;

    const std::vector<Ref<Entity>>& detectedEntities() const { return detectedEntities_; }

protected:
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;

private:
    Ref<Entity> Notice(const Collider& other) const;
    bool Release(Entity& entity);  ///< False when it was not inside.

    std::vector<Ref<Entity>> detectedEntities_;
};

/// Passes on the reports of several triggers, without merging them.
class EntityTriggerGroup : public Component {
public:
    static void Describe(TypeBuilder<EntityTriggerGroup>& type);

    EntityTrigger::EntityTriggerEvent onTriggerEnter;
    EntityTrigger::EntityTriggerEvent onTriggerExit;
    std::vector<Ref<EntityTrigger>> entityTriggers;

protected:
    void OnFirstFrame() override;
};

/// Sends whoever enters it somewhere else: at once, in a glide, or by way of the sky.
class EntityTeleportTrigger : public Component {
public:
    static void Describe(TypeBuilder<EntityTeleportTrigger>& type);

    ReactionList<> onTeleportStarted;
    Ref<SceneObject> destination;
    bool deactivateObjectBeforeTeleport = false;
    bool followDestinationRotation = true;
    bool snapCameraOnDestinationReached = false;
    float teleportDelay = 0;
    bool delayInRealtime = false;
    float teleportDuration = 0;  ///< Above 0 it is a glide.
    Ease teleportEase = Ease::OutQuad;
    bool doubleTeleport = false;  ///< First waits `waitTime` real seconds at `upwardHeight` above the destination.
    float upwardHeight = 100;
    float waitTime = 0.5f;
    Vec3 destinationOffset;
    Ref<EntityValidator> entityValidator;

protected:
    void OnZoneEnter(Collider& other) override;

private:
    Routine Teleport(Ref<SceneObject> target);
    Routine Travel(Ref<SceneObject> target);
};

/// Keeps a traveller from being sent straight back. It lasts only for an active object's next physics step, so after
/// a delay or a glide it is gone unless the traveller was deactivated for the trip.
class TeleportingEntityTag : public Component {
public:
    void Detach() { DestroyComponent(); }

protected:
    void OnActivated() override { Start(DetachSoon()); }

private:
    Routine DetachSoon();
};

}  // namespace kova
