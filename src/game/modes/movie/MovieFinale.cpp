/*
 * Runs the last part of the movie mission as a chain of coroutine scenes. The level intro chains
 * to the agents' arrival, which walks the heroes in, stages a short fight and leaves Tavro alone
 * with the leader. The escape scene brings the partners back, lets the leader run and arms a
 * trigger that plays the explosion event. The explosion starts the countdown, and the cockpit
 * ending stops it and wins, unless the time had already run out. Scenes lock the controls while
 * they play, and partners are taken out of the squad and hidden whenever Tavro has to go on alone.
 */
#include "game/modes/movie/MovieFinale.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/leader/CodeMercenaryLeaderWeapons.h"
#include "game/bosses/leader/EnemyCodeMercenary_Leader.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/enemies/mercenary/CodeMercenaryAnimators.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/events/framework/WalkerProgress.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/helpers/ProjectileTrajectoryHelper.h"
#include "game/framework/transforms/TransformExtensions.h"
#include "game/framework/views/ViewController.h"
#include "game/gadgets/projectiles/Grenade.h"
#include "game/gadgets/weapons/ControllableEntityWeapon.h"
#include "game/level/movers/SimpleMovers.h"
#include "game/level/triggers/EntityTrigger.h"
#include "game/modes/events/ExclusiveEvents.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/CountdownTimer.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_TYPE(Event_MissionMovie_AgentsArrival, GameEventObject) {
    KOVA_FIELDS(npc_Tavro, npc_Pemra, npc_Dunmo, tavro_Destination, pemra_Destination, dunmo_Destination,
                serrinShootTarget, boss_Destination, tavro_BossDestination, enemyCodeMercenaryOne,
                enemyCodeMercenaryTwo, enemyCodeMercenaryBoss, backdrop, letterBox, bossWarningView, blockade,
                yoyoShieldTutorialName);
    type.Names("yoyoShieldTutorialName", NamedThing::Tutorial);
}

KOVA_TYPE(Event_MissionMovie_EnemyDefeated, GameEventObject) {
    KOVA_FIELDS(npc_Pemra, npc_Dunmo, enemyLeader, grenade, grenadeTargetPoint, pemraSpawnPoint, dunmoSpawnPoint,
                enemyGatherPoint, tavroGatherPoint, pemraGatherPoint, dunmoGatherPoint, enemyStartRunPoint,
                enemyRunDestination, pemraChaseDestination, dunmoChaseDestination, destinationTrigger, explosionEvent,
                blackfader, letterBox, blockade, invisibleWall);
}

KOVA_TYPE(Event_MissionMovie_ExplosionOnPlane, GameEventObject) {
    KOVA_FIELDS(shortCameraShake, longCameraShake, explosionSound, dangerMusic, rockingAirplane, fanBlowers,
                backAreaSmoke, midAreaSmoke, entityTrigger, whiteFader, pemraSpawner, pemraSpawnPoint,
                countdownDuration, countdownTimerSpeed, endingCameraZoomOutDistance, endingScreenFadeView);
}

KOVA_TYPE(Event_MissionMovie_Ending, GameEventObject) {
    KOVA_FIELDS(Video_MovieEndingPath, shortCameraShaker, longCameraShaker, hitImpactEffect, hitImpactPositionOffset,
                knockbackForce, backdrop, endingImage);
}

KOVA_PLAIN_TYPE(LevelIntro_MissionMovie_5, LevelIntroEvent);

