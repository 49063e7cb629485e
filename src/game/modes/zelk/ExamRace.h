#pragma once

#include "game/events/framework/GameScript.h"
#include "game/framework/helpers/Ranges.h"
#include "game/ui/minimap/MinimapManager.h"
#include "game/ui/minimap/MinimapObject.h"

namespace kova {

class ConveyorBelt;
class EnemyWavesSpawner;
class Image;
class Label;
class SwitchableObjectGroup;
class UIViewController;

namespace MissionZelk2018 {

class DestinationCounter;

/// Decides the race: lost as soon as the opponent has `defeatAmt` points, won once every destination is full, with
/// a prize rank by how few papers the opponent destroyed. Only the first outcome counts.
class WinLoseCounter : public Component {
public:
    static void Describe(TypeBuilder<WinLoseCounter>& type);

    static constexpr float FirstCheckDelay = 1;
    static constexpr float CheckInterval = 0.1f;

    float delay = 1;  ///< From the win to `allMaxDoorEvent`, scaled seconds.
    int defeatAmt = 30;
    int upperPrize = 10;  ///< The highest opponent score for rank 1.
    int lowerPrize = 20;  ///< The highest for rank 2.
    std::vector<Ref<DestinationCounter>> destinationCounters;
    ReactionList<> allMaxDoorEvent;
    ReactionList<> highestCronSpawn;
    ReactionList<> secondCronSpawn;
    ReactionList<> lowestCronSpawn;
    Ref<GameEventObject> event_MissionFailed;
    Ref<GameEventObject> event_MissionCompleted;
    int rewardRank = 0;
    bool isGameFinished = false;

    /// Called by a destination that has just become full; wins once all are.
    void FinalRoomChecker();
    void FinishGame(bool isCompleted);
    int GetMaxDestinationCounterAmount() const;
    /// The rank that an opponent's score at the win earns.
    int RankFor(int opponentScore) const;

protected:
    void OnFirstFrame() override;

private:
    Routine CheckDefeat();
};

/// Toggles one of its groups at random intervals, choosing among more of them as the destinations raise its phase,
/// and stops for good once the phase is past 3.
class SwitchManager : public Component {
public:
    static void Describe(TypeBuilder<SwitchManager>& type);

    static constexpr int LastPhase = 3;

    FloatRange timer{3, 6};
    int switchManagerPhaseCounter = 0;
    std::vector<Ref<SwitchableObjectGroup>> switchableObjects;  ///< 1, 2, 5 and 7 of them for phases 0 to 3.
    ReactionList<> displaySwitchMessage;

    void ChangeIntervalMin(float seconds) { timer.min = seconds; }
    void ChangeIntervalMax(float seconds) { timer.max = seconds; }
    /// How many of the first groups a phase chooses from.
    static int GroupsInPlay(int phase);

protected:
    void OnFirstFrame() override { Start(Switching()); }

private:
    Routine Switching();
};

/// The HUD's two tallies, with meters: the squad's against every destination's capacity, the opponent's against the
/// score that loses the race.
class ScorePanelController : public Component {
public:
    static void Describe(TypeBuilder<ScorePanelController>& type);

    Ref<WinLoseCounter> winLoseCounter;
    Ref<Label> textPlayerScore;
    Ref<Image> meterPlayerScore;
    Ref<Label> textOpponentScore;
    Ref<Image> meterOpponentScore;
    ReactionList<> onPlayerScoreUpated;
    ReactionList<> onOpponentScoreUpated;

    void OnPlayerScoreUpdated(int score);
    void OnOpponentScoreUpdated(int score);

protected:
    void OnFirstFrame() override;
};

/// "wave/waves" of an enemy wave spawner on the HUD; 0 until it is triggered.
class EnemyWaveInfoPanelController : public Component {
public:
    static void Describe(TypeBuilder<EnemyWaveInfoPanelController>& type);

    Ref<EnemyWavesSpawner> enemyWavesSpawner;
    Ref<Label> textEnemyWaveInfo;
    std::string enemyWaveInfoStringFormat = "{0}/{1}";
    ReactionList<> onNewWaveStarted;

    void Refresh();

protected:
    void OnFirstFrame() override;
};

/// Puts a conveyor belt's running direction on the minimap.
class MinimapObject_ConveyorBeltDirection : public MinimapObject {
public:
    static void Describe(TypeBuilder<MinimapObject_ConveyorBeltDirection>& type);

    Ref<ConveyorBelt> conveyorBelt;
};

/// The arrow of a belt on the minimap: shown while the belt runs, mirrored while it runs backward.
class MinimapIcon_ConveyorBeltDirection : public MinimapIcon {
public:
    static void Describe(TypeBuilder<MinimapIcon_ConveyorBeltDirection>& type);

    Ref<SceneObject> iconDirection;
    Ref<ConveyorBelt> conveyorBelt;
    int previousDirectionSign = 0;

    void Initialize(Ref<MinimapObject> minimapObject) override;

protected:
    void Tick() override;
};

/// The squad hears the rules of the race; then the objective is shown.
class Event_MissionStarted : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionStarted>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionZelk2018_MissionStarted";
    static constexpr std::string_view Tutorial = "Tutorial MissionZelkObjective";

    ReactionList<> readyToStartedEvent;

    Routine Play() override;
};

class Event_MissionCompleted : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionCompleted>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionZelk2018_MissionCompleted";

    Ref<GameEventObject> event_Ending;

    Routine Play() override;
};

/// The opponent has won: a word from the squad, and a lost run that cannot be revived.
class Event_MissionFailed : public GameScript {
public:
    static void Describe(TypeBuilder<Event_MissionFailed>& type);

    static constexpr std::string_view Dialog = "Dialog_MissionZelk2018_MissionFailed";

    Routine Play() override;
};

/// The win, the mission's panel, and the reward of the prize rank.
class Event_Ending : public GameScript {
public:
    static void Describe(TypeBuilder<Event_Ending>& type);

    Reward rewardRank1;
    Reward rewardRank2;
    Reward rewardRank3;
    Ref<UIViewController> endingOverlay;  ///< Optional.
    Ref<UIViewController> endingPanelController;
    Ref<WinLoseCounter> winLoseCounter;
    Ref<SceneObject> level;

    const Reward& RewardOf(int rank) const;

    Routine Play() override;
};

}  // namespace MissionZelk2018

}  // namespace kova
