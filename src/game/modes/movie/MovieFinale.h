#pragma once

#include "game/events/framework/GenericEvents.h"

namespace kova {

class AudioClip;
class CameraShakeBehaviour;
class ControllableEntityWeapon;
class EnemyCodeMercenary;
class EnemyCodeMercenary_Leader;
class Entity;
class EntityTrigger;
class Grenade;
class LevelCountdownTimerController;
class NPCPlayerBehaviour_Seek;
class PlayerCharacterController;
class PlayerSpawner;
class RockingShipMovement;
class ViewController;

/// The three agents walk in on the leader and his two men: Serrin's shot scatters them, Serrin and Dunmo take the two
/// men, and Tavro is left facing the leader alone.
class Event_MissionMovie_AgentsArrival : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_AgentsArrival>& type);

    static constexpr std::string_view DialogAgentsArrival = "Dialog_MissionMovie_AgentsArrival";
    static constexpr std::string_view DialogTavroVsBoss = "Dialog_MissionMovie_TavroVsBoss";
    static constexpr float AttackInterval = 0.5f;

    Ref<NPCPlayerBehaviour_Seek> npc_Tavro;
    Ref<NPCPlayerBehaviour_Seek> npc_Pemra;
    Ref<NPCPlayerBehaviour_Seek> npc_Dunmo;
    Ref<SceneObject> tavro_Destination;
    Ref<SceneObject> pemra_Destination;
    Ref<SceneObject> dunmo_Destination;
    Ref<SceneObject> serrinShootTarget;
    Ref<SceneObject> boss_Destination;
    Ref<SceneObject> tavro_BossDestination;
    Ref<EnemyCodeMercenary> enemyCodeMercenaryOne;
    Ref<EnemyCodeMercenary> enemyCodeMercenaryTwo;
    Ref<EnemyCodeMercenary_Leader> enemyCodeMercenaryBoss;
    Ref<ViewController> backdrop;
    Ref<ViewController> letterBox;
    Ref<ViewController> bossWarningView;
    Ref<SceneObject> blockade;
    std::string yoyoShieldTutorialName;
    Ref<PlayerEntity> entity_Tavro;
    Ref<PlayerEntity> entity_Pemra;  ///< Serrin.
    Ref<PlayerEntity> entity_Dunmo;

    Routine Play() override;

    /// The agent's weapon is aimed at the target, and its button pressed and let go once.
    static void InputAttackCommand(PlayerCharacterController& agent, Ref<SceneObject> target);
    Routine AttackThreeTimes(Ref<PlayerCharacterController> agent, Ref<SceneObject> target);
    void DisableEnemyDetection();

protected:
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

/// The leader is beaten: the squad gathers round him, he blinds them with a flashbang and runs for it, and Tavro is
/// sent on after him.
class Event_MissionMovie_EnemyDefeated : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_EnemyDefeated>& type);

    static constexpr std::string_view DialogEnemyDefeated = "Dialog_MissionMovie_EnemyDefeated";
    static constexpr std::string_view DialogEnemyRunAway = "Dialog_MissionMovie_EnemyRunAway";
    static constexpr float FlashbangAngle = 30;  ///< Degrees above the level.

    Ref<NPCPlayerBehaviour_Seek> npc_Pemra;
    Ref<NPCPlayerBehaviour_Seek> npc_Dunmo;
    Ref<EnemyCodeMercenary_Leader> enemyLeader;
    Ref<Grenade> grenade;
    Ref<SceneObject> grenadeTargetPoint;
    Ref<SceneObject> pemraSpawnPoint;
    Ref<SceneObject> dunmoSpawnPoint;
    Ref<SceneObject> enemyGatherPoint;
    Ref<SceneObject> tavroGatherPoint;
    Ref<SceneObject> pemraGatherPoint;
    Ref<SceneObject> dunmoGatherPoint;
    Ref<SceneObject> enemyStartRunPoint;
    Ref<SceneObject> enemyRunDestination;
    Ref<SceneObject> pemraChaseDestination;
    Ref<SceneObject> dunmoChaseDestination;
    Ref<EntityTrigger> destinationTrigger;
    Ref<GameEventObject> explosionEvent;
    Ref<ViewController> blackfader;
    Ref<ViewController> letterBox;
    Ref<SceneObject> blockade;
    Ref<SceneObject> invisibleWall;
    Ref<PlayerEntity> entity_Tavro;
    Ref<PlayerEntity> entity_Pemra;
    Ref<PlayerEntity> entity_Dunmo;

    Routine Play() override;

    void DisableEnemyDetection();
    void ThrowFlashbangTo(Vec3 firingPoint, Vec3 targetPosition, float angle);
    void OnDestinationReached(Entity& entity);