namespace {

Ref<PlayerCharactersManager> Squad() { return PlayerCharactersManager::instance(); }

Ref<PlayerEntity> Hero(CharacterId id) { return Squad()->GetPlayer(id); }

/// Hides or shows what carries a weapon. The leader carries his himself, and is never hidden for it.
void ShowWeapon(const Ref<Component>& weapon, const GenericEnemy& owner, bool shown) {
    // The object is compared because switching off a weapon that sits on its owner's own object
    // would switch off the whole enemy.
    if (weapon && &weapon->object() != &owner.object()) weapon->object().SetActive(shown);
}

void ShowDetection(const GenericEnemy& enemy, bool shown) {
    if (enemy.targetDetectionRangeTrigger) enemy.targetDetectionRangeTrigger->SetActive(shown);
}

void FacePlanar(GenericEnemy& enemy, const Ref<SceneObject>& point) {
    TransformExtensions::LookAtPlanar(enemy.object(), point->position());
}

/// The dialog panel goes on by itself, typing fast, while the squad is only watched; the duel gives it back.
void QuickDialogs(bool quick) {
    const Ref<DialogPanelController> panel = GameUIManager::instance()->dialogPanelController;
    if (!panel) return;
    // Nothing is remembered here: giving the panel back writes false and 30, whatever it held
    // before, so each quick start needs its matching call with false.
    panel->autoProceed = quick;
    panel->typewritingSpeed = quick ? 100.0f : 30.0f;
}

void HideFromSquad(const Ref<PlayerEntity>& hero) {
    if (!hero) return;
    // The hero leaves the squad before the object goes inactive, so the squad does not hold a
    // hidden member. Later scenes must fetch such heroes from their spawners instead.
    Squad()->RemovePlayer(hero);
    hero->object().SetActive(false);
}

/// Until the first of them has arrived. A walk that has stalled counts as arrived, so that the wait always ends.
Routine UntilAnyArrives(std::vector<Ref<NPCPlayerBehaviour_Seek>> walkers) {
    std::vector<WalkerProgress> walks;
    for (const Ref<NPCPlayerBehaviour_Seek>& walker : walkers) walks.emplace_back(walker);
    // Capturing by reference works because walks and walkers stay in this frame until the wait is
    // over. Both are read with the same index, so their order must match.
    co_await Until([&] {
        for (std::size_t i = 0; i < walks.size(); ++i)
            if (walkers[i]->reachedTarget || walks[i].HasArrived(walkers[i]->reachTargetDistance)) return true;
        return false;
    });
}

void PutAt(SceneObject& object, const Ref<SceneObject>& point) { object.SetPose(point->position(), point->rotation()); }

}  // namespace

// ---- The arrival

void Event_MissionMovie_AgentsArrival::OnFirstFrame() {
    GameScript::OnFirstFrame();
    // The leader is converted to the base reference so that the list has a single element type.
    for (const Ref<EnemyCodeMercenary>& enemy :
         {enemyCodeMercenaryOne, enemyCodeMercenaryTwo, Ref<EnemyCodeMercenary>(enemyCodeMercenaryBoss)}) {
        if (enemy && enemy->animationController) enemy->animationController->Idle(1);
    }
}

