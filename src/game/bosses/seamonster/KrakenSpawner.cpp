/*
 * Brings the boss into the arena and drives its scripted tentacles. SpawnKraken picks a template
 * by difficulty, spawns it and has the initializer copy the arena's references into the new head.
 * SpawnTentacle needs that head, since the head makes the tentacle and holds the slam slots. The
 * tentacles are kept in a list, through which SmashAttack, EndSlam and RemoveTentacle reach them
 * all at once.
 */
#include "game/bosses/seamonster/KrakenSpawner.h"

#include "engine/scene/Pool.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Tentacles.h"
#include "game/bosses/seamonster/KrakenBreath.h"

namespace kova {

KOVA_ENUM(DifficultyLevel, Easy, Normal, Hard);

KOVA_TYPE(KrakenPositionsInitializer, Component) {
    KOVA_FIELDS(headIdlePoint, breathAttackHeadPosition, statsPanel, indicatorController, separateThrowSpawnPoints,
                leftTentacleSlamPosition, rightTentacleSlamPosition, tentacleSwipePosition_Right,
                tentacleSwipePosition_Left, tentacleBigSwipePosition_Right, tentacleBigSwipePosition_Left,
                toxicGasZones, invisibleWall);
}

void KrakenPositionsInitializer::Initialize(EnemyBoss_Kraken_Body& kraken) {
    kraken.headIdlePoint = headIdlePoint;
    kraken.breathAttackHeadPosition = breathAttackHeadPosition;
    kraken.statsPanel = statsPanel;
    kraken.indicatorController = indicatorController;
    kraken.separateThrowSpawnPoints = separateThrowSpawnPoints;
    kraken.leftTentacleSlamPosition = leftTentacleSlamPosition;
    kraken.rightTentacleSlamPosition = rightTentacleSlamPosition;
    kraken.tentacleSwipePosition_Right = tentacleSwipePosition_Right;
    kraken.tentacleSwipePosition_Left = tentacleSwipePosition_Left;
    kraken.tentacleBigSwipePosition_Right = tentacleBigSwipePosition_Right;
    kraken.tentacleBigSwipePosition_Left = tentacleBigSwipePosition_Left;
    // Makes this object the parent of what the head's tentacle spawner places with CircleSpawn.
    kraken.tentacleSpawner.parent = object();
    // The zones belong to the breath weapon and not to the head, so a head without one goes
    // without them.
    if (kraken.breathWeapon) kraken.breathWeapon->toxicGasZones = toxicGasZones;
}

KOVA_TYPE(KrakenSpawner, Component) {
    KOVA_FIELDS(spawnPoint, difficultyLevel, kraken_Easy, kraken_Normal, kraken_Hard, krakenInitializer,
                spawnKrakenHeadOnStart, startAttackingOnSpawned);
    KOVA_METHODS(SpawnKraken, RemoveTentacle, SmashAttack, EndSlam);
}

void KrakenSpawner::OnFirstFrame() {
    if (spawnKrakenHeadOnStart) SpawnKraken();
}

void KrakenSpawner::SpawnKraken() {
    Ref<SceneObject> original;
    switch (difficultyLevel) {
        case DifficultyLevel::Easy: original = kraken_Easy; break;
        case DifficultyLevel::Normal: original = kraken_Normal; break;
        case DifficultyLevel::Hard: original = kraken_Hard; break;
    }
    // A difficulty with no template set spawns nothing and leaves activatedKraken as it was.
    if (!original) return;

    // The spawn point's place in the world is taken as a place under the spawner, which stands at the origin.
    const Vec3 at = spawnPoint ? spawnPoint->position() : kZero;
    const Ref<SceneObject> spawned = Pool::Spawn(original, Placement{object(), at, {}});
    activatedKraken = spawned->Get<EnemyBoss_Kraken_Body>();
    if (!activatedKraken) return;

    // The head gets its places before it is told to rise. The wall closes only when the attack
    // starts with the spawn.
    if (krakenInitializer) krakenInitializer->Initialize(*activatedKraken);
    if (startAttackingOnSpawned) {
        activatedKraken->riseToSurfaceOnStart = true;
        if (krakenInitializer && krakenInitializer->invisibleWall) krakenInitializer->invisibleWall->SetActive(true);
    }
}

void KrakenSpawner::SpawnTentacle(const Ref<SceneObject>& spawnPlace, bool rightSide) {
    if (!activatedKraken) return;
    tentacle = activatedKraken->SpawnSingleTentacle(spawnPlace);
    if (!tentacle) return;

    // A scripted tentacle waits in the slam state for the flags that SmashAttack and EndSlam
    // raise, without idling about.
    tentacle->canIdleAround = false;
    tentacle->stateMachine->changeState<EnemyBossKrakenTentaclesState_Slam>();
    const auto& slots =
        rightSide ? activatedKraken->rightTentacleSlamPosition : activatedKraken->leftTentacleSlamPosition;
    // Takes the second slot of the chosen row; with fewer than two slots the tentacle keeps the
    // standing position it has.
    if (slots.size() > 1 && slots[1]) tentacle->slamStandingPosition = slots[1]->position();
    tentacles.push_back(tentacle);
}

// Only raises a flag on each tentacle; the strike itself is left to the tentacle's own code.
// EndSlam does the same with the second flag.
void KrakenSpawner::SmashAttack() {
    for (const Ref<EnemyBoss_Kraken_Tentacles>& scripted : tentacles) {
        if (scripted) scripted->actOnCutsceneOne = true;
    }
}

void KrakenSpawner::EndSlam() {
    for (const Ref<EnemyBoss_Kraken_Tentacles>& scripted : tentacles) {
        if (scripted) scripted->actOnCutsceneTwo = true;
    }
}

void KrakenSpawner::RemoveTentacle() {
    for (const Ref<EnemyBoss_Kraken_Tentacles>& scripted : tentacles) {
        if (!scripted) continue;
        scripted->Deactivate();
        const Ref<SceneObject> body = scripted->object();
        // The tentacle is deactivated at once, but its object stays for 5 more seconds. The
        // reference is captured by value because the loop's local is gone by then, and it is
        // tested again in case the object went first.
        CallLater(5, [body] {
            if (body) body->Destroy();
        });
    }
}

}  // namespace kova
