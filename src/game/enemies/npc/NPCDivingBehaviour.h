#pragma once

#include "engine/scene/Component.h"
#include "game/framework/helpers/Ranges.h"

namespace kova {

class Camera;
class PlayerDiveController;
class PlayerEntity;
class PlayerSpawner;
class RigidBody;

/// Has a squad member skydive beside the player, drifting about but staying on the screen.
class NPCDivingBehaviour : public Component {
public:
    static void Describe(TypeBuilder<NPCDivingBehaviour>& type);

    float moveSpeed = 20;
    bool attachToTargetPlayer = true;
    bool activateOnStart = false;
    Vec3 downwardForce;                  ///< A velocity.
    FloatRange horizontalClampPosition;  ///< In the viewport, as is the next.
    FloatRange verticalClampPosition;
    Ref<PlayerSpawner> targetPlayerSpawner;
    float autoInputInterval = 1;
    bool isCharacterPlayableAfterDeactivate = false;
    bool canMoveAround = true;
    bool shouldClampPosition = true;
    float distanceToStartFollow = 5;  ///< Along Z.
    bool shouldFollowGivenTargetVelocity = false;

    Ref<PlayerEntity> targetPlayer;

    bool shouldDive() const { return targetPlayer && targetRigidbody_; }

    void Activate();
    void Deactivate();
    /// It takes over that diver's fall once it has come close enough.
    void SetTargetToFollow(PlayerDiveController& target);

private:
    void OnFirstFrame() override { Start(ActivateAfterFirstStep()); }
    void PhysicsTick() override;

    Routine ActivateAfterFirstStep();
    void SetDiving(bool isDiving);
    void MatchFollowedDiver();
    void UpdateDrift();
    void KeepOnScreen();

    Ref<RigidBody> targetRigidbody_;
    Ref<Camera> mainCamera_;
    Ref<SceneObject> givenTarget_;
    Vec3 followVelocity_;
    Vec2 drift_;
    float elapsedTimeSinceLastInput_ = 0;
};

}  // namespace kova