// Plays the arrival in beats: the heroes walk in and Serrin shoots, the enemies dodge, two pairs
// fight while Tavro walks to the leader, and then everyone but those two is cleared away for the
// duel.
Routine Event_MissionMovie_AgentsArrival::Play() {
    QuickDialogs(true);
    entity_Tavro = Hero(CharacterId::Tavro);
    // The field says Pemra, but the hero it holds is the one with CharacterId::Serrin.
    entity_Pemra = Hero(CharacterId::Serrin);
    entity_Dunmo = Hero(CharacterId::Dunmo);
    LockControls();
    // Detection goes off before anyone walks, so the enemies do not start fighting ahead of the
    // script.
    DisableEnemyDetection();
    co_await Seconds(0.5);

    // The walks begin while the backdrop is still up, so the heroes are already moving when it
    // clears.
    Walk(npc_Pemra, pemra_Destination);
    Walk(npc_Dunmo, dunmo_Destination);
    Walk(npc_Tavro, tavro_Destination);
    backdrop->Close();
    co_await Seconds(1);

    InputAttackCommand(*npc_Pemra->agent, serrinShootTarget);
    AlertOver(enemyCodeMercenaryBoss);
    enemyCodeMercenaryBoss->StartEvade(false);
    co_await Seconds(0.2);

    AlertOver(enemyCodeMercenaryOne);
    AlertOver(enemyCodeMercenaryTwo);
    enemyCodeMercenaryOne->StartEvade(false, false);
    enemyCodeMercenaryTwo->StartEvade(false, true);
    co_await Seconds(1);

    enemyCodeMercenaryBoss->StartMovingTo(boss_Destination->position());
    MainCameraController::instance()->SetEnabled(true);
    FacePlanar(*enemyCodeMercenaryOne, dunmo_Destination);
    FacePlanar(*enemyCodeMercenaryTwo, pemra_Destination);
    // One arrival out of three is enough, so the others may still be walking when the talk begins.
    co_await UntilAnyArrives({npc_Tavro, npc_Pemra, npc_Dunmo});
    co_await Seconds(1);

    letterBox->Close();
    co_await Say(std::string(DialogAgentsArrival));

    letterBox->Show();
    Walk(npc_Tavro, tavro_BossDestination);
    // The pairs are fixed: the first mercenary against Dunmo, the second against entity_Pemra. The
    // attacks started below use the same pairs and must change with these lines.
    enemyCodeMercenaryOne->SetCurrentTarget(entity_Dunmo);
    enemyCodeMercenaryTwo->SetCurrentTarget(entity_Pemra);
    enemyCodeMercenaryOne->TriggerTargetDetection();
    enemyCodeMercenaryTwo->TriggerTargetDetection();
    co_await Seconds(0.5);

    for (const Ref<EnemyCodeMercenary>& enemy : {enemyCodeMercenaryOne, enemyCodeMercenaryTwo}) {
        // Set before the mercenaries seek their targets and cleared again once Tavro stands before
        // the leader.
        enemy->onEventAction = true;
        enemy->SeekTarget();
    }
    co_await Seconds(0.5);

    // Both attack routines are started without being awaited, so the blows fall while Tavro is
    // walking.
    Start(AttackThreeTimes(npc_Pemra->agent, &enemyCodeMercenaryTwo->object()));
    Start(AttackThreeTimes(npc_Dunmo->agent, &enemyCodeMercenaryOne->object()));
    FacePlanar(*enemyCodeMercenaryBoss, tavro_BossDestination);
    co_await Arrive({npc_Tavro});
    letterBox->Close();
    enemyCodeMercenaryOne->onEventAction = false;
    enemyCodeMercenaryTwo->onEventAction = false;
    co_await Say(std::string(DialogTavroVsBoss));

    letterBox->Show();
    bossWarningView->object().SetActive(true);
    bossWarningView->Show();
    if (const auto warning = GameUIManager::instance()->warningViewController) warning->Show();
    enemyCodeMercenaryOne->object().SetActive(false);
    enemyCodeMercenaryTwo->object().SetActive(false);
    // The walkers are stopped before their heroes are removed and hidden, so no behaviour goes on
    // steering an inactive hero.
    for (const Ref<NPCPlayerBehaviour_Seek>& walker : {npc_Tavro, npc_Pemra, npc_Dunmo}) walker->Deactivate();
    HideFromSquad(entity_Pemra);
    HideFromSquad(entity_Dunmo);
    // Nothing here closes this view, so it has to close by itself, or the duel would never begin.
    co_await bossWarningView->WaitForClosed();
    if (const auto warning = GameUIManager::instance()->warningViewController) warning->Close();
    letterBox->Close();
    co_await letterBox->WaitForClosed();

    QuickDialogs(false);
    blockade->SetActive(true);
    Squad()->SwitchPlayer(entity_Tavro);
    if (const auto pad = VirtualPadController::instance()) {
        // The pad depends on who is being played, so it is changed after the switch to Tavro, and
        // its buttons are refreshed only once the new pad is in place.
        pad->ChangeVirtualPad(entity_Tavro->virtualPadType);
        pad->UpdatePrimaryActionButton();
        pad->UpdateGadgetButtons();
    }
    UnlockControls();
    ShowWeapon(enemyCodeMercenaryBoss->weapon, *enemyCodeMercenaryBoss, true);
    enemyCodeMercenaryBoss->object().SetActive(true);
    ShowDetection(*enemyCodeMercenaryBoss, true);
    enemyCodeMercenaryBoss->isEvading = false;
}

