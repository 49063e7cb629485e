/*
 * Plays the story of the free fall as a chain of scripted routines. The intro chains to the
 * opening scene, which subscribes dunmoInTroubleEvent to the ring manager's event; Dunmo's
 * appearance raises the ring target and subscribes solvedDunmoProblemEvent; the parts scene hands
 * fixingDunmoEvent to a trigger on Dunmo's body. The ring event is shared by both phases, so a
 * scene started by it unsubscribes itself before doing anything else. The scenes also share
 * Dunmo's diving behaviour, whose forces and flags each one leaves set for the next, and the ring
 * spawners, which they switch off and on.
 */
#include "game/modes/movie/SkydivingEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/enemies/npc/NPCDivingBehaviour.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/bodies/PlayerDiveController.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/squad/PlayerSpawner.h"
#include "game/events/framework/DialogPanelController.h"
#include "game/events/framework/EventStarters.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/transforms/AutoMotion.h"
#include "game/framework/views/ViewController.h"
#include "game/modes/events/ExclusiveEvents.h"
#include "game/modes/movie/Skydiving.h"
#include "game/ui/hud/GameUIManager.h"

namespace kova {

KOVA_TYPE(Event_MissionMovie_Beginning, GameEventObject) {
    KOVA_FIELDS(Video_MovieOpeningPath, backgroundMusicController, divingMusic, countdownTimer, dunmoSpawner,
                skyRingSpawner, backdrop, dunmoInTroubleEvent, letterBox, aeroplane, aeroplaneSpawnOffset,
                tutorialEvent, cameraTarget, mainCamera);
}

KOVA_TYPE(Event_MissionMovie_SkydivingDunmoAppears, GameEventObject) {
    KOVA_FIELDS(solvedDunmoProblemEvent, cameraShaker, npc_Dunmo, dunmoSpawner, dunmoRingSpawner, dunmoDownwardForce,
                dunmoFallFastDuration, backgroundMusicController, troubleMusic, initialDownwardForce, cameraTarget,
                mainCamera);
}

KOVA_TYPE(Event_MissionMovie_TavroCollectEnoughParts, GameEventObject) {
    KOVA_FIELDS(tavroRingSpawner, dunmoRingSpawner, npc_Dunmo, dunmoDownwardForce, tavro_DiveController,
                fixingDunmoEvent);
}

KOVA_TYPE(Event_MissionMovie_FixingDunmo, GameEventObject) {
    KOVA_FIELDS(backgroundMusicController, divingMusic, tavroRingSpawner, npc_Dunmo, forceEqualWithTavro,
                forceToMoveBehind, tavroMoveFirstDuration, aeroplane, aeroplaneVelocity, dunmoMovement);
}

KOVA_TYPE(Event_MissionMovie_LandOnAirplane, GameEventObject) { KOVA_FIELDS(blackFader); }

KOVA_PLAIN_TYPE(LevelIntro_MissionMovie_1, LevelIntroEvent);

namespace {

// The event is a static member, so subscribing and unsubscribing need no manager instance, even
// during teardown.
Event<>& RingsCollected() { return *SkydivingLevelManager::OnCollectedAllRings; }

void CrossFadeTo(const Ref<BackgroundMusicController>& controller, const Asset<AudioClip>& clip) {
    if (!controller) return;
    controller->crossFade = true;
    controller->crossFadeDuration = 1;
    controller->ChangeMusic(clip);
}

void ShowRingPanel(bool shown) {
    if (const auto panel = SkyRingPanelController::instance(); panel && panel->content)
        panel->content->SetActive(shown);
}

Ref<PlayerEntity> Tavro() { return PlayerCharactersManager::instance()->GetSelectablePlayer(CharacterId::Tavro); }

// The control UI is switched even when there is no hero to toggle.
void ToggleControl(const Ref<PlayerEntity>& hero, bool on) {
    if (hero) GameEventUtil::TogglePlayerControllability(*hero, on);
    GameEventUtil::ToggleControlUI(on);
}

}  // namespace

void Event_MissionMovie_Beginning::OnFirstFrame() {
    GameScript::OnFirstFrame();
    ToggleControlUI(false);
    mainCamera = Camera::main();
}

Routine Event_MissionMovie_Beginning::Play() {
    if (skyRingSpawner) skyRingSpawner->SetActive(false);
    cameraTarget = MainCameraController::instance()->target;
    if (aeroplane && mainCamera && cameraTarget) {
        // The camera target's depth is reused so that the aeroplane appears as far from the camera
        // as the target does, centred across the view at 0.5; the spawn offset is then added in
        // world space.
        const float depth = mainCamera->WorldToViewport(cameraTarget->position()).z;
        aeroplane->SetPosition(mainCamera->ViewportToWorld({0.5f, 0.7f, depth}) + aeroplaneSpawnOffset);
        aeroplane->SetActive(true);
    }
    // Dunmo leaves the squad as well as the scene, so his later appearance fetches him from
    // dunmoSpawner and not from the characters manager.
    if (const Ref<PlayerEntity> dunmo = dunmoSpawner ? dunmoSpawner->playerEntity() : nullptr) {
        dunmo->object().SetActive(false);
        PlayerCharactersManager::instance()->RemovePlayer(dunmo);
    }
    MusicOff();

    while (GameSceneManager::IsTransitioning()) co_await NextFrame();
    if (!Video_MovieOpeningPath.empty()) co_await PlayVideoOnMobile(Video_MovieOpeningPath);
    co_await Seconds(1);

    if (backdrop) backdrop->SetActive(false);
    if (letterBox) {
        letterBox->Show();
        co_await letterBox->WaitForReady();
    }
    if (backgroundMusicController) backgroundMusicController->musicClip = divingMusic;
    CrossFadeTo(backgroundMusicController, divingMusic);
    if (letterBox) co_await letterBox->WaitForClosed();

    // Subscribed before the ring spawner is switched on, so the target cannot be reached by its
    // rings with nobody listening.
    if (dunmoInTroubleEvent) RingsCollected().Subscribe(dunmoInTroubleEvent, &GameEventObject::PlayEvent);
    ToggleControlUI(true);
    if (skyRingSpawner) skyRingSpawner->SetActive(true);
    if (countdownTimer) countdownTimer->SetActive(true);
}

// The tutorial waits for this scene to finish, by which time Play has given the control UI back.
void Event_MissionMovie_Beginning::OnEventEnded() {
    GameScript::OnEventEnded();
    if (tutorialEvent) GameEventManager::instance()->PlayEvent(*tutorialEvent);
}

// Swaps in the fast fall, keeping Dunmo's ordinary force for Play to restore. The flag makes the
// saving happen once; without it, a call made while he is already dropping fast would save the
// fast force as the ordinary one.
void Event_MissionMovie_SkydivingDunmoAppears::DropFast() {
    if (!hasRememberedForce_) {
        initialDownwardForce = npc_Dunmo->downwardForce;
        hasRememberedForce_ = true;
    }
    npc_Dunmo->downwardForce = dunmoDownwardForce;
}

Routine Event_MissionMovie_SkydivingDunmoAppears::Play() {
    // The event fires again for every ring past the target, so staying subscribed would ask for
    // this scene again with each further ring.
    RingsCollected().Unsubscribe(this, &GameEventObject::PlayEvent);
    CrossFadeTo(backgroundMusicController, troubleMusic);
    const Ref<SceneObject> followed = MainCameraController::instance()->target;
    // Dunmo is placed at the last child of the camera target's parent, so the order of those
    // children matters. With no parent or no children he appears where he already stands.
    cameraTarget = followed ? followed->parent() : nullptr;
    const Ref<PlayerEntity> tavro = Tavro();
    const Ref<PlayerEntity> dunmo = dunmoSpawner->playerEntity();
    ToggleControl(tavro, false);
    if (cameraTarget && !cameraTarget->children().empty())
        dunmo->object().SetPosition(cameraTarget->children().back()->position());
    dunmo->object().SetActive(true);
    npc_Dunmo->Activate();
    // Free movement and clamping stay off through both drops, leaving the scripted forces in
    // charge, and come back together once the second drop is over.
    npc_Dunmo->canMoveAround = false;
    npc_Dunmo->shouldClampPosition = false;
    co_await Say(std::string(DialogDunmoAppears));

    if (cameraShaker) cameraShaker->Shake();
    DropFast();
    co_await Seconds(dunmoFallFastDuration);

    // The ordinary fall returns while the dialogue runs, so its length does not add to the drop:
    // with the default of 2, Dunmo drops fast for two seconds before it and two after.
    npc_Dunmo->downwardForce = initialDownwardForce;
    if (tavro) AlertOver(tavro);
    co_await Say(std::string(DialogDunmoInTrouble));

    DropFast();
    co_await Seconds(dunmoFallFastDuration);

    npc_Dunmo->canMoveAround = true;
    npc_Dunmo->shouldClampPosition = true;
    npc_Dunmo->downwardForce = initialDownwardForce;
    SkydivingLevelManager& manager = *SkydivingLevelManager::instance();
    // Begins the second phase from zero. With the default of 7, the panel reads 0/7 and the event
    // is next raised by the seventh ring that counts, so rings from the first phase cannot
    // complete it.
    manager.ResetTotalSkyRingCount(manager.countForHelpingDunmo);
    ShowRingPanel(true);
    ToggleControl(tavro, true);
    if (dunmoRingSpawner) dunmoRingSpawner->SetActive(true);
    manager.startHelpingDunmo = true;
    if (solvedDunmoProblemEvent) RingsCollected().Subscribe(solvedDunmoProblemEvent, &GameEventObject::PlayEvent);
}

// Covers the case where the scene is torn down before it ever played, while the opening's
// subscription still points at it.
void Event_MissionMovie_SkydivingDunmoAppears::OnTornDown() {
    RingsCollected().Unsubscribe(this, &GameEventObject::PlayEvent);
    GameScript::OnTornDown();
}

Routine Event_MissionMovie_TavroCollectEnoughParts::Play() {
    RingsCollected().Unsubscribe(this, &GameEventObject::PlayEvent);
    // The whole object is switched off, so its spawner stops ticking until FixingDunmo calls
    // Reactivate.
    if (tavroRingSpawner) tavroRingSpawner->object().SetActive(false);
    if (dunmoRingSpawner) dunmoRingSpawner->SetActive(false);
    const Ref<PlayerEntity> tavro = Tavro();
    ToggleControl(tavro, false);
    co_await Say(std::string(Dialog));

    npc_Dunmo->downwardForce = dunmoDownwardForce;
    npc_Dunmo->SetTargetToFollow(*tavro_DiveController);
    ToggleControl(tavro, true);
    // Dunmo's body keeps the trigger that meets Tavro as its last child.
    const Ref<SceneObject> body = npc_Dunmo->targetPlayer ? &npc_Dunmo->targetPlayer->object() : nullptr;
    if (body && !body->children().empty()) {
        const Ref<SceneObject> meeting = body->children().back();
        // The event is assigned before the trigger is switched on, so a meeting straight after
        // activation already has its scene to play.
        if (const auto trigger = meeting->Get<GameEventTrigger>()) trigger->eventObject = fixingDunmoEvent;
        meeting->SetActive(true);
    }
}

void Event_MissionMovie_TavroCollectEnoughParts::OnTornDown() {
    RingsCollected().Unsubscribe(this, &GameEventObject::PlayEvent);
    GameScript::OnTornDown();
}

Routine Event_MissionMovie_FixingDunmo::Play() {
    MusicOff();
    const Ref<PlayerEntity> tavro = Tavro();
    ToggleControl(tavro, false);
    ShowRingPanel(false);
    if (dunmoMovement) dunmoMovement->SetEnabled(false);
    npc_Dunmo->downwardForce = forceEqualWithTavro;
    npc_Dunmo->canMoveAround = false;
    co_await Say(std::string(Dialog));

    // Clamping and following Tavro's velocity end before the new force is set; either could
    // otherwise hold Dunmo near Tavro while he is meant to fall behind.
    npc_Dunmo->shouldClampPosition = false;
    npc_Dunmo->shouldFollowGivenTargetVelocity = false;
    npc_Dunmo->downwardForce = forceToMoveBehind;
    co_await Seconds(tavroMoveFirstDuration);

    if (backgroundMusicController) backgroundMusicController->musicClip = divingMusic;
    CrossFadeTo(backgroundMusicController, divingMusic);
    // Dunmo is removed only after the wait, which gives him tavroMoveFirstDuration seconds to drop
    // back first.
    if (npc_Dunmo->targetPlayer) npc_Dunmo->targetPlayer->object().SetActive(false);
    npc_Dunmo->Deactivate();
    ToggleControl(tavro, true);
    // Tavro kept falling while this spawner was off, so it is restarted through Reactivate, which
    // measures afresh from where he is now.
    if (tavroRingSpawner) tavroRingSpawner->Reactivate();
    if (aeroplane) aeroplane->directionForce = aeroplaneVelocity;
}

Routine Event_MissionMovie_LandOnAirplane::Play() {
    MusicOff();
    // A countdown that ran out at a game over has gone with it: after a revival there is none left to end.
    if (const auto countdown = Scenes::Find<LevelCountdownTimerController>()) countdown->Dispose();
    // Set before the dialogue starts, so that this one already runs with it.
    GameUIManager::instance()->dialogPanelController->autoProceed = true;
    co_await Say(std::string(Dialog));

    if (blackFader) {
        blackFader->Show();
        co_await blackFader->WaitForReady();
    }

    // Only a run still in play is won here: a landing reached after the squad was lost records nothing.
    const Ref<GameManager> game = GameManager::instance();
    if (game->gameState() != GameState::Started) co_return;
    // The hero is hidden after the fade, so with a blackFader assigned he vanishes behind a
    // covered screen.
    Player()->object().SetActive(false);
    ExclusiveEventLevelManager::WinWithTheEventsResult();
}

void LevelIntro_MissionMovie_1::OnFirstFrame() {
    LevelIntroEvent::OnFirstFrame();
    HidePadAndPanel();
}

void LevelIntro_MissionMovie_1::OnEventEnded() {
    LevelIntroEvent::OnEventEnded();
    ChainTo<Event_MissionMovie_Beginning>();
}

}  // namespace kova
