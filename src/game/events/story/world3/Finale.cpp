/*
 * Plays the last boss fight and the game's ending as a set of coroutine scenes. Two of them hand
 * over by PlayEvent with the controls still locked: the boss's entrance starts the fight, and the
 * exit starts the ending. The boss is shared state: his object is activated in the entrance, he is
 * enabled as the fight opens, and his object is hidden after his defeat. The ending reads whether
 * the level was completed before it wins, because the reward can depend on it.
 */
#include "game/events/story/world3/Finale.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/bosses/grax/Enemy_Grax_BossMode.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/run/GameManager.h"
#include "game/data/run/LevelResultViewController.h"
#include "game/data/save/GameDataManager.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/events/framework/cutscenes/CutsceneManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/views/ViewController.h"
#include "game/level/switching/Switchable.h"
#include "game/ui/hud/Banners.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"
#include "game/ui/menus/EndingViewController.h"
#include "game/ui/menus/RewardPanelController.h"

namespace kova {

KOVA_TYPE(Event_World_3_Level_24_Beginning, GameEventObject) { KOVA_FIELDS(cameraResetPoint); }

KOVA_TYPE(Event_World_3_Level_24_GraxAppeared, GameEventObject) {
    KOVA_FIELDS(entityGrax, playerStandbyPoint, cameraResetPoint, graxFocusPoint, graxFocusDuration, eventFightStarted);
}

KOVA_TYPE(Event_World_3_Level_24_FightStarted, GameEventObject) {
    KOVA_FIELDS(entityGrax, stageBarrierSwitch, bossWarningViewController, battleMusic, battleCameraDistance);
}

KOVA_TYPE(Event_World_3_Level_24_GraxDefeated, GameEventObject) {
    KOVA_FIELDS(entityGrax, stageBarrierSwitch, whiteFader, cameraShaker);
}

KOVA_TYPE(Event_World_3_Level_25_Exit, GameEventObject) {
    KOVA_FIELDS(exit, exitFocusPoint, exitFocusDuration, endingFadeDelay, endingFader, endingCutscene,
                endingEventObject, levelObject);
}

KOVA_TYPE(Event_World_3_Level_25_Ending, GameEventObject) { KOVA_FIELDS(endingViewController, completionReward); }

namespace {

// Moves the camera in one step, position and rotation together, for use straight after a cutscene.
void PlaceCamera(const Ref<SceneObject>& point) {
    MainCameraController::instance()->object().SetPose(point->position(), point->rotation());
}

}  // namespace

Routine Event_World_3_Level_24_Beginning::Play() {
    LockControls();
    co_await Cutscene(std::string(CutsceneIntro));
    PlaceCamera(cameraResetPoint);
    co_await Seconds(0.5);
    UnlockControls();
}

Routine Event_World_3_Level_24_GraxAppeared::Play() {
    LockControls();
    co_await Cutscene(std::string(CutsceneGraxAppeared));

    // Only his object comes on here; the fight event enables him, so the dialogue is over first.
    entityGrax->object().SetActive(true);
    Player()->object().SetPose(playerStandbyPoint->position(), playerStandbyPoint->rotation());
    PlaceCamera(cameraResetPoint);
    co_await CameraFocusAt(graxFocusPoint, graxFocusDuration);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogFinalFight));
    co_await Seconds(0.5);
    eventFightStarted->PlayEvent();
}

Routine Event_World_3_Level_24_FightStarted::Play() {
    LockControls();
    bossWarningViewController->Show();
    ChangeBackgroundMusic(battleMusic);
    // Closed before the controls come back, so the fight can't begin with the way out still open.
    stageBarrierSwitch->SetIsOn(true);
    CameraTargetSelectedPlayer();
    MainCameraController::instance()->ChangeDistance(battleCameraDistance, 0.3f, Ease::OutQuad);
    co_await Seconds(2);

    // Boss and player are released in the same step, so neither gets a head start on the other.
    entityGrax->SetEnabled(true);
    UnlockControls();
}

Routine Event_World_3_Level_24_GraxDefeated::Play() {
    LockControls();
    Player()->infiniteHp = true;
    PlayerFaces(entityGrax);
    // Cross-fading to no clip takes the battle music down to silence over one second.
    AudioManager::CrossFadeMusic({}, 1);
    co_await Seconds(2);

    CameraFollows(entityGrax);
    co_await Seconds(0.5);
    co_await Say(std::string(DialogGraxDefeated1));
    co_await Seconds(0.5);

    whiteFader->Show();
    co_await whiteFader->WaitForReady();
    // Hidden only once the fader reports ready, so he disappears behind the white; the fader
    // starts to close two seconds later.
    entityGrax->object().SetActive(false);
    co_await Seconds(2);
    whiteFader->Close();
    co_await whiteFader->WaitForClosed();

    CameraTargetSelectedPlayer();
    GameUIManager::instance()->warningViewController->Show();
    cameraShaker->SetActive(true);
    stageBarrierSwitch->SetIsOn(false);
    co_await Say(std::string(DialogGraxDefeated2));
    Win();
}

Routine Event_World_3_Level_25_Exit::Play() {
    LockControls();
    Player()->infiniteHp = true;
    exit->SetActive(true);
    co_await CameraFocusAt(exitFocusPoint, exitFocusDuration);
    // Counted in real time, so a changed game speed doesn't stretch or shorten the delay.
    co_await RealSeconds(endingFadeDelay);

    co_await FadeOutTheLevel(endingFader, levelObject, endingCutscene);
    endingEventObject->PlayEvent();
}

Routine Event_World_3_Level_25_Ending::Play() {
    // The win below records the level, and a reward for a first finish must be judged as things stood before it.
    wasLevelCompleted_ = GameDataManager::gameData()->IsLevelCompleted(LevelInfoManager::GetCurrentLevel());

    co_await WinAndReadTheResult();
    co_await ProvideReward();

    endingViewController->Show();
    co_await ThanksThenSplash(endingViewController);
}

// The two kinds of reward are judged differently. Equipment depends on ownership, so a player who
// finished the level before but lacks the item still gets it. Currency depends on the flag read
// before the win: false on a first finish, so it is paid, and true on a replay, so it isn't. Other
// types give nothing.
Routine Event_World_3_Level_25_Ending::ProvideReward() {
    GameData& save = *GameDataManager::gameData();
    switch (completionReward.type) {
        case RewardType::Equipment:
            if (save.playerInventory().ContainsItem(completionReward.id)) co_return;
            break;
        case RewardType::Currency:
            if (wasLevelCompleted_) co_return;
            break;
        default: co_return;
    }
    co_await GiveAndShowReward(completionReward);
}

}  // namespace kova