void Event_MissionMovie_AgentsArrival::OnEventEnded() {
    GameScript::OnEventEnded();
    // With no tutorial named, the duel simply begins.
    if (!yoyoShieldTutorialName.empty()) GenericGameEventPlayer::PlayTutorialEvent(yoyoShieldTutorialName);
}

void Event_MissionMovie_AgentsArrival::InputAttackCommand(PlayerCharacterController& agent, Ref<SceneObject> target) {
    const Ref<EntityActionController> actions = agent.playerActionController;
    if (!actions || !actions->equippedWeapon) return;
    // The target is set just before the press, so the blow goes to the scripted one and not to
    // whatever the weapon had found. Press and release come together, which leaves no button held.
    actions->equippedWeapon->SetNearestTarget(target);
    actions->equippedWeapon->OnActionButtonDown();
    actions->equippedWeapon->OnActionButtonUp();
}

Routine Event_MissionMovie_AgentsArrival::AttackThreeTimes(Ref<PlayerCharacterController> agent,
                                                           Ref<SceneObject> target) {
    for (int blow = 0; blow < 3; ++blow) {
        // The pause comes only between blows: three blows take two intervals, and the first falls
        // at once.
        if (blow > 0) co_await Seconds(AttackInterval);
        // Tested anew for each blow, since the hero or the enemy may be gone after a pause.
        if (agent && target) InputAttackCommand(*agent, target);
    }
}

void Event_MissionMovie_AgentsArrival::DisableEnemyDetection() {
    ShowDetection(*enemyCodeMercenaryOne, false);
    ShowDetection(*enemyCodeMercenaryTwo, false);
    ShowDetection(*enemyCodeMercenaryBoss, false);
    ShowWeapon(enemyCodeMercenaryBoss->weapon, *enemyCodeMercenaryBoss, false);
    ShowWeapon(enemyCodeMercenaryBoss->projectileWeapon, *enemyCodeMercenaryBoss, false);
}

// ---- The leader's escape

