/*
 * Stages the mission from its intro to its reward as a chain of event scripts. The intro chains to
 * the opening, which hands the fight to Tavro; the head's breath then brings on Sulo's debut,
 * which sets up the switch event that passes control between the two, and the head's death plays
 * the ending. The scripts share the squad's selected player, the block on switching, the heroes'
 * infinite health, the camera and the music volume, so each stretch that takes one over has to
 * hand it on in the state the next expects.
 */
#include "game/modes/marisel/MariselEvents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "game/bosses/seamonster/EnemyBoss_Kraken_Body.h"
#include "game/bosses/seamonster/KrakenSpawner.h"
#include "game/data/run/GameManager.h"
#include "game/enemies/npc/NPCPlayerBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/animators/PlayerAnimatorController.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityActionController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/ViewController.h"
#include "game/level/interaction/InteractableWeapon.h"
#include "game/modes/marisel/MariselLevelManager.h"
#include "game/services/posters/ImageFromJson.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/hud/PlayerPanelController.h"
#include "game/ui/pad/VirtualPadController.h"

namespace kova {

KOVA_PLAIN_TYPE(LevelIntro_MissionMarisel, LevelIntroEvent);

KOVA_TYPE(Event_MissionMarisel_Beginning, GameEventObject) {
    KOVA_FIELDS(Video_MariselOpeningPath, themeParkSound, krakenAppearSound, bossFightSound, npc_Tavro, npc_Sulo,
                cameraShaker, blackScreen, backdrop, cameraParent, tentacleSpawner, invisibleWall, bossWarningView,
                tavroSpawnPoint, suloSpawnPoint, tavroStartingPoint, suloStartingPoint, coverPoint_Tavro,
                coverPoint_Sulo, endPoint_Tavro, endPoint_Sulo, tentacleSpawnPointOne, tentacleSpawnPointTwo,
                cameraFocusPointTentacleOne, cameraFocusPointTentacleTwo, cameraFocusPointHead,
                cameraFocusPointDialogOne, cameraFocusPointDialogTwo, cameraFocusPointDialogThree, mariselTutorialName,
                yoyoHookTutorialName, mariselGadgetMenuTutorialName);
    KOVA_METHODS(RevertCameraToOriginalPoint);
}

KOVA_TYPE(Event_MissionMarisel_SuloDebut, GameEventObject) {
    KOVA_FIELDS(activationDelay, krakenSpawner, suloSpawnPoint, suloLookAtPoint, autoSwitchPlayerEvent,
                krakenDefeatedEvent);
}

KOVA_TYPE(Event_MissionMarisel_SwitchPlayer, GameEventObject) { KOVA_FIELDS(activationDelay, cannon); }

KOVA_TYPE(Event_MissionMarisel_KrakenDefeated, GameEventObject) {
    KOVA_FIELDS(krakenDefeatedSound, krakenHeadFocusPoint, krakenPosition, cameraShaker, npc_Tavro, npc_Sulo,
                startSinkingDelay, krakenSpawner, tavroSpawnPoint, suloSpawnPoint, tavroWinPosePoint, suloWinPosePoint,
                cannon, lastShotAnimator, rewardDelay, mariselRewardView, mariselRewardImage);
}

namespace {

Ref<PlayerEntity> FindTavro() { return PlayerCharactersManager::instance()->GetPlayer(CharacterId::Tavro); }
Ref<PlayerEntity> FindSulo() { return PlayerCharactersManager::instance()->GetPlayer(CharacterId::Undefined); }

void Show(const Ref<PlayerEntity>& hero, bool visible) {
    if (hero) hero->object().SetActive(visible);
}

// Takes over the point's rotation as well as its position, so the points in the scene also decide
// which way a hero looks.
void PutAt(PlayerEntity& hero, const Ref<SceneObject>& point) {
    hero.object().SetPose(point->position(), point->rotation());
}

void SetSwitchingBlocked(bool blocked) { PlayerPanelController::instance()->cannotSwitchPlayer = blocked; }

/// The scene's music at full volume, for a stretch that is watched rather than played. It gives back the volume that
/// was set before.
float PlayWatchedMusic(const Asset<AudioClip>& clip) {
    const float before = AudioManager::musicVolume();
    AudioManager::SetMusicVolume(1);
    AudioManager::PlayMusic(clip);
    return before;
}

// The music stops before the volume changes, so the old track is not heard at the restored level.
// An empty clip leaves silence.
void GiveBackMusic(float volume, const Asset<AudioClip>& next) {
    AudioManager::StopMusic();
    AudioManager::SetMusicVolume(volume);
    if (next) AudioManager::PlayMusic(next);
}

/// The hero handed the fight can be hurt; the one set aside, who can't be steered out of harm's way, can't.
void SetAside(const Ref<PlayerEntity>& resting, const Ref<PlayerEntity>& playing) {
    if (resting) resting->infiniteHp = true;
    if (playing) playing->infiniteHp = false;
}

// Null stands both for a missing spawner and for a spawner without an activated head, so callers
// need a single check.
Ref<EnemyBoss_Kraken_Body> HeadOf(const Ref<KrakenSpawner>& spawner) {
    return spawner ? spawner->activatedKraken : nullptr;
}

}  // namespace

void LevelIntro_MissionMarisel::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

// The opening starts from here, once the intro has ended.
void LevelIntro_MissionMarisel::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_MissionMarisel_Beginning>();
}

