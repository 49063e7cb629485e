#pragma once

#include "engine/physics/Collider.h"
#include "game/enemies/core/Enemy.h"

namespace kova {

class AlertIconController;
class CronDropper;
class EntitySenseTrigger;
class EntitySensor;
class VisibilityEventRelay;
enum class GameState;

/// The enemy that notices. It takes the nearest target it can see, passes the alarm on to its neighbours and hurts
/// what it bumps into. A target that leaves its view stays its target: subclasses decide when to give up.
class GenericEnemy : public Enemy {
public:
    static void Describe(TypeBuilder<GenericEnemy>& type);

    Event<GenericEnemy&> TargetDetectedEvent;
    ReactionList<> onTargetDetected;

    bool updateWhenVisibleOnly = false;

    int contactDamage = 1;
    float contactDamageForce = 50;
    bool contactDamageBreakDefense = false;
    Ref<SceneObject> contactDamageEffectTemplate;

    float minVisionAngleDot = 0;  ///< The cosine of half its field of view.
    LayerMask obstacleLayers = LayerMask::All();

    LayerMask platformLayers = LayerMask::All();
    Ref<SceneObject> groundCheckOrigin;  ///< At the feet. Without it the enemy is never grounded.
    float groundCheckRadius = 0.25f;
    float groundCheckDistance = 1.5f;
    float groundedDistance = 0.12f;
    float rotateSpeed = 5;

    bool shouldToggleAlertIconOnTargetDetected = true;
    Ref<AlertIconController> alertIcon;
    Ref<CronDropper> cronDropper;
    Ref<VisibilityEventRelay> mainRendererVisibilityRelay;  ///< The main renderer's own, when not set.
    Ref<SceneObject> shadow;

    Ref<SceneObject> targetDetectionRangeTrigger;  ///< Holds a trigger sphere of diameter 1.
    float targetDetectionInterval = 0.1f;
    bool ignorePotentialTargetIfCurrentTargetExisted = false;
    bool canDetectInvisibleTarget = false;
    bool applyDamageToInvisibleTargetOnContact = true;
    bool shouldAlertNearbyEnemiesOnTargetDetected = true;
    bool shouldIgnoreAlertOnTargetDetected = false;
    float nearbyEnemiesAlertDelay = 0.2f;
    float nearbyAlertIgnoreDuration = 0.5f;
    std::vector<Ref<EntitySensor>> entitySensors;

    Ref<Entity> currentTarget;  ///< Writing it tells nobody; `SetCurrentTarget` does.
    std::optional<Vec3> lastTargetPosition;
    std::optional<Vec3> currentTargetPosition;  ///< As of the last detection; without a target, the one above.
    Vec3 startPosition;
    Quat startRotation;
    std::vector<Ref<GenericEnemy>> nearbyEnemies;

    int finalContactDamage() const { return RoundToInt(attackMultiplier * float(contactDamage)); }
    Vec3 velocity() const override { return velocity_; }  ///< Its own pace, apart from its body's fall and knock-back.
    void SetVelocity(Vec3 velocity) override { velocity_ = velocity; }

    // Sight

    virtual Vec3 GetForwardDirection() const { return forward(); }
    bool IsTargetInLineOfSight(const SceneObject& target) const;
    bool IsTargetInLineOfSight(const Entity& target) const { return IsTargetInLineOfSight(target.object()); }
    bool IsTargetInLineOfSight(const SceneObject& target, Vec3 forward) const;
    bool SeesCurrentTarget() const { return currentTarget && IsTargetInLineOfSight(*currentTarget); }
    bool IsBlockedByObstacle(Vec3 targetPosition, const Ref<SceneObject>& target = {}) const;

    // Targets

    void SetCurrentTarget(Ref<Entity> target);
    virtual void LostCurrentTarget();
    void ToggleAlertIcon(bool active);
    void SetTargetDetectionRange(float radius);
    void TriggerTargetDetection();  ///< Has everything in range enter it anew, as after a change of sides.
    virtual void OnNearbyEnemyDetectedTarget(GenericEnemy& sender);
    virtual void OnSensorDetected(EntitySenseTrigger& /*senseTrigger*/) {}

    // Turning. Directions are measured from the enemy's origin, whichever part turns.

    virtual void LookAt(Vec3 targetPosition, bool freezeRotationY);
    virtual void LookAt(Vec3 targetPosition, SceneObject& rotator, bool freezeRotationY);
    virtual void LookAt(Vec3 targetPosition, SceneObject& rotator, float speed, bool freezeRotationY);
    virtual void SetLookRotation(Vec3 targetPosition, SceneObject& rotator, bool freezeRotationY);  ///< At once.
    using Entity::SetRotation;
    virtual void SetRotation(SceneObject& rotator, Quat rotation);

    virtual void ChangeStartPosition(const SceneObject& newPosition) { startPosition = newPosition.position(); }

protected:
    void OnFirstFrame() override;
    void Tick() override;
    void OnZoneEnter(Collider& other) override;
    void OnZoneExit(Collider& other) override;
    void OnContact(const Contact& collision) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;
    void OnKilled(Ref<Entity> attacker) override;
    void OnStatusEffectAdded(StatusEffect& effect) override;

    virtual void OnVisible(VisibilityEventRelay& sender);
    virtual void OnInvisible(VisibilityEventRelay& sender);
    virtual void DetectCurrentTarget();
    virtual void OnTargetDetected();
    virtual void OnCollidedWithEntity(Entity& entity, Vec3 contactPoint);
    virtual void OnGameCompletedOrGameOver() { LostCurrentTarget(); }

    virtual void UpdateMovement();
    virtual void UpdateGroundedState();
    virtual bool GroundCheck(Vec3 origin);
    void Brake(float drag);  ///< One frame's worth.

    std::vector<Ref<Entity>> potentialTargets;
    bool hitGround = false;
    RayHit groundHit;
    bool shouldRunUpdateInThisFrame = false;  ///< Set by `Tick` when the enemy is free to act.
    Quat lookRotation;

private:
    bool CanPerceive(const Entity& entity) const { return canDetectInvisibleTarget || !entity.invisible(); }
    void DropInvalidTarget();
    void PickNearestVisibleTarget();
    void WakeBody();
    void OnGameStateChanged(GameState state);
    Routine AlertNearbyEnemies(float delay);

    Vec3 velocity_;
    double lastTargetDetectionTime_ = 0;
    double lastNearbyAlertTime_ = 0;
};

}  // namespace kova