Routine Event_MissionMovie_EnemyDefeated::Play() {
    // The leader is made harmless first, so he does not go on fighting during the second before
    // the controls lock.
    DisableEnemyDetection();
    co_await Seconds(1);

    LockControls();
    blackfader->Show();
    // Everybody is moved only once the screen is fully black, so the jumps are not seen.
    co_await blackfader->WaitForReady();

    blockade->SetActive(false);
    AudioManager::StopMusic();
    entity_Tavro = Player();
    // The arrival took both partners out of the squad, so they are fetched from their spawners.
    entity_Pemra = npc_Pemra->agentPlayerSpawner->playerEntity();
    entity_Dunmo = npc_Dunmo->agentPlayerSpawner->playerEntity();
    // They are put in place while still inactive, so they do not appear at their old spots.
    PutAt(entity_Pemra->object(), pemraSpawnPoint);
    PutAt(entity_Dunmo->object(), dunmoSpawnPoint);
    entity_Pemra->object().SetActive(true);
    entity_Dunmo->object().SetActive(true);
    SceneObject& leader = enemyLeader->object();
    // Only the point's ground position is taken, and the leader keeps his own height: a point at
    // (4, 0, 7) with him at y 1.5 puts him at (4, 1.5, 7).
    leader.SetPosition(WithY(enemyGatherPoint->position(), leader.position().y));
    TransformExtensions::LookAtPlanar(leader, tavroGatherPoint->position());
    entity_Tavro->object().SetPosition(tavroGatherPoint->position());
    // Facing is worked out from where he stands, so it follows the move.
    Face(*entity_Tavro, enemyGatherPoint);
    blackfader->Close();
    co_await blackfader->WaitForClosed();

    letterBox->Show();
    co_await letterBox->WaitForReady();
    co_await Seconds(2);

    Walk(npc_Pemra, pemraGatherPoint);
    Walk(npc_Dunmo, dunmoGatherPoint);
    co_await Seconds(0.5);
    co_await UntilAnyArrives({npc_Pemra, npc_Dunmo});

    letterBox->Close();
    co_await letterBox->WaitForClosed();
    co_await Say(std::string(DialogEnemyDefeated));

    letterBox->Show();
    co_await letterBox->WaitForReady();
    entity_Tavro->infiniteHp = true;
    enemyLeader->infiniteHp = true;
    // The throw starts from where the grenade already lies in the scene, so moving that object
    // changes the arc.
    ThrowFlashbangTo(grenade->position(), grenadeTargetPoint->position(), FlashbangAngle);
    co_await Seconds(0.2);

    AlertOver(entity_Tavro);
    AlertOver(entity_Pemra);
    AlertOver(entity_Dunmo);
    co_await Seconds(2);

    // He is moved about 2.2 seconds after the throw, while the squad is still reacting to it, and
    // again keeps his own height.
    leader.SetPosition(WithY(enemyStartRunPoint->position(), leader.position().y));
    co_await Seconds(1);

    enemyLeader->StartMovingTo(enemyRunDestination->position());
    letterBox->Close();
    co_await letterBox->WaitForClosed();
    co_await Say(std::string(DialogEnemyRunAway));

    letterBox->Show();
    co_await letterBox->WaitForReady();
    Walk(npc_Pemra, pemraChaseDestination);
    Walk(npc_Dunmo, dunmoChaseDestination);
    co_await Seconds(0.5);
    co_await UntilAnyArrives({npc_Pemra, npc_Dunmo});

    // The trigger wakes only after the chase has been shown. The controls are still locked, so the
    // player can reach it only when the scene is over.
    destinationTrigger->object().SetActive(true);
    destinationTrigger->onTriggerEnter.Subscribe(this, &Event_MissionMovie_EnemyDefeated::OnDestinationReached);
    npc_Pemra->Deactivate();
    npc_Dunmo->Deactivate();
    HideFromSquad(entity_Pemra);
    HideFromSquad(entity_Dunmo);
    leader.SetActive(false);
    letterBox->Close();
    co_await letterBox->WaitForClosed();

    invisibleWall->SetActive(true);
    UnlockControls();
}

void Event_MissionMovie_EnemyDefeated::DisableEnemyDetection() {
    // Here his target is dropped and his range set to zero, where the arrival scene switches the
    // detection triggers off instead.
    enemyLeader->LostCurrentTarget();
    enemyLeader->SetTargetDetectionRange(0);
    ShowWeapon(enemyLeader->weapon, *enemyLeader, false);
    ShowWeapon(enemyLeader->projectileWeapon, *enemyLeader, false);
}

void Event_MissionMovie_EnemyDefeated::ThrowFlashbangTo(Vec3 firingPoint, Vec3 targetPosition, float angle) {
    grenade->object().SetActive(true);
    // The speed is solved with the grenade's own gravity; any other value would make it land short
    // of the target point or beyond it.
    grenade->SetVelocity(ProjectileTrajectoryHelper::CalculateProjectileVelocityWithAngle(
        angle, firingPoint, targetPosition, grenade->gravity));
}

