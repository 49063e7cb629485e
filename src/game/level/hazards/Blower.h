#pragma once

#include "game/level/Occupants.h"
#include "game/level/switching/Switchable.h"

namespace kova {

class AutoRotate;
class BoxCollider;
class CollisionMessageRelay;
class ParticleSystem;

/// A fan that pushes along its up axis, as hard over a second at any frame rate. Whatever stands first on that axis
/// shelters everyone else.
class Blower : public SwitchableMachine {
public:
    static void Describe(TypeBuilder<Blower>& type);

    Ref<CollisionMessageRelay> triggerArea;
    Ref<BoxCollider> triggerAreaCollider;
    float blowForce = 10;  ///< The push of a 60th of a second.
    float blowDistance = 0;
    LayerMask obstacleLayers = LayerMask::All();
    float obstacleCheckRadius = 0.5f;
    Ref<SceneObject> obstacleCheckOrigin;
    Ref<ParticleSystem> windEffect;
    Ref<AutoRotate> fanRotator;
    bool ignoreObstacle = false;

    Vec3 blowDirection() const { return object().up(); }
    bool IsBlockedByObstacle(const Entity& target) const;
    void OnBlowDistanceChanged();  ///< Lays its parts out.

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void ApplyState() override;

private:
    void OnAreaEntered(CollisionMessageRelay& sender, Collider& other);
    void OnAreaLeft(CollisionMessageRelay& sender, Collider& other);

    Occupants triggerEntities_;
};

/// While it is enabled, no wind moves its entity.
class WindResistor : public Component {};

}  // namespace kova
