#pragma once

#include "game/bosses/seamonster/EnemyBoss_Kraken.h"
#include "game/gadgets/projectiles/Grenade.h"

namespace kova {

class ObjectActivateDeactivateScript;

/// Shows on the deck where slams will land and where swipes will sweep. It holds two families of markers, one lit at
/// a time, and switches between them with a pause when the phase changes.
class KrakenAttackIndicatorController : public Component {
public:
    static void Describe(TypeBuilder<KrakenAttackIndicatorController>& type);

    std::vector<Ref<ObjectActivateDeactivateScript>> swipeIndicators;
    std::vector<Ref<ObjectActivateDeactivateScript>> slamIndicators;  ///< The right row's slots, then the left's.
    float reactivateDelayDuration = 2;
    KrakenTentaclesType objectsType = KrakenTentaclesType::Undefined;  ///< The family that is up, if one is.
    std::vector<Ref<ObjectActivateDeactivateScript>> objects;

    void InitializeIndicators(KrakenTentaclesType type);
    void ActivateObjects(bool active);
    /// Only a slam marker of the slam family: before the family has switched over there is none to light.
    void ActivateOneObject(int index, bool active);
    virtual void DeactivateObjectsWhenEnter(CollisionMessageRelay& relay, Collider& collider);
    void InitializeRelayers(SceneObject& marker);
    Routine ActivatingIndicators(KrakenTentaclesType type);

protected:
    void OnFirstFrame() override;

private:
    RoutineHandle switching_;
};

/// Marks where a thrown barrel is headed: at its target, or every other time ahead of it.
class ThrowTargetIndicator : public Component {
public:
    static void Describe(TypeBuilder<ThrowTargetIndicator>& type);

    Ref<SceneObject> throwTargetPositionIndicatorTemplate;
    Vec3 throwTargetPositionIndicatorOffset{0, 1, 0};
    float predictionRange = 2;
    bool canFollowTarget = false;
    Ref<SceneObject> spawnedIndicator;
    Ref<SceneObject> currentTarget;
    int throwAmount = 0;

    void SpawnIndicator(const Ref<SceneObject>& target);
    void UpdatePosition();
    void Reset() { spawnedIndicator = nullptr; }

protected:
    void LateTick() override;
};

/// The barrel a tentacle throws. It flies by the velocity it was given, or, armed with a target, along a fixed arc
/// from where it was let go to where the target stood, again and again until it goes off.
class ExplosiveWoodenBarrel : public Grenade {
public:
    static void Describe(TypeBuilder<ExplosiveWoodenBarrel>& type);

    Ref<SceneObject> target;
    float slowThrowingSpeed = 1;  ///< Seconds for one pass along the arc.
    Vec3 targetPositionOffset;
    bool isActivated = false;
    float height = 10;
    float elapsedTime = 0;
    float deltaTime = 0;
    Vec3 initialPosition;
    Vec3 targetPosition;

    void Initialize();
    virtual void UpdateTargetTracking();

    /// The point at `t` of an arc from `start` to `end` whose top lies `height` above the straight line.
    static Vec3 Arc(Vec3 start, Vec3 end, float height, float t);

    void Tick() override;
    void OnDeactivated() override;
};

/// Places numbered slots evenly on an arc of a circle round a centre, and spawns things there.
struct SpawnInCircle {
    static void Describe(TypeBuilder<SpawnInCircle>& type);

    Ref<SceneObject> template_;
    Ref<SceneObject> centerPoint;  ///< The centre, and the yaw the arc turns with.
    Ref<SceneObject> parent;
    float areaAngle = 0;
    int numberToSpawn = 8;
    float radius = 1;
    float heightOffset = 0;
    int angleOffset = 0;
    bool spawnAtMedianAngle = false;
    std::vector<Ref<SceneObject>> spawnedList;
    std::vector<Vec3> spawnedCircularPosition;
    std::optional<Vec3> center;

    void Initialize(int amountToSpawn, bool setCenter);
    Vec3 GetPointInCircle(int spawnNumber, bool shouldSpawnAtOppositeSide) const;
    Vec3 GetPosition(Vec3 center, float angleBetweenObjects) const;
    Ref<SceneObject> SingleCircleSpawn(int spawnNumber, bool shouldSpawnAtOppositeSide) const;
    void CircleSpawn(bool shouldSpawnAtOppositeSide);
};

}  // namespace kova