void Event_MissionMovie_EnemyDefeated::OnDestinationReached(Entity& entity) {
    // Anyone but the current player is ignored, and the subscription stays in place for him.
    if (Player() != entity) return;

    // Unsubscribing before the event plays keeps a second entry from starting the explosion again.
    destinationTrigger->onTriggerEnter.Unsubscribe(this, &Event_MissionMovie_EnemyDefeated::OnDestinationReached);
    if (explosionEvent) GameEventManager::instance()->PlayEvent(*explosionEvent);
}

void Event_MissionMovie_EnemyDefeated::OnTornDown() {
    // Needed when the scene goes away before the player reaches the trigger, which would otherwise
    // still hold a handler of this event.
    if (destinationTrigger)
        destinationTrigger->onTriggerEnter.Unsubscribe(this, &Event_MissionMovie_EnemyDefeated::OnDestinationReached);
    GameScript::OnTornDown();
}

// ---- The blast and the countdown

Routine Event_MissionMovie_ExplosionOnPlane::Play() {
    LockControls();
    entity_Tavro = Player();
    entity_Pemra = pemraSpawner->playerEntity();
    AudioManager::PlaySoundOneShot(explosionSound);
    shortCameraShake->Shake();
    whiteFader->Show();
    co_await whiteFader->WaitForReady();
    // The fader is only waited for, not closed here, so it must close by itself for the scene to
    // go on.
    co_await whiteFader->WaitForClosed();

    AlertOver(entity_Tavro);
    ToggleWarningOverlay(true);
    co_await Seconds(2);

    ChangeBackgroundMusic(dangerMusic);
    backAreaSmoke->SetActive(true);
    co_await Say(std::string(DialogExplosion));

    // She is still hidden after the escape, so she is placed first and then shown, just for this
    // talk.
    PutAt(entity_Pemra->object(), pemraSpawnPoint);
    entity_Pemra->object().SetActive(true);
    Face(*entity_Pemra, entity_Tavro);
    co_await Seconds(0.5);
    CameraFollows(entity_Pemra);
    co_await Seconds(1);
    co_await Say(std::string(DialogSerrinInstructsTavro));

    midAreaSmoke->SetActive(true);
    CameraFollows(entity_Tavro);
    co_await Seconds(1);
    co_await Say(std::string(DialogTavroGoesIntoCockpit));

    entity_Pemra->object().SetActive(false);
    longCameraShake->Shake();
    // The handlers and the countdown are set up while the controls are still locked, so the player
    // cannot get ahead of them.
    entityTrigger->onTriggerEnter.Subscribe(this, &Event_MissionMovie_ExplosionOnPlane::ActivateScanra);
    timer = StartCountdownTimer(countdownDuration, {}, false);
    timer->CountdownFinishedEvent.Subscribe(this, &Event_MissionMovie_ExplosionOnPlane::OnTimerCountdownFinished);
    LevelCountdownTimerController::timer()->speed = countdownTimerSpeed;
    rockingAirplane->SetEnabled(true);
    rockingAirplane->Reset();
    fanBlowers->SetActive(true);
    UnlockControls();
    AudioManager::CrossFadeMusic(dangerMusic, 1);
}

void Event_MissionMovie_ExplosionOnPlane::ActivateScanra(Entity& entity) {
    const Ref<PlayerEntity> hero = Ref(entity).As<PlayerEntity>();
    // Other entities and other heroes pass through without effect.
    if (!hero || hero->characterId != CharacterId::Tavro) return;

    // The energy settings come before the press, so the gadget already starts under them.
    hero->energySaving = true;
    hero->energyMultiplier = 0;
    const Ref<PlayerActionController> actions = hero->playerActionController();
    actions->EquipGadget(GadgetId::SCANRA, ScanraSlot);
    // Only the press is sent and no release follows here, so the button counts as held.
    actions->OnSecondaryActionButtonDown(ScanraSlot);
}

