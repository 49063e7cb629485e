/*
 * Decides the exam-paper race, plays its outcome and displays its progress. A polling routine
 * turns the opponent's score into a loss, while destinations that fill up ask for a win check;
 * both end in FinishGame, which lets only the first result through. A win leads through its
 * closing line to the ending, which clears the level and gives the reward for the stored rank, and
 * a loss leads to a game over. Meanwhile groups of switchable objects are toggled by phase, and
 * panels and minimap icons follow the scores, waves and belts.
 */
#include "game/modes/zelk/ExamRace.h"

#include "engine/core/Text.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/run/GameManager.h"
#include "game/enemies/spawning/EnemyWavesSpawner.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/camera/MainCameraController.h"
#include "game/events/framework/GenericGameEventPlayer.h"
#include "game/framework/ProjectConstants.h"
#include "game/framework/navigation/GameSceneManager.h"
#include "game/framework/views/UIViewController.h"
#include "game/level/movers/ConveyorBelt.h"
#include "game/level/switching/Switchable.h"
#include "game/modes/zelk/ExamPapers.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/GameWinViewController.h"

namespace kova {

KOVA_TYPE(MissionZelk2018::WinLoseCounter, Component) {
    KOVA_FIELDS(delay, defeatAmt, upperPrize, lowerPrize, destinationCounters, allMaxDoorEvent, highestCronSpawn,
                secondCronSpawn, lowestCronSpawn, event_MissionFailed, event_MissionCompleted, rewardRank,
                isGameFinished);
    KOVA_METHODS(FinalRoomChecker);
}
KOVA_TYPE(MissionZelk2018::SwitchManager, Component) {
    KOVA_FIELDS(timer, switchManagerPhaseCounter, switchableObjects, displaySwitchMessage);
    KOVA_METHODS(ChangeIntervalMin, ChangeIntervalMax);
}
KOVA_TYPE(MissionZelk2018::ScorePanelController, Component) {
    KOVA_FIELDS(winLoseCounter, textPlayerScore, meterPlayerScore, textOpponentScore, meterOpponentScore,
                onPlayerScoreUpated, onOpponentScoreUpated);
}
KOVA_TYPE(MissionZelk2018::EnemyWaveInfoPanelController, Component) {
    KOVA_FIELDS(enemyWavesSpawner, textEnemyWaveInfo, enemyWaveInfoStringFormat, onNewWaveStarted);
}
KOVA_TYPE(MissionZelk2018::MinimapObject_ConveyorBeltDirection, MinimapObject) { KOVA_FIELDS(conveyorBelt); }
KOVA_TYPE(MissionZelk2018::MinimapIcon_ConveyorBeltDirection, MinimapIcon) {
    KOVA_FIELDS(iconDirection, conveyorBelt, previousDirectionSign);
}
KOVA_TYPE(MissionZelk2018::Event_MissionStarted, GameEventObject) { KOVA_FIELDS(readyToStartedEvent); }
KOVA_TYPE(MissionZelk2018::Event_MissionCompleted, GameEventObject) { KOVA_FIELDS(event_Ending); }
KOVA_PLAIN_TYPE(MissionZelk2018::Event_MissionFailed, GameEventObject);
KOVA_TYPE(MissionZelk2018::Event_Ending, GameEventObject) {
    KOVA_FIELDS(rewardRank1, rewardRank2, rewardRank3, endingOverlay, endingPanelController, winLoseCounter, level);
}

namespace MissionZelk2018 {

void WinLoseCounter::OnFirstFrame() { Start(CheckDefeat()); }

Routine WinLoseCounter::CheckDefeat() {
    co_await Seconds(FirstCheckDelay);
    // Goes on polling after the race is decided; FinishGame then returns without doing anything.
    while (true) {
        const Ref<ScoreManager> score = ScoreManager::instance();
        // Compared with >= because several papers may be destroyed between two checks, taking the
        // score past the limit.
        if (score && score->opponentScore() >= defeatAmt) FinishGame(false);
        co_await Seconds(CheckInterval);
    }
}

void WinLoseCounter::FinalRoomChecker() {
    // Once the race is decided, a destination that fills afterwards changes nothing: a lost race earns no rank,
    // no door and no currency.
    if (isGameFinished) return;
    // A single unfilled destination ends the check. Empty slots are passed over, so they never
    // hold up a win.
    for (const Ref<DestinationCounter>& destination : destinationCounters) {
        if (destination && !destination->maxReached) return;
    }

    // This starts the closing event before `rewardRank` is stored below, so the rank is meant to
    // be read late, as Event_Ending does after its panels.
    FinishGame(true);
    CallLater(delay, [this] { allMaxDoorEvent(); });
    const int opponentScore = ScoreManager::instance() ? ScoreManager::instance()->opponentScore() : 0;
    rewardRank = RankFor(opponentScore);
    if (rewardRank == 1) {
        highestCronSpawn();
    } else if (rewardRank == 2) {
        secondCronSpawn();
    } else {
        lowestCronSpawn();
    }
}

// Fewer papers lost means a better rank, and both bounds are inclusive. With `upperPrize` 5 and
// `lowerPrize` 10, a score of 5 gives rank 1, 6 to 10 give rank 2 and 11 gives rank 3. Rank 2 can
// be reached only if `lowerPrize` is the larger.
int WinLoseCounter::RankFor(int opponentScore) const {
    if (opponentScore <= upperPrize) return 1;
    if (opponentScore <= lowerPrize) return 2;
    return 3;
}

void WinLoseCounter::FinishGame(bool isCompleted) {
    // Sets the flag and tests its old value in one step, so a win and a loss can't both play their
    // events.
    if (std::exchange(isGameFinished, true)) return;
    const Ref<GameEventObject>& ending = isCompleted ? event_MissionCompleted : event_MissionFailed;
    if (ending) ending->PlayEvent();
}

// The full mark of the player's meter: three destinations of 30 give 90.
int WinLoseCounter::GetMaxDestinationCounterAmount() const {
    int total = 0;
    for (const Ref<DestinationCounter>& destination : destinationCounters) {
        if (destination) total += int(destination->maxCounter);
    }
    return total;
}

// The result is a length from the front of `switchableObjects`, so the list's order decides which
// groups join when: the first alone, then the first two, five and seven.
int SwitchManager::GroupsInPlay(int phase) {
    if (phase <= 0) return 1;
    if (phase == 1) return 2;
    if (phase == 2) return 5;
    return 7;
}

Routine SwitchManager::Switching() {
    while (switchManagerPhaseCounter <= LastPhase) {
        co_await Seconds(timer.GetRandomValue());
        // Tested again because destinations can raise the phase during the wait, and a switch
        // already waiting should not go off after the last phase.
        if (switchManagerPhaseCounter > LastPhase) break;
        // A scene with fewer groups than its phase asks for chooses among those it has.
        const int count = std::min(GroupsInPlay(switchManagerPhaseCounter), int(switchableObjects.size()));
        // Goes back to the timed wait rather than ending the routine, so groups added later would
        // still be picked up.
        if (count == 0) continue;
        if (const Ref<SwitchableObjectGroup>& group = switchableObjects[Random::Range(0, count)]) group->ToggleOnOff();
        displaySwitchMessage();
    }
}

void ScorePanelController::OnFirstFrame() {
    const Ref<ScoreManager> score = ScoreManager::instance();
    if (!score) return;
    score->PlayerScoreUpdatedEvent.Subscribe(this, &ScorePanelController::OnPlayerScoreUpdated);
    score->OpponentScoreUpdatedEvent.Subscribe(this, &ScorePanelController::OnOpponentScoreUpdated);
}

void ScorePanelController::OnPlayerScoreUpdated(int score) {
    if (textPlayerScore) textPlayerScore->SetText(std::to_string(score));
    const int capacity = winLoseCounter ? winLoseCounter->GetMaxDestinationCounterAmount() : 0;
    // The capacity test guards the division when there is no counter or nothing to fill. A score
    // of 45 out of 90 fills half the meter.
    if (meterPlayerScore && capacity > 0) meterPlayerScore->SetFillAmount(float(score) / float(capacity));
    onPlayerScoreUpated();
}

void ScorePanelController::OnOpponentScoreUpdated(int score) {
    if (textOpponentScore) textOpponentScore->SetText(std::to_string(score));
    const int defeat = winLoseCounter ? winLoseCounter->defeatAmt : 0;
    // Measured against the same `defeatAmt` that CheckDefeat uses, so the meter is full at the
    // score that loses the race: 5 against a limit of 20 fills a quarter.
    if (meterOpponentScore && defeat > 0) meterOpponentScore->SetFillAmount(float(score) / float(defeat));
    onOpponentScoreUpated();
}

void EnemyWaveInfoPanelController::OnFirstFrame() {
    if (!enemyWavesSpawner) return;
    enemyWavesSpawner->newWaveStartedEvent.Subscribe(this, [this] {
        Refresh();
        onNewWaveStarted();
    });
    // Fills the label at once, instead of leaving it until the next wave starts.
    Refresh();
}

void EnemyWaveInfoPanelController::Refresh() {
    if (!textEnemyWaveInfo || !enemyWavesSpawner) return;
    // The index counts from 0, so index 2 reads as wave 3; 0 is shown until the spawner is
    // triggered.
    const int wave = enemyWavesSpawner->isTriggered() ? enemyWavesSpawner->currentWaveIndex() + 1 : 0;
    textEnemyWaveInfo->SetText(Format(enemyWaveInfoStringFormat, wave, enemyWavesSpawner->totalWaveCount()));
}

void MinimapIcon_ConveyorBeltDirection::Initialize(Ref<MinimapObject> minimapObject) {
    MinimapIcon::Initialize(minimapObject);
    // With any other kind of minimap object the belt is not set here, and Tick() does nothing
    // without one.
    if (const auto beltObject = minimapObject.As<MinimapObject_ConveyorBeltDirection>())
        conveyorBelt = beltObject->conveyorBelt;
}

void MinimapIcon_ConveyorBeltDirection::Tick() {
    if (!conveyorBelt || !iconDirection) return;
    iconDirection->SetActive(conveyorBelt->isOn());
    // The sign turns negative when exactly one of speed and direction is negative: speed -2 with
    // direction 1 gives -1, but with direction -1 gives 1. A product of 0 counts as 1.
    const float product = conveyorBelt->speed * float(int(conveyorBelt->direction));
    const int sign = product < 0 ? -1 : 1;
    if (sign == previousDirectionSign) return;
    previousDirectionSign = sign;
    // A scale of -1 on x mirrors the icon, so one image serves both directions.
    iconDirection->SetLocalScale({float(sign), 1, 1});
}

Routine Event_MissionStarted::Play() {
    const Ref<PlayerEntity> hero = Player();
    ToggleControlUI(false);
    TogglePlayerControllability(*hero, false);
    co_await Say(std::string(Dialog));
    ToggleControlUI(true);
    TogglePlayerControllability(*hero, true);
    // Fired only after control is back, so whatever it sets going finds the hero able to act.
    readyToStartedEvent();
    GenericGameEventPlayer::PlayTutorialEvent(Tutorial);
}

/// The squad set aside while a closing word is read: no control, and no harm.
static Routine SayWithTheSquadHeld(std::string_view dialog) {
    const Ref<PlayerEntity> hero = GameEventUtil::Player();
    GameEventUtil::ToggleControlUI(false);
    GameEventUtil::TogglePlayerControllability(*hero, false);
    // Stays on when the controls return, which covers the time between the closing line and what
    // follows it.
    hero->infiniteHp = true;
    co_await GameEventUtil::Say(std::string(dialog));
    GameEventUtil::ToggleControlUI(true);
    GameEventUtil::TogglePlayerControllability(*hero, true);
}

Routine Event_MissionCompleted::Play() {
    co_await SayWithTheSquadHeld(Dialog);
    if (event_Ending) event_Ending->PlayEvent();
}

Routine Event_MissionFailed::Play() {
    co_await SayWithTheSquadHeld(Dialog);
    const Ref<GameManager> game = GameManager::instance();
    // Precedes GameOver() so that the loss is final when it is declared.
    game->canReviveWhenGameOver = false;
    game->GameOver();
}

// Any rank other than 1 or 2 gets the third reward, including the 0 that Event_Ending passes when
// it has no counter.
const Reward& Event_Ending::RewardOf(int rank) const {
    if (rank == 1) return rewardRank1;
    if (rank == 2) return rewardRank2;
    return rewardRank3;
}

Routine Event_Ending::Play() {
    if (endingOverlay) endingOverlay->Show();
    GameManager::instance()->WinGame(false);
    if (const auto win = GameUIManager::instance()->gameWinView.As<RunEndViewController>()) {
        // Both settings are made before Show(), so the view opens with them in force.
        win->showLevelResultView = false;
        win->autoClose = true;
        win->Show();
        co_await NextFrame();
        co_await win->WaitForClosed();
    }
    // The camera stays where it is while the school and the hero are put away behind the panel.
    MainCameraController::mainCameraTransform()->SetParent(nullptr);
    // The camera has to be detached by now, since deactivating an object also deactivates its
    // children.
    if (level) level->SetActive(false);
    // The papers still riding the belts were spawned outside the level's root; they go with it.
    for (const Ref<ExamPaperProp>& paper : Scenes::FindAll<ExamPaperProp>()) Pool::Recycle(paper->object());
    Player()->object().SetActive(false);
    if (endingPanelController) {
        endingPanelController->Show();
        co_await NextFrame();
        co_await endingPanelController->WaitForClosed();
    }
    // Waits until the reward has been given and shown; the scene change comes last because it
    // leaves this level behind.
    co_await GiveAndShowReward(RewardOf(winLoseCounter ? winLoseCounter->rewardRank : 0));
    GameSceneManager::GoToScene(ProjectConstants::Scenes::LEVEL_SELECTION, false);
}

}  // namespace MissionZelk2018

}  // namespace kova