// Runs as one long sequence: film, cutscene, the heroes' entrances and talks, the tentacles, the
// head's appearance and the hand-over to the player. Controls stay locked from the cutscene to the
// last line.
Routine Event_MissionMarisel_Beginning::Play() {
    AudioManager::StopMusic();
    const Ref<PlayerEntity> tavro = FindTavro();
    const Ref<PlayerEntity> sulo = FindSulo();
    // Both heroes stay hidden until their own entrance, when each is put at his spawn point first
    // and shown after, so he is not seen jumping there.
    Show(tavro, false);
    Show(sulo, false);

    // Nothing is played until the change of scene is over.
    co_await Until([] { return !GameSceneManager::IsTransitioning(); });
    if (!Video_MariselOpeningPath.empty()) co_await PlayVideoOnMobile(Video_MariselOpeningPath);
    // The film gives the HUD back as it ends; the opening is watched, not played.
    ToggleControlUI(false);
    co_await Seconds(1);

    if (backdrop) backdrop->SetActive(false);
    // The volume found here is kept in a member until GiveBackMusic restores it, just before the
    // boss music starts.
    originalMusicVolume = PlayWatchedMusic(themeParkSound);
    if (cameraParent) cameraParent->SetEnabled(false);
    if (blackScreen) blackScreen->Show();
    LockControls();
    co_await Cutscene(std::string(CutsceneIntro));

    // The camera's controller is off while the talks are staged, so that it does not compete with
    // the poses held by HoldCameraAt.
    MainCameraController::instance()->SetEnabled(false);
    HoldCameraAt(cameraFocusPointDialogOne);
    PutAt(*tavro, tavroSpawnPoint);
    Show(tavro, true);
    co_await Seconds(0.5);
    Walk(npc_Tavro, tavroStartingPoint);
    co_await Arrive({npc_Tavro});
    co_await Say(std::string(DialogOne));

    PutAt(*sulo, suloSpawnPoint);
    Show(sulo, true);
    co_await Seconds(0.5);
    Walk(npc_Sulo, suloStartingPoint);
    co_await Arrive({npc_Sulo});
    // They turn to each other only now, since Sulo had not come in before.
    Face(*tavro, sulo);
    Face(*sulo, tavro);
    co_await Say(std::string(DialogTwo));

    HoldCameraAt(cameraFocusPointTentacleOne);
    tentacleSpawner->SpawnTentacle(tentacleSpawnPointOne, true);
    co_await Seconds(1);
    HoldCameraAt(cameraFocusPointTentacleTwo);
    tentacleSpawner->SpawnTentacle(tentacleSpawnPointTwo, false);
    co_await Seconds(1);

    // Each turns to the tentacle that came up on his side, as seen from where he stands.
    HoldCameraAt(cameraFocusPointDialogTwo);
    Face(*tavro, tentacleSpawnPointOne);
    Face(*sulo, tentacleSpawnPointTwo);
    AlertOver(tavro);
    AlertOver(sulo);
    co_await Say(std::string(DialogThree));

    AudioManager::StopMusic();
    Walk(npc_Tavro, coverPoint_Tavro);
    Walk(npc_Sulo, coverPoint_Sulo);
    co_await Seconds(1);
    tentacleSpawner->SmashAttack();
    // The first of the two to reach cover ends the wait, so the scene does not hang on the slower
    // one.
    co_await ArriveAny({npc_Tavro, npc_Sulo});

    // The staged pose is given up and the controller is back on before the camera travels to the
    // head.
    MainCameraController::instance()->SetEnabled(true);
    ReleaseCamera();
    co_await CameraFocus(cameraFocusPointHead, 1.5f, Clock::Real);
    co_await Seconds(1);

    tentacleSpawner->EndSlam();
    if (const Ref<EnemyBoss_Kraken_Body> head = HeadOf(tentacleSpawner)) {
        // Set before the head shows itself, so that it already holds while the head comes up.
        head->notAttackingOnSpawn = true;
        head->ShowItself();
    }
    AudioManager::PlaySound(krakenAppearSound);
    if (cameraShaker) cameraShaker->Shake();
    co_await Seconds(2);

    Face(*tavro, cameraFocusPointHead);
    Face(*sulo, cameraFocusPointHead);
    HoldCameraAt(cameraFocusPointDialogThree);
    co_await Seconds(0.5);
    GiveBackMusic(originalMusicVolume, bossFightSound);
    co_await Say(std::string(DialogFour));

    Walk(npc_Tavro, endPoint_Tavro);
    Walk(npc_Sulo, endPoint_Sulo);
    CameraFollows(tavro);
    // The poses of the opening leave the camera turned their way: it swings back to look over the fight.
    MainCameraController& camera = *MainCameraController::instance();
    camera.SetEnabled(true);
    camera.ChangeRotation(EulerAngles(camera.defaultRotation), 1.5f, Ease::InOutSine);
    co_await Seconds(2);
    co_await ArriveAny({npc_Tavro, npc_Sulo});

    // The scripted walkers are switched off before the squad takes Tavro as the played hero.
    npc_Tavro->Deactivate();
    npc_Sulo->Deactivate();
    PlayerCharactersManager::instance()->SwitchPlayer(tavro);
    // Tavro begins the fight alone: Sulo and his stats panel go away here and come back in the
    // debut.
    Show(sulo, false);
    if (invisibleWall) invisibleWall->SetActive(true);
    PlayerPanelController::instance()->RemovePlayerStatsPanel(sulo);
    if (cameraParent) cameraParent->SetEnabled(true);
    bossWarningView->object().SetActive(true);
    bossWarningView->Show();
    ToggleWarningOverlay(true);
    tentacleSpawner->RemoveTentacle();
    co_await Seconds(6);

    // The head's next sequence starts six seconds into the warning, without waiting for the
    // warning view to close; only the controls wait for that.
    if (const Ref<EnemyBoss_Kraken_Body> head = HeadOf(tentacleSpawner)) head->PostHeadSpawnSequence();
    co_await bossWarningView->WaitForClosed();
    ToggleWarningOverlay(false);
    VirtualPadController& pad = *VirtualPadController::instance();
    // The pad and its buttons are brought into line with Tavro before the controls unlock, so the
    // first input already meets the right layout.
    pad.ChangeVirtualPad(tavro->virtualPadType);
    pad.UpdatePrimaryActionButton();
    pad.UpdateGadgetButtons();
    UnlockControls();
}

