/*
 * Runs the enemy's side of a flag's defence and the HUD that reports it. EnemyHordeManager spawns
 * pooled enemies in bursts from a routine, follows their death events to keep its tallies, and
 * steers the living towards the target in Tick; mission scripts start and stop it and poll
 * destroyedEnemyCount. ArtilleryWeapon follows its crew's deaths in the same way and switches
 * itself off, while FlagStatsPanelController reads health afresh each frame.
 */
#include "game/modes/merdeka/FlagDefence.h"

#include "engine/scene/Pool.h"
#include "engine/ui/Image.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/RunState.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/helpers/RandomHelper.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"
#include "game/ui/hud/StatBar.h"

namespace kova {

namespace MissionMerdeka2018 {

KOVA_PLAIN_TYPE(FlagEntity, Entity);

void FlagEntity::ApplyDamage(const Damage& damage) {
    if (IsGamePaused() || !IsLevelBeingPlayed()) return;
    Entity::ApplyDamage(damage);
}

void FlagEntity::OnKilled(Ref<Entity> attacker) {
    Entity::OnKilled(attacker);
    const Ref<GameManager> game = GameManager::instance();
    // Cleared first, so that revival is already ruled out when GameOver() runs.
    game->canReviveWhenGameOver = false;
    game->GameOver();
}

KOVA_TYPE(EnemyHordeManager::EnemySpawnInfo) { KOVA_FIELDS(enemyTemplate, spawnProbability); }

KOVA_TYPE(EnemyHordeManager, Component) {
    KOVA_FIELDS(attackTarget, spawnPoints, spawnedEnemiesContainer, enemySpawnInfoList, maxAliveEnemyCount,
                spawnCountRange, spawnIntervalRange, spawningOnStart, spawnedEnemyCount, destroyedEnemyCount);
    KOVA_METHODS(StartSpawnEnemies, StopSpawnEnemies);
}

// Scripts activate the manager and start it at once, before its first frame: the weights and the pools must be
// ready by then.
void EnemyHordeManager::OnCreate() {
    if (spawnPoints.empty() || enemySpawnInfoList.empty()) {
        return Log::Error("{} needs spawn points and enemy kinds.", object().path());
    }
    // The weights keep the order of enemySpawnInfoList, because SpawnBursts uses the index it
    // draws from one to look up the other.
    for (const EnemySpawnInfo& info : enemySpawnInfoList) {
        enemyWaveProbabilityList_.push_back(info.spawnProbability);
        Pool::Create(info.enemyTemplate->object());
    }
}

void EnemyHordeManager::OnFirstFrame() {
    if (spawningOnStart) StartSpawnEnemies();
}

void EnemyHordeManager::StartSpawnEnemies() {
    // Stopping the old routine keeps two burst loops from running side by side. The tallies and
    // the living enemies carry over.
    spawnRoutine_.Stop();
    spawnRoutine_ = Start(SpawnBursts());
}

void EnemyHordeManager::StopSpawnEnemies() { spawnRoutine_.Stop(); }

// With a cap of 30 and 28 alive, a draw of 4 is cut to 2. If the cap is lowered to 15 with 28
// alive, the result is -13, which SpawnBursts treats like 0.
int EnemyHordeManager::DrawBurstSize() const {
    const int drawn = spawnCountRange.GetRandomValue();
    const int alive = int(spawnedEnemies.size());
    return drawn + alive > maxAliveEnemyCount ? maxAliveEnemyCount - alive : drawn;
}

Routine EnemyHordeManager::SpawnBursts() {
    while (true) {
        const int count = DrawBurstSize();
        if (count <= 0) {
            // At the cap the loop looks again next frame rather than after an interval, so a burst
            // can follow soon after a death makes room. Without this wait it would spin inside a
            // single frame.
            co_await NextFrame();
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const int kind = RandomHelper::ChooseProbability(enemyWaveProbabilityList_);
            const EnemySpawnInfo& info = enemySpawnInfoList.at(std::size_t(kind));
            SpawnEnemy(info.enemyTemplate, Random::Pick(spawnPoints));
        }
        co_await Seconds(spawnIntervalRange.GetRandomValue());
    }
}

Ref<GenericEnemy> EnemyHordeManager::SpawnEnemy(const Ref<GenericEnemy>& enemyTemplate,
                                                const Ref<SceneObject>& spawnPoint) {
    const Ref<GenericEnemy> enemy = Pool::Spawn(enemyTemplate, spawnPoint->position(), spawnPoint->rotation());
    spawnedEnemies.push_back(enemy);
    enemy->object().SetParent(spawnedEnemiesContainer);
    enemy->object().SetPose(spawnPoint->position(), spawnPoint->rotation());
    enemy->object().SetActive(true);
    enemy->ResetStats();
    enemy->shouldToggleAlertIconOnTargetDetected = false;
    // A pooled instance can come back here; dropping any earlier subscription first leaves just
    // one, so that a death is counted once.
    enemy->DeathEvent.Unsubscribe(this, &EnemyHordeManager::OnEnemyDeath);
    enemy->DeathEvent.Subscribe(this, &EnemyHordeManager::OnEnemyDeath);
    ++spawnedEnemyCount;
    return enemy;
}

void EnemyHordeManager::OnEnemyDeath(Entity& entity, Ref<Entity> /*attacker*/) {
    // The pool may hand this instance to another horde of the same kind next, whose death it then is to count.
    entity.DeathEvent.Unsubscribe(this, &EnemyHordeManager::OnEnemyDeath);
    if (const Ref<GenericEnemy> enemy = Ref<Entity>(entity).As<GenericEnemy>()) std::erase(spawnedEnemies, enemy);
    ++destroyedEnemyCount;
}

void EnemyHordeManager::Tick() { RetargetEnemies(true); }

void EnemyHordeManager::RetargetEnemies(bool onlyWhenNearer) {
    // An enemy that went without a death event is dropped here, which frees its place under the
    // cap but adds nothing to destroyedEnemyCount.
    std::erase_if(spawnedEnemies, [](const Ref<GenericEnemy>& enemy) { return !enemy || enemy->isDestroyed(); });
    if (!attackTarget) return;

    // A copy is walked, so that a change to spawnedEnemies during the loop cannot upset it.
    for (const Ref<GenericEnemy>& enemy : std::vector(spawnedEnemies)) {
        const Ref<Entity> current = enemy->currentTarget;
        if (current == attackTarget) continue;

        // Squared lengths compare like the lengths themselves: with the target 6 away and a player
        // 8 away, 36 < 64 turns the enemy back to the target. At equal distance it keeps the one
        // it has; an enemy without a target takes this one at once.
        const bool isTargetNearer = !current || LengthSquared(attackTarget->position() - enemy->position()) <
                                                    LengthSquared(current->position() - enemy->position());
        if (!onlyWhenNearer || isTargetNearer) enemy->SetCurrentTarget(attackTarget);
    }
}

KOVA_TYPE(ArtilleryWeapon, SwitchableObject) {
    KOVA_FIELDS(projectileWeapon, operators);
    KOVA_METHODS(Fire);
}

void ArtilleryWeapon::OnFirstFrame() {
    SwitchableObject::OnFirstFrame();
    for (const Ref<Entity>& crew : operators) {
        if (crew) crew->DeathEvent.Subscribe(this, &ArtilleryWeapon::OnOperatorDestroyed);
    }
}

void ArtilleryWeapon::Fire() { projectileWeapon->Fire(); }

void ArtilleryWeapon::OnOperatorDestroyed(Entity& /*entity*/, Ref<Entity> /*attacker*/) {
    // The whole crew is looked at afresh on each death, so the order in which they fall does not
    // matter, and an empty entry counts as fallen.
    const bool isManned =
        std::ranges::any_of(operators, [](const Ref<Entity>& crew) { return crew && !crew->isDestroyed(); });
    if (!isManned) SetIsOn(false);
}

KOVA_TYPE(GoldEnemyTag, Component) { KOVA_METHODS(OnKilled); }

KOVA_TYPE(GoldEnemyPanelController, UIViewController) {
    KOVA_FIELDS(textEnemyCount, enemyCountStringFormat);
    KOVA_PROPERTY(totalEnemyCount_, SetTotalEnemyCount);
    KOVA_PROPERTY(destroyedEnemyCount_, SetDestroyedEnemyCount);
}

KOVA_TYPE(FlagStatsPanelController, ViewController) {
    KOVA_FIELDS(textTotalHpPercent, hpPercentStringFormat, flagHpBar, flagHpBarGradient, barrierHpPanel, barrierHpBar,
                flagEntity, flagBarrier, warningOverlay);
}

void FlagStatsPanelController::Tick() {
    float fraction = float(flagEntity->hp()) / float(flagEntity->hpMax);
    if (flagHpBar) ShowShare(*flagHpBar, flagHpBarGradient, fraction);
    // Tested before the barrier's share is added: with the flag at 15 % behind a full barrier the
    // label reads 115 %, yet the warning comes on.
    if (fraction < WarningFraction && warningOverlay && !warningOverlay->isActive()) warningOverlay->SetActive(true);

    const bool isBarrierUp = flagBarrier && flagBarrier->hp() > 0 && flagBarrier->object().isActive();
    if (isBarrierUp) {
        if (!barrierHpPanel->isActive()) barrierHpPanel->SetActive(true);
        const float barrier = float(flagBarrier->hp()) / float(flagBarrier->hpMax);
        barrierHpBar->SetFillAmount(barrier);
        fraction += barrier;
    } else if (barrierHpPanel && barrierHpPanel->isActive()) {
        barrierHpPanel->SetActive(false);
    }
    // Rounding lets a flag with 4 of 1000 health left read 0 % while it still stands.
    if (textTotalHpPercent) textTotalHpPercent->SetText(Format(hpPercentStringFormat, RoundToInt(fraction * 100)));
}

}  // namespace MissionMerdeka2018

}  // namespace kova
