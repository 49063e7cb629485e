#pragma once

#include "engine/scene/Component.h"

namespace kova {

class CollisionMessageRelay;
class Entity;

/// Watches something that has just been struck, and spawns one effect where it crashes into something else.
class CollisionImpactSpawner : public Component {
public:
    static void Describe(TypeBuilder<CollisionImpactSpawner>& type);

    Ref<SceneObject> impactEffectTemplate;
    Vec3 impactEffectPositionOffset;  ///< With Y along the normal of the surface that was hit.
    float activeDuration = 3;

    /// An effect that explodes counts as `attacker`'s.
    void Initialize(Ref<Entity> attacker, Ref<SceneObject> target);
    void Deactivate();

private:
    void Tick() override;
    void OnDeactivated() override { DropRelay(); }
    void OnTargetContact(CollisionMessageRelay& sender, const Contact& contact);
    void DropRelay();

    Ref<CollisionMessageRelay> collisionMessageRelay_;
    Ref<Entity> attacker_;
    Ref<SceneObject> target_;
    double activeStartTime_ = 0;
};

}  // namespace kova
