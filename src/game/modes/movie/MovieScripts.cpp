/*
 * Runs six scripted scenes as coroutines: each Play() locks the controls, strings camera moves,
 * alerts, dialogue and effects together with timed waits, and gives the controls back at the end.
 * Since co_await holds a scene until its wait or dialogue is over, the order of the lines is the
 * timeline. Three scenes change the hero, and in each the old one leaves the squad before the new
 * one is added and selected. The level intros share one start hook that takes Serrin out, so that
 * she can enter through a scene.
 */
#include "game/modes/movie/MovieScripts.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/enemies/core/Waypoints.h"
#include "game/enemies/spawning/EnemyTriggers.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/framework/audio/AudioManager.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_MissionMovie_2, LevelIntroEvent);
// Registered beneath the other intro because it inherits that OnEventStarted unchanged; a change
// there alters both levels.
KOVA_PLAIN_TYPE(LevelIntro_MissionMovie_4, LevelIntro_MissionMovie_2);

KOVA_TYPE(Event_MissionMovie_SerrinDebut, GameEventObject) {
    KOVA_FIELDS(playerSpawner_Serrin, enemyActivate, camExplosion, camIB, serrinDebutMusic, serrinBGM, serrinCheckpoint,
                explosionEvent);
}

KOVA_TYPE(Event_MissionMovie_TavroProceed, GameEventObject) { KOVA_FIELDS(moveTavroHere, playerSpawner_Tavro); }

KOVA_TYPE(Event_MissionMovie_PreEngage, GameEventObject) { KOVA_FIELDS(camTarget, PathNode1, camMoveSpeed); }

KOVA_TYPE(Event_MissionMovie_DunmoInCargoArea, GameEventObject) { KOVA_FIELDS(camShakeEvent); }

KOVA_TYPE(Event_MissionMovie_CargoSteamTraps, GameEventObject) { KOVA_FIELDS(camFocus, steamActivate); }

KOVA_TYPE(Event_MissionMovie_SerrinFights, GameEventObject) {
    KOVA_FIELDS(cameraEnemy, playerSpawner_Serrin, enemyHammer, explosionEvent, cameraShake);
}

namespace {

// Runs the lists in stored order; with none, the scene keeps its timing and just lacks the effect.
void InvokeAll(const std::vector<ReactionList<>>& lists) {
    for (const ReactionList<>& list : lists) list();
}

/// The hero in play leaves the squad and the scene, and `next` joins it and is played.
void SwapTo(const Ref<PlayerEntity>& next) {
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // `next` must be a different hero and already active: the current one is switched off here,
    // and nothing below switches `next` on.
    const Ref<PlayerEntity> current = squad->selectedPlayer();
    squad->RemovePlayer(current);
    current->object().SetActive(false);
    squad->AddPlayer(next);
    squad->SwitchPlayer(next);
}

}  // namespace

Routine Event_MissionMovie_SerrinDebut::Play() {
    LockControls();
    co_await Seconds(0.5);
    co_await Say(std::string(DialogSerrinWarnsTavro));

    AudioManager::StopMusic();
    const Ref<PlayerEntity> tavro = Player();
    // Serrin is fetched and faced before the SetActive(true) further down, so the spawner must be
    // able to hand over her entity by now.
    const Ref<PlayerEntity> serrin = playerSpawner_Serrin->playerEntity();
    AlertOver(tavro);
    Face(*tavro, serrin);
    co_await Seconds(0.5);
    CameraFollows(camExplosion);
    co_await Seconds(0.5);
    InvokeAll(explosionEvent);
    co_await Seconds(2);

    CameraFollows(tavro);
    serrin->object().SetActive(true);
    InitializeSerrinGadgets(*serrin);
    co_await Say(std::string(DialogTavroSaved));
    co_await Seconds(0.5);
    enemyActivate->Trigger();
    Face(*tavro, serrin);
    CameraFollows(camIB);
    co_await Seconds(0.5);
    AlertOver(tavro);
    AlertOver(serrin);
    co_await Seconds(0.5);
    ChangeBackgroundMusic(serrinDebutMusic);
    // Started without co_await, so the wait for the clip runs beside the scene. With a 30-second
    // clip, the dialogue still opens one second from here and the background piece follows at 30;
    // awaiting it would hold up the swap to Serrin.
    Start(DelayPlaySerrinBGM());
    co_await Seconds(1);
    co_await Say(std::string(DialogSwitchToSerrin));

    SwapTo(serrin);
    serrinCheckpoint->SetActive(true);
    UnlockControls();
}

void Event_MissionMovie_SerrinDebut::InitializeSerrinGadgets(PlayerEntity& serrin) {
    GiveGadgetOnce(serrin, GadgetId::DashSuit, 0);
}

Routine Event_MissionMovie_SerrinDebut::DelayPlaySerrinBGM() {
    // With no debut clip the wait is zero, so the background piece follows without a gap of its
    // own.
    co_await Seconds(serrinDebutMusic ? serrinDebutMusic->length() : 0);
    ChangeBackgroundMusic(serrinBGM);
}