void Event_MissionMarisel_Beginning::OnEventEnded() {
    GameScript::OnEventEnded();
    const auto manager = ExclusiveEventLevelManager::instance().As<MariselLevelManager>();
    // Tutorials are left out only when a spawner is found and its difficulty is not Easy. With no
    // manager or no spawner to ask, they are played.
    if (manager && manager->krakenSpawner && manager->krakenSpawner->difficultyLevel != DifficultyLevel::Easy) return;

    for (const std::string* tutorial : {&mariselTutorialName, &yoyoHookTutorialName, &mariselGadgetMenuTutorialName}) {
        if (!tutorial->empty()) GenericGameEventPlayer::PlayTutorialEvent(*tutorial);
    }
}

// Puts the camera back under its original parent and clears its local position and rotation, so it
// sits exactly on the parent; its own scale is kept.
void Event_MissionMarisel_Beginning::RevertCameraToOriginalPoint() {
    if (!cameraParent) return;
    SceneObject& camera = MainCameraController::instance()->object();
    camera.SetParent(cameraParent->object(), KeepPose::Local);
    camera.SetLocalPose(kZero, kIdentity, camera.localScale());
}

void Event_MissionMarisel_SuloDebut::OnFirstFrame() {
    GameScript::OnFirstFrame();
    // The ending hangs on the head's death from the start: a head beaten before it ever breathes brings no debut.
    if (const Ref<EnemyBoss_Kraken_Body> head = HeadOf(krakenSpawner)) {
        // The launch of a breath attack is what starts the debut.
        head->PostLaunchBreathAttackEvent.Subscribe(this, &GameEventObject::PlayEvent);
        if (krakenDefeatedEvent) head->OnEntityDeath.Subscribe(krakenDefeatedEvent, &GameEventObject::PlayEvent);
    }

    const Ref<PlayerEntity> sulo = FindSulo();
    // A spawner that attacks from the start gets the same setup the opening leaves behind: Sulo
    // hidden and without a stats panel.
    if (krakenSpawner && krakenSpawner->startAttackingOnSpawned && sulo) {
        Show(sulo, false);
        PlayerPanelController::instance()->RemovePlayerStatsPanel(sulo);
    }
}

