#pragma once

#include "game/enemies/core/AIStateMachine.h"
#include "game/enemies/core/Enemy.h"

namespace kova {

class AudioSource;
class GenericEnemy;
class ProjectileWeapon;
class Seeker;
struct NavigationPath;

/// A plain guard without eyes: it chases a player who comes near or hurts it, and then walks back to its post.
class SimpleEnemy : public Enemy {
public:
    static void Describe(TypeBuilder<SimpleEnemy>& type);

    Ref<Seeker> seeker;  ///< Without one it never leaves its post.
    Ref<ProjectileWeapon> weapon;
    float firingDistance = 5;
    float firingInterval = 0.3f;
    float movementSpeed = 10;
    float rotateSpeed = 20;
    float lostTargetDistance = 5;
    float nextWaypointDistance = 0.5f;
    int damage = 5;
    float damageForce = 50;
    LayerMask obstacleLayers = LayerMask::All();

    Vec3 guardPosition;
    Ref<Entity> currentTarget;

    Ref<AnyAIStateMachine> machine() const { return machine_.get(); }

    void LookAt(Vec3 targetPosition);
    void MoveTowards(Vec3 targetPosition);  ///< It always walks the way it faces.
    void SeekPath(Vec3 targetPosition);
    void FollowCurrentPath();
    bool IsCurrentTargetInLineOfSight() const;

protected:
    void OnCreate() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnDeactivated() override;
    void OnContact(const Contact& collision) override;
    void OnZoneEnter(Collider& other) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;

private:
    void OnPathCompleted(const NavigationPath& path);
    void ChaseIfPlayer(const Ref<Entity>& entity);

    std::unique_ptr<AIStateMachine<SimpleEnemy>> machine_;
    std::vector<Vec3> currentPath_;
    std::size_t currentPathPointIndex_ = 0;
    bool reachedPathEnd_ = false;
};

class SimpleEnemy_Guard : public AIState<SimpleEnemy> {
public:
    void begin() override { context->SeekPath(context->guardPosition); }
    void update(float deltaTime) override;
};

class SimpleEnemy_Chase : public AIState<SimpleEnemy> {
public:
    static constexpr float SeekInterval = 0.5f;

    void begin() override;
    void update(float deltaTime) override;

private:
    void Engage(Vec3 targetPosition);

    double lastSeekTime_ = 0;
};

/// A plain fixed gun. It fires at a player who came near or hurt it, through walls and whatever the state of the game.
class Turret : public Enemy {
public:
    static void Describe(TypeBuilder<Turret>& type);

    Ref<ProjectileWeapon> weapon;
    float firingDistance = 5;
    float firingInterval = 0.3f;
    float rotateSpeed = 20;
    bool freezeRotationY = false;
    LayerMask obstacleLayers = LayerMask::All();

    Ref<Entity> currentTarget;

    bool IsCurrentTargetInLineOfSight() const;

protected:
    void Tick() override { UpdateAction(); }
    void OnZoneEnter(Collider& other) override;
    void OnHurt(Ref<Entity> attacker, bool shouldCancelAction) override;

private:
    void UpdateAction();
};

/// Turns its object by a fixed angle at a fixed interval.
class TurretRotate : public Component {
public:
    static void Describe(TypeBuilder<TurretRotate>& type);

    float rotateInterval = 1;
    float rotateAngleX = 0;
    float rotateAngleY = 90;
    float rotateAngleZ = 0;

private:
    void OnFirstFrame() override { Start(Rotate()); }
    Routine Rotate();
};

/// Mutes an enemy's movement sound while it stands still.
class SimpleEnemyMovementSoundController : public Component {
public:
    static void Describe(TypeBuilder<SimpleEnemyMovementSoundController>& type);

    Ref<GenericEnemy> enemy;
    Ref<AudioSource> movementSound;
    float minSpeedToEnableMovementSound = 1;

private:
    void Tick() override;
};

}  // namespace kova
