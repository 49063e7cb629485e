/*
 * Plays the mission's four scripted scenes as coroutines, in which each co_await holds the script
 * until a pause, a dialogue, a camera move or a condition is over. Trap hands the lead from Tavro
 * to Serrin, and Ambush lets an NPC behaviour fight for Tavro until the waves are cleared, then
 * has Serrin follow him. FinalTrial swaps that follow behaviour for her boss behaviour and plays
 * the ending event after the walker is gone. The scenes share the squad, the heroes'
 * controllability and the doors, so each one leaves these as the next stretch of play needs them.
 */
#include "game/modes/merdeka/SimulationEvents.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/enemies/walker/EnemyCodeAssaultWalker.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/BackgroundMusicController.h"
#include "game/framework/views/UIViewController.h"
#include "game/level/switching/Door.h"
#include "game/modes/merdeka/NPCFighters.h"
#include "game/modes/merdeka/SimulationLevel.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/ingame/GadgetMenuController.h"

namespace kova {

namespace MissionMerdeka {

namespace {

PlayerCharactersManager& Squad() { return *PlayerCharactersManager::instance(); }

void OpenDoors(std::initializer_list<Ref<Door>> doors, bool isOpened) {
    for (const Ref<Door>& door : doors) door->SetIsOpened(isOpened);
}

/// Takes the controls away from the player, or gives them back to the selected hero.
void HoldControls(bool isHeld) {
    // The flag is inverted for both calls: holding, true, passes false to the control UI and to
    // the hero.
    GameEventUtil::ToggleControlUI(!isHeld);
    // Only the current player is reached here. A hero who is steered by a behaviour needs her own
    // TogglePlayerControllability call, as in the scenes below.
    if (const auto player = GameEventUtil::Player()) GameEventUtil::TogglePlayerControllability(*player, !isHeld);
}

}  // namespace

KOVA_TYPE(MissionMerdekaEvent_Trap, GameEventObject) {
    KOVA_FIELDS(trapDoor, hallDoor_Left, hallDoor_Right, enemyArea, switchAreaDoorA, switchAreaDoorB, playerSerrin);
}

Routine MissionMerdekaEvent_Trap::Play() {
    const Ref<PlayerEntity> tavro = Player();
    ToggleControlUI(false);
    TogglePlayerControllability(*tavro, false);
    tavro->infiniteHp = true;
    const auto warning = GameUIManager::instance()->warningViewController;
    warning->Show();
    co_await Seconds(2);

    warning->Close();
    trapDoor->SetIsOpened(false);
    OpenDoors({hallDoor_Left, hallDoor_Right}, true);
    co_await Say(std::string(DialogTavroTrapped));
    co_await Seconds(0.5f);

    // She starts inactive, so she is switched on before she is equipped and shown. Her controls go
    // off in the same step, with no wait in between.
    playerSerrin->object().SetActive(true);
    TogglePlayerControllability(*playerSerrin, false);
    InitializePlayerSerrin();
    ReleaseCamera();
    co_await CameraFocus(playerSerrin, 1.5f, Clock::Real);
    co_await Say(std::string(DialogSerrinDebut));

    CameraFollows(playerSerrin);
    PlayerCharacterController& serrin = *playerSerrin->playerCharacterController();
    serrin.Jump(SerrinJumpHeight);
    serrin.AddForce(serrin.forward() * SerrinLeapForce);
    // The wait looks at height alone, not at contact with the ground: it ends at a y of 2 or less,
    // so she has to start above that for the leap to play out.
    co_await Until([this] { return playerSerrin->position().y <= SerrinLandedHeight; });

    Squad().RemovePlayer(tavro);
    Squad().AddPlayer(playerSerrin);
    // She can be switched to only after AddPlayer has put her in the squad.
    Squad().SwitchPlayer(playerSerrin);
    enemyArea->SetActive(true);
    OpenDoors({switchAreaDoorA, switchAreaDoorB}, true);
    ToggleControlUI(true);
}

void MissionMerdekaEvent_Trap::InitializePlayerSerrin() {
    // A loan for this level: the player's saved loadout for her stays as it was.
    PlayerActionController& actions = *playerSerrin->playerActionController();
    // Saved stats are switched off just while the loan is equipped, and the earlier setting is put
    // back afterwards, whatever it was.
    const bool savedLoadout = std::exchange(actions.shouldApplySavedStats, false);
    int slot = 0;
    for (const GadgetId gadget : {GadgetId::LightningBall, GadgetId::FireBomb, GadgetId::DashBootsTypeII}) {
        GadgetMenuController::AddTemporaryUnlockedGadget(gadget);
        // The slots follow the order of the list: LightningBall goes to 0, FireBomb to 1 and
        // DashBootsTypeII to 2. Each gadget is unlocked before it is equipped.
        actions.EquipGadget(gadget, slot++);
    }
    actions.shouldApplySavedStats = savedLoadout;
}

KOVA_TYPE(MissionMerdekaEvent_Ambush, GameEventObject) {
    KOVA_FIELDS(npcBehavior_TavroTrapped, npcPlayerBehaviour_SerrinFollow, enemyWavesSpawner, enemyViewBlocker,
                trapDoor, hallDoor_Left, hallDoor_Right, colosseumBridgeEntranceDoor, colosseumEntranceDoor);
}

Routine MissionMerdekaEvent_Ambush::Play() {
    HoldControls(true);
    co_await Seconds(0.5f);
    co_await Say(std::string(DialogSwitch));

    const Ref<PlayerEntity> tavro = Squad().GetPlayer(CharacterId::Tavro);
    ReleaseCamera();
    co_await CameraFocus(tavro, 1, Clock::Real);
    co_await Seconds(1);
    co_await Say(std::string(DialogTrapNotOpen));

    // The hall is shut before the spawner wakes, so the waves begin behind closed doors.
    OpenDoors({hallDoor_Left, hallDoor_Right}, false);
    enemyWavesSpawner->object().SetActive(true);
    enemyViewBlocker->SetActive(true);
    co_await Say(std::string(DialogEnemiesAppear));

    const Ref<PlayerEntity> serrin = Squad().GetPlayer(CharacterId::Serrin);
    co_await CameraFocus(serrin, 1, Clock::Real);
    CameraFollows(serrin);
    // The blocker comes down before the controls return, so the player never steers with the view
    // covered.
    enemyViewBlocker->SetActive(false);
    HoldControls(false);
    // The agent is set first because Activate reaches through it for the controls and the weapon.
    npcBehavior_TavroTrapped->agent = tavro->playerCharacterController();
    npcBehavior_TavroTrapped->Activate();

    // The rest of the scene hangs on this condition: the trap and both colosseum doors stay as
    // they are until the spawner reports its waves cleared.
    co_await Until([this] { return enemyWavesSpawner->isAllWavesCleared(); });
    OpenDoors({trapDoor, colosseumBridgeEntranceDoor, colosseumEntranceDoor}, true);
    serrin->infiniteHp = true;
    co_await Seconds(1);

    HoldControls(true);
    co_await Say(std::string(DialogEnemiesCleared));

    // Gives Tavro back his weapon level and full health, so it has to come before the player
    // fights with him again.
    npcBehavior_TavroTrapped->Deactivate();
    npcPlayerBehaviour_SerrinFollow->agent = serrin->playerCharacterController();
    npcPlayerBehaviour_SerrinFollow->target = tavro->object();
    npcPlayerBehaviour_SerrinFollow->Activate();
    // Serrin is named here because HoldControls would act on whichever hero is the current player,
    // and the follow behaviour must be able to move her.
    TogglePlayerControllability(*serrin, true);
    ToggleControlUI(true);
}

KOVA_TYPE(MissionMerdekaEvent_FinalTrial, GameEventObject) {
    KOVA_FIELDS(endingEventObject, backgroundMusicController, bossBattleMusic, targetEnemy, serrinStandbyPoint,
                cameraStandbyPoint, cameraDistance, cameraDistanceTweenDuration, cameraTransformTweenDuration,
                cameraAnglesInBattle, npcPlayerBehaviour_SerrinFollow, npcPlayerBehaviour_SerrinAgainstBoss,
                colosseumEntranceDoor, bossWarningViewController);
}

Routine MissionMerdekaEvent_FinalTrial::Play() {
    HoldControls(true);
    const Ref<PlayerEntity> tavro = Squad().GetPlayer(CharacterId::Tavro);
    const Ref<PlayerEntity> serrin = Squad().GetPlayer(CharacterId::Serrin);
    const auto warning = GameUIManager::instance()->warningViewController;
    bossWarningViewController->Show();
    warning->Show();
    backgroundMusicController->musicClip = bossBattleMusic;
    AudioManager::CrossFadeMusic(bossBattleMusic, 1);
    // Stage is matched by Release after the encounter dialogue; the fight must not begin in
    // between.
    Stage(targetEnemy);
    ReleaseCamera();
    co_await CameraFocus(targetEnemy, 1.5f, Clock::Real);

    // The follow behaviour stops before she is placed, or it would walk her away from the standby
    // point again.
    npcPlayerBehaviour_SerrinFollow->Deactivate();
    serrin->object().SetPose(serrinStandbyPoint->position(), serrinStandbyPoint->rotation());
    // The door shuts only after Serrin has been moved to her place, however far behind she was
    // following.
    colosseumEntranceDoor->SetIsOpened(false);
    const Ref<MainCameraController> camera = MainCameraController::instance();
    co_await Tween::Sequence(this)
        .Then(Tween::Field(camera, &MainCameraController::distance, cameraDistance, cameraDistanceTweenDuration))
        .With(Tween::Move(camera->object(), cameraStandbyPoint->position(), cameraTransformTweenDuration))
        .With(Tween::Rotate(camera->object(), cameraStandbyPoint->rotation(), cameraTransformTweenDuration));
    co_await Say(std::string(DialogEncounter));

    warning->Close();
    Release(targetEnemy);
    npcPlayerBehaviour_SerrinAgainstBoss->Activate();
    // As a partner she is not reached by HoldControls, so she gets her controllability separately,
    // or her boss behaviour could not move her.
    TogglePlayerControllability(*serrin, true);
    HoldControls(false);
    CameraTargetSelectedPlayer();
    camera->AddLockedOnTarget(serrin->object(), serrin->object());
    camera->AddLockedOnTarget(targetEnemy->object(), targetEnemy->object());
    camera->ChangeRotation(cameraAnglesInBattle, 0.5f);

    // The reference may be empty or still point to a destroyed walker; either ends the wait. The
    // null test has to come first. Serrin's behaviour makes the same two tests and stops acting by
    // itself.
    co_await Until([this] { return !targetEnemy || targetEnemy->isDestroyed(); });
    co_await Seconds(1);

    HoldControls(true);
    tavro->infiniteHp = serrin->infiniteHp = true;
    co_await Say(std::string(DialogBossDestroyed));
    GameEventManager::instance()->PlayEvent(*endingEventObject, false);
}

KOVA_TYPE(MissionMerdekaEvent_Ending, SpecialMissionEnding) { KOVA_FIELDS(endingOverlay); }

Routine MissionMerdekaEvent_Ending::Play() {
    // The ending never wins the run, so it must see for itself that the squad is not lost.
    if (!IsRunInPlay()) co_return;

    endingOverlay->Show();
    const auto win = GameUIManager::instance()->gameWinView.As<GameWinViewController>();
    // Both settings must be in place before Show, since this view is the one shared through
    // GameUIManager.
    win->showLevelResultView = false;
    win->autoClose = true;
    win->Show();
    co_await win->WaitForClosed();

    endingPanelController->Show();
    co_await endingPanelController->WaitForClosed();

    // All badges means collected is at least the total: 4 of 5 fails and 5 of 5 passes. A level
    // with no badges passes as well, with 0 of 0.
    co_await GiveRewards(SimulationLevelManager::instance()->HasCollectedAllBadges());
    LeaveForLevelSelection();
}

}  // namespace MissionMerdeka

}  // namespace kova