void Event_MissionMovie_ExplosionOnPlane::OnTimerCountdownFinished() {
    if (timer)
        timer->CountdownFinishedEvent.Unsubscribe(this, &Event_MissionMovie_ExplosionOnPlane::OnTimerCountdownFinished);
    // Set before the ending routine starts, because that routine waits more than a second before
    // the game is over. Someone who reaches the cockpit in that gap must already find the run
    // timed out.
    hasTimedOut_ = true;
    Start(ProcessEnding(false));
}

// Serves both outcomes with the same shake, zoom and fade, and they part only at the last line.
Routine Event_MissionMovie_ExplosionOnPlane::ProcessEnding(bool success) {
    const Ref<GameManager> game = GameManager::instance();
    // A lost countdown is final, so reviving is ruled out well before GameOver is called.
    if (!success) game->canReviveWhenGameOver = false;
    Player()->infiniteHp = true;
    shortCameraShake->Shake();
    co_await Seconds(0.5);

    MainCameraController::instance()->distance = endingCameraZoomOutDistance;
    endingScreenFadeView->Show();
    // The result waits for the full fade, so the overlay and the timer vanish out of sight.
    co_await endingScreenFadeView->WaitForReady();
    ToggleWarningOverlay(false);
    if (timer) timer->Dispose();
    co_await Seconds(0.5);
    success ? game->WinGame(true) : game->GameOver();
}

void Event_MissionMovie_ExplosionOnPlane::OnTornDown() {
    // The trigger may already be gone when the scene is torn down, hence the test.
    if (entityTrigger)
        entityTrigger->onTriggerEnter.Unsubscribe(this, &Event_MissionMovie_ExplosionOnPlane::ActivateScanra);
    GameScript::OnTornDown();
}

// ---- The cockpit

Routine Event_MissionMovie_Ending::Play() {
    // Once the clock has run out the run is lost, though the screen takes a moment to say so: a late arrival at the
    // cockpit must not win it.
    const Ref<Event_MissionMovie_ExplosionOnPlane> explosion = Scenes::Find<Event_MissionMovie_ExplosionOnPlane>();
    // If the scene has no explosion event there is no countdown to lose, and the ending plays.
    if (explosion && explosion->hasTimedOut()) co_return;

    longCameraShaker->object().SetActive(false);
    AudioManager::StopMusic();
    timer = Scenes::Find<LevelCountdownTimerController>();
    // There is no wait between the test above and this line, so the clock cannot run out in
    // between or later during the scene.
    if (timer) timer->Dispose();
    LockControls();
    co_await Seconds(0.5);

    entity_Tavro = Player();
    shortCameraShaker->Shake();
    // The effect is placed before it is switched on, so it does not flash at its old position.
    hitImpactEffect->SetPosition(entity_Tavro->position() + hitImpactPositionOffset);
    hitImpactEffect->SetActive(true);
    entity_Tavro->AddForce(knockbackForce, ForceMode::Force);
    entity_Tavro->statusEffectController->AddStatusAilment(StatusAilmentType::Stun, StunDuration);
    co_await Seconds(2);

    // The long shake was switched off for the blow and now starts again as Tavro lies stunned.
    longCameraShaker->object().SetActive(true);
    longCameraShaker->Shake();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogTavroKnockback));

    backdrop->Show();
    co_await backdrop->WaitForReady();
    ToggleWarningOverlay(false);
    co_await Seconds(0.5);

    co_await PlayVideoOnMobile(Video_MovieEndingPath);
    co_await Seconds(1);
    co_await Say(std::string(DialogTavroQuestion));

    endingImage->Show();
    co_await endingImage->WaitForReady();
    // The picture has to close by itself; the win comes only after that.
    co_await endingImage->WaitForClosed();

    ExclusiveEventLevelManager::WinWithTheEventsResult();
}

void LevelIntro_MissionMovie_5::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_MissionMovie_5::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    // The arrival follows only after the base class has finished its own end of the intro.
    ChainTo<Event_MissionMovie_AgentsArrival>();
}

}  // namespace kova