// Takes control from the current hero, brings Sulo in with the camera on him, wires up the later
// hand-overs and ends with Sulo as the played hero.
Routine Event_MissionMarisel_SuloDebut::Play() {
    co_await Seconds(activationDelay);
    ToggleControlUI(false);
    TogglePlayerControllability(*Player(), false);
    co_await Say(std::string(DialogTavroParalyzed));

    const Ref<PlayerEntity> sulo = FindSulo();
    PutAt(*sulo, suloSpawnPoint);
    Show(sulo, true);
    Face(*sulo, suloLookAtPoint);
    // Sulo cannot be steered while he is introduced; control comes back after the squad has
    // switched to him.
    TogglePlayerControllability(*sulo, false);
    ReleaseCamera();
    co_await CameraFocus(sulo, 1.5f, Clock::Real);
    co_await Say(std::string(DialogSuloDebut));

    CameraFollows(sulo);
    PlayerPanelController::instance()->AddPlayerStatsPanel(sulo);
    const Ref<EnemyBoss_Kraken_Body> head = HeadOf(krakenSpawner);
    if (head && autoSwitchPlayerEvent) {
        // Both ends of a breath call the same event, which works out for itself whose turn it is.
        head->PostLaunchBreathAttackEvent.Subscribe(autoSwitchPlayerEvent, &GameEventObject::PlayEvent);
        head->PostBreathAttackEvent.Subscribe(autoSwitchPlayerEvent, &GameEventObject::PlayEvent);
        autoSwitchPlayerEvent->Watch(head);
    }
    PlayerCharactersManager::instance()->SwitchPlayer(sulo);
    TogglePlayerControllability(*sulo, true);
    // From here Tavro cannot be hurt while he rests, and the player cannot switch by hand: the
    // hand-overs belong to the switch event.
    SetAside(FindTavro(), sulo);
    SetSwitchingBlocked(true);
    ToggleControlUI(true);
    // The debut plays for one breath; later launches reach only the switch event.
    if (head) head->PostLaunchBreathAttackEvent.Unsubscribe(this, &GameEventObject::PlayEvent);
}

