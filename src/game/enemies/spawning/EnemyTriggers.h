#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Door;
class Enemy;

/// Hides a group of placed enemies until a visible player walks in, then brings them in one by one.
/// Deactivating it hides them again.
class EnemyActivationTrigger : public Component {
public:
    static void Describe(TypeBuilder<EnemyActivationTrigger>& type);

    std::vector<Ref<SceneObject>> enemies;
    float activationInterval = 0.3f;
    float activationDelay = 0.1f;
    Ref<SceneObject> spawnEffectTemplate;  ///< Only for objects on the enemy layer.
    float spawnDelay = 0.1f;

    bool isTriggered() const { return isTriggered_; }

    void Trigger();  ///< Only the first call counts.
    void DeactivateEnemies();

private:
    void OnFirstFrame() override { DeactivateEnemies(); }
    void OnDeactivated() override { DeactivateEnemies(); }
    void OnZoneEnter(Collider& other) override;

    Routine ActivateEnemies();

    bool isTriggered_ = false;
};

/// Reacts to an enemy walking in, for instance by opening a door for a patrol.
class EnemyActionTrigger : public Component {
public:
    static void Describe(TypeBuilder<EnemyActionTrigger>& type);

    ReactionList<> triggerEnterEvent;
    float delayInvoke = 0;
    bool deactivateOnTriggered = true;

    void InvokeEvent() { triggerEnterEvent(); }

private:
    void OnZoneEnter(Collider& other) override;
};

/// Acts on every death that leaves all of its enemies dead.
class EnemyGroupWatcher : public Component {
public:
    static void Describe(TypeBuilder<EnemyGroupWatcher>& type);

    std::vector<Ref<Enemy>> enemies;

private:
    void OnFirstFrame() override;
    void OnEnemyDestroyed();

    virtual void OnGroupDestroyed() = 0;
};

class EnemyGroupDeathTrigger : public EnemyGroupWatcher {
public:
    static void Describe(TypeBuilder<EnemyGroupDeathTrigger>& type);

    ReactionList<> enemyGroupDeathEvent;
    float delayInvoke = 0;

    void InvokeEvent() { enemyGroupDeathEvent(); }

private:
    void OnGroupDestroyed() override;
};

class EnemyDoorKeeper : public EnemyGroupWatcher {
public:
    static void Describe(TypeBuilder<EnemyDoorKeeper>& type);

    Ref<Door> door;

private:
    void OnGroupDestroyed() override;
};

/// A safety net that kills the enemies that have left the level.
class EnemyCorrectionDestroyer : public Component {
private:
    void OnZoneEnter(Collider& other) override { KillEnemy(other); }
    void OnZoneStay(Collider& other) override { KillEnemy(other); }
    void OnZoneExit(Collider& other) override { KillEnemy(other); }

    static void KillEnemy(Collider& other);
};

}  // namespace kova