Routine Event_MissionMovie_TavroProceed::Play() {
    LockControls();
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    squad->RemovePlayer(squad->selectedPlayer());
    const Ref<PlayerEntity> tavro = playerSpawner_Tavro->playerEntity();
    tavro->object().SetActive(true);
    InitializeTavroGadgets(*tavro);
    // The pose is set before the camera turns to him, so it finds him at the scene's point and not
    // where he was before.
    tavro->object().SetPose(moveTavroHere->position(), moveTavroHere->rotation());
    co_await Seconds(0.5);
    CameraFollows(tavro);
    squad->AddPlayer(tavro);
    squad->SwitchPlayer(tavro);
    UnlockControls();
}

void Event_MissionMovie_TavroProceed::InitializeTavroGadgets(PlayerEntity& tavro) {
    GiveGadgetOnce(tavro, GadgetId::DashSuit, 0);
}

Routine Event_MissionMovie_PreEngage::Play() {
    LockControls();
    co_await Seconds(0.5);
    const Ref<PlayerEntity> hero = Player();
    AlertOver(hero);
    camTarget->SetPosition(hero->position());
    // The camera target and the first node both start at the hero, so the path begins where the
    // view already is, with no jump or detour.
    PathNode1->SetPosition(hero->position());
    CameraFollows(camTarget);
    co_await Seconds(0.5);
    camTarget->Get<SimpleWaypointTransformMover>()->speed = camMoveSpeed;
    // A fixed wait, not tied to the end of the path. If speed is in units per second, the default
    // 5 covers up to 30 units before the dialogue; a longer path or lower speed needs a longer
    // wait here.
    co_await Seconds(6);
    co_await Say(std::string(DialogPreEngage));
    co_await Seconds(1);
    CameraFollows(hero);
    co_await Seconds(0.5);
    UnlockControls();
}

Routine Event_MissionMovie_DunmoInCargoArea::Play() {
    LockControls();
    co_await Seconds(0.5);
    InvokeAll(camShakeEvent);
    co_await Seconds(1);
    AlertOver(Player());
    co_await Seconds(0.5);
    co_await Say(std::string(DialogDunmoInCargoArea));
    co_await Seconds(0.5);
    UnlockControls();
}

Routine Event_MissionMovie_CargoSteamTraps::Play() {
    LockControls();
    co_await Seconds(0.3);
    const Ref<PlayerEntity> dunmo = Player();
    AlertOver(dunmo);
    co_await Seconds(0.5);
    // The camera leaves 0.3 seconds before the steam starts and stays on it for 2.5, then has half
    // a second to return to the hero before the dialogue.
    CameraFollows(camFocus);
    co_await Seconds(0.3);
    InvokeAll(steamActivate);
    co_await Seconds(2.5);
    CameraFollows(dunmo);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogCargoSteamTraps));
    co_await Seconds(0.5);
    UnlockControls();
}

Routine Event_MissionMovie_SerrinFights::Play() {
    LockControls();
    co_await Seconds(0.5);
    CameraFollows(cameraEnemy);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogSerrinFightsOne));
    co_await Seconds(0.5);

    const Ref<PlayerEntity> tavro = Player();
    CameraFollows(tavro);
    co_await Seconds(0.7);
    InvokeAll(explosionEvent);
    co_await Seconds(0.5);
    AlertOver(tavro);
    co_await Seconds(0.5);
    InvokeAll(cameraShake);
    // This scene does not disable the enemies before this point, so they must start out disabled
    // to stay still during the opening dialogue.
    EnableEnemyAction();
    UnlockControls();
    // The player fights for these three seconds; the lock and the disabling that follow keep both
    // sides still while Serrin's dialogue plays.
    co_await Seconds(TavroAloneDuration);

    LockControls();
    DisableEnemyAction();
    const Ref<PlayerEntity> serrin = playerSpawner_Serrin->playerEntity();
    serrin->object().SetActive(true);
    Event_MissionMovie_SerrinDebut::InitializeSerrinGadgets(*serrin);
    co_await Say(std::string(DialogSerrinFightsTwo));
    co_await Seconds(0.5);
    CameraFollows(serrin);
    const Ref<PlayerCharactersManager> squad = PlayerCharactersManager::instance();
    // The hero removed is the one fetched before the fight, not whoever is selected now, so the
    // scene relies on Tavro still being in play.
    squad->RemovePlayer(tavro);
    tavro->object().SetActive(false);
    EnableEnemyAction();
    squad->AddPlayer(serrin);
    squad->SwitchPlayer(serrin);
    co_await Seconds(0.5);
    UnlockControls();
}

// Works on the listed enemies alone; others in the level keep acting through the dialogue. An
// empty list makes this and its counterpart do nothing.
void Event_MissionMovie_SerrinFights::EnableEnemyAction() {
    for (const Ref<GenericEnemy>& enemy : enemyHammer) enemy->SetEnabled(true);
}

void Event_MissionMovie_SerrinFights::DisableEnemyAction() {
    for (const Ref<GenericEnemy>& enemy : enemyHammer) enemy->SetEnabled(false);
}

void LevelIntro_MissionMovie_2::OnEventStarted() {
    // The base start goes first, so Serrin is taken out after its own setup has run.
    LevelIntroEvent::OnEventStarted();
    TakeOut(CharacterId::Serrin);
}

}  // namespace kova