// The one rule for whose turn it is: Sulo while the head attacks, Tavro otherwise. No head counts
// as not attacking.
bool Event_MissionMarisel_SwitchPlayer::ShouldHandToSulo(const EnemyBoss_Kraken_Body* head) {
    return head && head->isAttacking;
}

// Takes the present state as the starting point, so a breath already under way is still noticed
// when it ends.
void Event_MissionMarisel_SwitchPlayer::Watch(Ref<EnemyBoss_Kraken_Body> head) {
    head_ = head;
    wasBreathing_ = ShouldHandToSulo(head_.get());
}

void Event_MissionMarisel_SwitchPlayer::Tick() {
    if (!head_) return;
    const bool breathing = ShouldHandToSulo(head_.get());
    // Reacts only to the change from attacking to not attacking: true then false plays the event
    // once, while false then true, or no change, does nothing. The start of a breath comes in
    // through the head's launch event instead.
    if (wasBreathing_ && !breathing) PlayEvent();
    wasBreathing_ = breathing;
}

// Gets Sulo off the cannon and leaves him unsteered, for a hand-over to Tavro or for the ending.
// The interaction is ended by force and his moving and turning are allowed again, so he is not
// left stuck when his next turn comes.
void Event_MissionMarisel_SwitchPlayer::ReleaseCannon(const Ref<InteractableWeapon>& cannon, PlayerEntity& sulo) {
    if (cannon) cannon->Deactivate();
    sulo.actionController->ForceEndInteraction();
    sulo.characterController->canMove = true;
    sulo.characterController->canRotate = true;
    TogglePlayerControllability(sulo, false);
    // Lifted for the switch that follows; Play sets the block again once the new hero is in place.
    SetSwitchingBlocked(false);
    MainCameraController::instance()->shouldFollowTargetRotation = false;
}

Routine Event_MissionMarisel_SwitchPlayer::Play() {
    co_await Seconds(activationDelay);
    if (!tavro_) tavro_ = FindTavro();
    if (!sulo_) sulo_ = FindSulo();

    PlayerCharactersManager& squad = *PlayerCharactersManager::instance();
    // The choice is made after the delay, from what the head is doing by then and not from which
    // event called. With no head to watch it simply alternates: Tavro selected means Sulo is next,
    // anyone else means Tavro.
    const bool toSulo = head_ ? ShouldHandToSulo(head_.get()) : squad.selectedPlayer() == tavro_;
    const Ref<PlayerEntity> next = toSulo ? sulo_ : tavro_;
    // Two calls can ask for the same hero, as the end of a breath is reported by the head's event
    // and noticed by Tick; the second then skips the switch.
    if (squad.selectedPlayer() != next) {
        if (toSulo) {
            SetSwitchingBlocked(false);
            // The hero being left loses control before the squad moves on.
            TogglePlayerControllability(*tavro_, false);
            squad.SwitchPlayer(sulo_);
        } else {
            ReleaseCannon(cannon, *sulo_);
            squad.SwitchPlayer(tavro_);
            MainCameraController& camera = *MainCameraController::instance();
            camera.ChangeRotation(EulerAngles(camera.defaultRotation), 2, Ease::InOutSine);
        }
    }
    // Done even when the hero has not changed, so a repeated call leaves control, the block and
    // the protection as they should be for him.
    TogglePlayerControllability(*next, true);
    SetSwitchingBlocked(true);
    SetAside(toSulo ? tavro_ : sulo_, next);
}

