#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/entities/status/StatusEffectTypes.h"

namespace kova {

class CollisionImpactSpawner;
class Entity;
class Renderer;

/// A trigger volume on an attacking fist, baton or tentacle. It only reports what it touches; its binder does the harm.
class HitBox : public Component {
public:
    static void Describe(TypeBuilder<HitBox>& type);

    Event<HitBox&, Entity&> HitTargetEvent;

    Ref<Entity> owner;
    Ref<Renderer> boxRenderer;  ///< An authoring aid, hidden in play.
    float damage = 1;           ///< Rounded after the owner's attack multiplier.
    float hurtDuration = 0.5f;
    float force = 50;
    float forceMultiplierIfBlocked = 0.5f;
    bool breakDefense = false;
    Vec3 relativeForceDirection = kForward;
    LayerMask hitableObjectLayers = LayerMask::All();
    Ref<SceneObject> hitEffectTemplate;
    bool hitEffectFollowHitDirection = false;
    Ref<SceneObject> blockEffectTemplate;
    std::vector<StatusAilmentType> statusAilments;
    float statusAilmentDuration = 1;
    bool applyHitPause = false;  ///< The owner's weapon freezes the action for a moment.
    float hitPauseDuration = 0.0001f;
    float hitPauseDelay = 0.01f;
    Ref<CollisionImpactSpawner> collisionImpactSpawnerTemplate;

    Vec3 GetHitForce() const;
    /// Whether a pane that stops shots stands between the owner and `target`: a blow reaches no further than a shot.
    bool IsScreened(const Entity& target) const;

protected:
    void OnCreate() override;
    void OnZoneEnter(Collider& other) override;
};

/// Makes the hit boxes of a model strike for one entity.
class EntityHitboxBinder : public Component {
public:
    static void Describe(TypeBuilder<EntityHitboxBinder>& type);

    Event<HitBox&, Entity&> PreHitTargetEvent;
    Event<HitBox&, Entity&> PostHitTargetEvent;
    std::function<Vec3(Vec3 force, HitBox&)> hitboxHitForcePostProcessor;  ///< Lets a weapon reshape the push.

    Ref<Entity> ownerEntity;
    std::vector<Ref<SceneObject>> hitBoxGroups;
    std::vector<Ref<HitBox>> hitBoxes;

    virtual void Initialize(Ref<Entity> entity);  ///< Harmless to repeat.
    void ToggleHitBoxGroups(bool active);
    void FindHitBoxes();  ///< Fills both lists from the children.

protected:
    virtual Vec3 CalculateHitboxHitForce(HitBox& hitbox, bool isTargetHurt);
    virtual void OnHitBoxHitTarget(HitBox& hitbox, Entity& target);
};

}  // namespace kova
