#pragma once

#include "game/framework/Singleton.h"
#include "game/level/hazards/Props.h"

namespace kova {

class EntityValidator;
class Text3D;

namespace MissionZelk2018 {

class SwitchManager;
class WinLoseCounter;

/// The two sides' tallies of the exam-paper race: a point to the squad for each paper delivered, a point to the
/// opponent for each one destroyed on the way. Only a run being played scores.
class ScoreManager : public Singleton<ScoreManager> {
public:
    static void Describe(TypeBuilder<ScoreManager>& type);

    Event<int> PlayerScoreUpdatedEvent;
    Event<int> OpponentScoreUpdatedEvent;

    int playerScore() const { return playerScore_; }
    int opponentScore() const { return opponentScore_; }
    void SetPlayerScore(int score);
    void SetOpponentScore(int score);

    void AddPlayerScore();
    void AddOpponentScore();
    static bool IsGameStarted();

private:
    int playerScore_ = 0;
    int opponentScore_ = 0;
};

/// An exam paper riding the belts; pooled. Destroyed on the way, it scores for the opponent.
class ExamPaperProp : public Props {
public:
    static void Describe(TypeBuilder<ExamPaperProp>& type);

    /// Back to its pool, whole again, and a point to the squad.
    void OnReachedDestination();

protected:
    void OnKilled(Ref<Entity> attacker) override;
};

/// Takes in every paper that enters, scoring it for the squad without counting it anywhere.
class ExamPaperDestinationTrigger : public Component {
public:
    static void Describe(TypeBuilder<ExamPaperDestinationTrigger>& type);

protected:
    void OnZoneEnter(Collider& other) override;
};

/// A destination of papers: counts those that arrive up to its capacity, raises the switching phase once at its
/// threshold, and tells the level when it is full. Papers arriving once it is full are still taken in and scored.
class DestinationCounter : public Component {
public:
    static void Describe(TypeBuilder<DestinationCounter>& type);

    float counter = 0;
    float counterEvent = 0;  ///< The count at which it raises the switching phase, once.
    float maxCounter = 30;
    bool maxReached = false;
    bool phaseTriggered = false;
    Ref<EntityValidator> entityValidator;  ///< Optional: a paper must also pass it.
    Ref<WinLoseCounter> victoryCondition;
    Ref<SwitchManager> switchManagers;
    ReactionList<> counterReached;
    ReactionList<> maxCounterReached;

    /// A paper that has arrived, whatever brought it.
    void Receive(ExamPaperProp& paper);

protected:
    void OnZoneEnter(Collider& other) override;
};

/// A label over a destination: "12/30" as it fills, then "FULL".
class DestinationCounterDisplay : public Component {
public:
    static void Describe(TypeBuilder<DestinationCounterDisplay>& type);

    Ref<DestinationCounter> destinationCounter;
    Ref<Text3D> textCounter;
    std::string counterStringFormat = "{0}/{1}";
    std::string counterMaxDisplayString = "FULL";
    int previousCounterValue = -1;

protected:
    void Tick() override;
};

/// A paper that entered a zone and is still out on the belts, or none.
Ref<ExamPaperProp> ArrivingPaper(Collider& other);

}  // namespace MissionZelk2018

}  // namespace kova