// Plays the head's end, the win poses and the last talk, and only then wins the run, shows the win
// view and the reward picture, and hands over to the event's manager.
Routine Event_MissionMarisel_KrakenDefeated::Play() {
    AudioManager::StopMusic();
    const Ref<PlayerEntity> tavro = FindTavro();
    const Ref<PlayerEntity> sulo = FindSulo();
    PlayerCharactersManager& squad = *PlayerCharactersManager::instance();
    // The head may die while Sulo is at the cannon, so he is freed from it before the scene moves
    // him.
    if (sulo && squad.selectedPlayer() == sulo) Event_MissionMarisel_SwitchPlayer::ReleaseCannon(cannon, *sulo);

    ToggleControlUI(false);
    TogglePlayerControllability(*tavro, false);
    TogglePlayerControllability(*sulo, false);
    ReleaseCamera();
    // The heroes are out of sight while the cutscene starts and they are moved to their places for
    // it.
    Show(tavro, false);
    Show(sulo, false);
    originalMusicVolume = PlayWatchedMusic(krakenDefeatedSound);
    const Ref<CutsceneManager> cutscenes = CutsceneManager::instance();
    if (cutscenes) cutscenes->Play(CutsceneKrakenDefeated);
    PutAt(*tavro, tavroSpawnPoint);
    PutAt(*sulo, suloSpawnPoint);
    Show(tavro, true);
    Show(sulo, true);
    co_await Seconds(startSinkingDelay);

    // The walk begins while the cutscene may still be running, so the heroes are on their way when
    // it ends. Without a cutscene manager the scene goes straight on.
    Walk(npc_Tavro, tavroWinPosePoint);
    Walk(npc_Sulo, suloWinPosePoint);
    if (cutscenes) co_await cutscenes->WaitForCompleted();

    MainCameraController& camera = *MainCameraController::instance();
    camera.SetEnabled(false);
    // The camera is freed from its old parent, posed at the focus point and then attached to it,
    // so that it moves along with that point.
    camera.object().SetParent(nullptr);
    HoldCameraAt(krakenHeadFocusPoint);
    camera.object().SetParent(krakenHeadFocusPoint);

    co_await ArriveAny({npc_Tavro, npc_Sulo});
    if (cameraShaker) cameraShaker->Shake();
    Face(*tavro, krakenPosition);
    Face(*sulo, krakenPosition);
    // The pose is shown only if the hero's animator is of his own kind; otherwise the scene goes
    // on without it.
    if (const auto pose = tavro->playerAnimatorController().As<PlayerAnimatorController_Tavro>()) pose->ShowWinPose();
    co_await Seconds(2);

    // No clip follows, so the talk and the poses after it play without music, with the earlier
    // volume back in place.
    GiveBackMusic(originalMusicVolume, {});
    co_await Say(std::string(DialogKrakenDefeated));
    if (const auto pose = sulo->playerAnimatorController().As<PlayerAnimatorController_Sulo>()) pose->ShowWinPose();
    co_await Seconds(2);
    if (lastShotAnimator) lastShotAnimator->Play(AnimatorId(LastShotState));
    co_await Seconds(1);

    // Takes this ending off the head's death event, so that a further report of the death does not
    // play it again.
    if (const Ref<EnemyBoss_Kraken_Body> head = HeadOf(krakenSpawner))
        head->OnEntityDeath.Unsubscribe(this, &GameEventObject::PlayEvent);
    co_await Seconds(rewardDelay);

    const Ref<GameManager> game = GameManager::instance();
    game->WinGame(false);
    if (const auto win = GameUIManager::instance()->gameWinView.As<RunEndViewController>()) {
        win->showLevelResultView = false;
        // The view has to close for the ending to go on, as the wait below has no time limit.
        win->autoClose = true;
        win->Show();
        co_await win->WaitForClosed();
    }
    // The reward view is skipped unless its picture is there, so the player does not face an empty
    // frame.
    if (mariselRewardView && mariselRewardImage && mariselRewardImage->hasImage()) {
        mariselRewardView->Show();
        co_await mariselRewardView->WaitForClosed();
    }
    // Comes last because it may leave the scene. Without a result panel, true goes to the level
    // selection at once, skipping the wait for the win view and the two seconds after it, as that
    // view has already been seen and closed.
    if (const Ref<ExclusiveEventLevelManager> manager = ExclusiveEventLevelManager::instance()) manager->WinGame(true);
}

}  // namespace kova