protected:
    void OnTornDown() override;
};

/// A blast at the back of the plane: smoke, a gale through the breach and a countdown, while Tavro makes for the
/// cockpit. Running out of time loses the level, with no second try.
class Event_MissionMovie_ExplosionOnPlane : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_ExplosionOnPlane>& type);

    static constexpr std::string_view DialogExplosion = "Dialog_MissionMovie_Explosion";
    static constexpr std::string_view DialogSerrinInstructsTavro = "Dialog_MissionMovie_SerrinInstructsTavro";
    static constexpr std::string_view DialogTavroGoesIntoCockpit = "Dialog_MissionMovie_TavroGoesIntoCockpit";
    static constexpr int ScanraSlot = 2;

    Ref<CameraShakeBehaviour> shortCameraShake;
    Ref<CameraShakeBehaviour> longCameraShake;
    Asset<AudioClip> explosionSound;
    Asset<AudioClip> dangerMusic;
    Ref<RockingShipMovement> rockingAirplane;
    Ref<SceneObject> fanBlowers;
    Ref<SceneObject> backAreaSmoke;
    Ref<SceneObject> midAreaSmoke;
    Ref<EntityTrigger> entityTrigger;
    Ref<ViewController> whiteFader;  ///< Closes by itself.
    Ref<PlayerSpawner> pemraSpawner;
    Ref<SceneObject> pemraSpawnPoint;
    float countdownDuration = 10;      ///< As the clock shows it.
    float countdownTimerSpeed = 0.3f;  ///< Shown seconds for each second of game time.
    float endingCameraZoomOutDistance = -35;
    Ref<ViewController> endingScreenFadeView;
    Ref<LevelCountdownTimerController> timer;
    Ref<PlayerEntity> entity_Tavro;
    Ref<PlayerEntity> entity_Pemra;

    /// Once the clock has run out the run is lost, even while the screen is still fading.
    bool hasTimedOut() const { return hasTimedOut_; }

    Routine Play() override;

    void ActivateScanra(Entity& entity);
    void OnTimerCountdownFinished();
    Routine ProcessEnding(bool success);

protected:
    void OnTornDown() override;

private:
    bool hasTimedOut_ = false;
};

/// At the cockpit door a last blow throws Tavro back; the closing film shows how the flight ends, and the event is won.
class Event_MissionMovie_Ending : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionMovie_Ending>& type);

    static constexpr std::string_view DialogTavroKnockback = "Dialog_MissionMovie_TavroKnockback";
    static constexpr std::string_view DialogTavroQuestion = "Dialog_MissionMovie_TavroQuestion";
    static constexpr float StunDuration = 5;

    std::string Video_MovieEndingPath;
    Ref<CameraShakeBehaviour> shortCameraShaker;
    Ref<CameraShakeBehaviour> longCameraShaker;
    Ref<SceneObject> hitImpactEffect;
    Vec3 hitImpactPositionOffset;
    Vec3 knockbackForce;
    Ref<ViewController> backdrop;
    Ref<ViewController> endingImage;  ///< Closes by itself.
    Ref<PlayerEntity> entity_Tavro;
    Ref<LevelCountdownTimerController> timer;

    Routine Play() override;
};

/// The finale's intro hands over to the agents' arrival, with no stick or heroes' panel in between.
class LevelIntro_MissionMovie_5 : public LevelIntroEvent {
    void OnFirstFrame() override;
    void OnEventEnded() override;
};

}  // namespace kova
