/*
 * Scores exam papers as they leave play, a delivered one for the squad and a destroyed one for the
 * opponent. Both kinds of zone filter what enters through ArrivingPaper and finish in the paper's
 * OnReachedDestination. A counting destination also tallies arrivals, fires its threshold and full
 * reactions, and asks the win counter whether the race is won. Scores are announced by events,
 * while the destination's label polls its counter.
 */
#include "game/modes/zelk/ExamPapers.h"

#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Text3D.h"
#include "game/data/run/GameManager.h"
#include "game/level/triggers/EntityValidator.h"
#include "game/modes/zelk/ExamRace.h"

namespace kova {

KOVA_TYPE(MissionZelk2018::ScoreManager, Component) {
    KOVA_PROPERTY(playerScore_, SetPlayerScore);
    KOVA_PROPERTY(opponentScore_, SetOpponentScore);
    KOVA_METHODS(AddPlayerScore, AddOpponentScore);
}
KOVA_PLAIN_TYPE(MissionZelk2018::ExamPaperProp, Props);
KOVA_PLAIN_TYPE(MissionZelk2018::ExamPaperDestinationTrigger, Component);
KOVA_TYPE(MissionZelk2018::DestinationCounter, Component) {
    KOVA_FIELDS(counter, counterEvent, maxCounter, maxReached, phaseTriggered, entityValidator, victoryCondition,
                switchManagers, counterReached, maxCounterReached);
}
KOVA_TYPE(MissionZelk2018::DestinationCounterDisplay, Component) {
    KOVA_FIELDS(destinationCounter, textCounter, counterStringFormat, counterMaxDisplayString, previousCounterValue);
}

namespace MissionZelk2018 {

void ScoreManager::SetPlayerScore(int score) {
    playerScore_ = score;
    PlayerScoreUpdatedEvent(score);
}

void ScoreManager::SetOpponentScore(int score) {
    opponentScore_ = score;
    OpponentScoreUpdatedEvent(score);
}

void ScoreManager::AddPlayerScore() {
    if (IsGameStarted()) SetPlayerScore(playerScore_ + 1);
}

void ScoreManager::AddOpponentScore() {
    if (IsGameStarted()) SetOpponentScore(opponentScore_ + 1);
}

bool ScoreManager::IsGameStarted() {
    const Ref<GameManager> game = GameManager::instance();
    return game && game->gameState() == GameState::Started;
}

Ref<ExamPaperProp> ArrivingPaper(Collider& other) {
    Ref<ExamPaperProp> paper = other.GetInParents<ExamPaperProp>();
    // One that another zone took in during this step is back in its pool already, and scores no second time.
    if (!paper || !paper->object().isActive() || paper->isDestroyed()) return {};
    return paper;
}

void ExamPaperProp::OnReachedDestination() {
    // Recycling comes before the point is given, so by the time score listeners run, ArrivingPaper
    // already refuses this paper.
    Pool::Recycle(object());
    ResetStats();
    if (const Ref<ScoreManager> score = ScoreManager::instance()) score->AddPlayerScore();
}

void ExamPaperProp::OnKilled(Ref<Entity> attacker) {
    Props::OnKilled(attacker);
    if (const Ref<ScoreManager> score = ScoreManager::instance()) score->AddOpponentScore();
}

void ExamPaperDestinationTrigger::OnZoneEnter(Collider& other) {
    if (const Ref<ExamPaperProp> paper = ArrivingPaper(other)) paper->OnReachedDestination();
}

void DestinationCounter::OnZoneEnter(Collider& other) {
    const Ref<ExamPaperProp> paper = ArrivingPaper(other);
    if (!paper) return;
    // A paper that fails the validator is left as it is, neither counted, recycled nor scored.
    if (entityValidator && !entityValidator->IsValidEntity(*paper)) return;
    Receive(*paper);
}

void DestinationCounter::Receive(ExamPaperProp& paper) {
    if (counter < maxCounter) {
        counter += 1;
        // Met just once, as later papers skip this block. The count climbs by 1 from 0, so the
        // capacity has to be a whole number to be hit exactly.
        if (counter == maxCounter) {
            // Must be set before FinalRoomChecker(), which reads this flag on each destination,
            // this one included.
            maxReached = true;
            if (victoryCondition) victoryCondition->FinalRoomChecker();
            maxCounterReached();
        }
    }
    paper.OnReachedDestination();

    // With a threshold of 10, the tenth paper fires this and the latch keeps the eleventh from
    // doing so. The raised phase lets the switch manager choose among more groups.
    if (counter >= counterEvent && !phaseTriggered) {
        counterReached();
        if (switchManagers) ++switchManagers->switchManagerPhaseCounter;
        phaseTriggered = true;
    }
}

void DestinationCounterDisplay::Tick() {
    if (!destinationCounter || !textCounter) return;
    const int count = int(destinationCounter->counter);
    // The stored value starts at -1, so a count of 0 is still drawn on the first tick.
    if (count == previousCounterValue) return;
    previousCounterValue = count;
    const int capacity = int(destinationCounter->maxCounter);
    textCounter->SetText(count == capacity ? counterMaxDisplayString : Format(counterStringFormat, count, capacity));
}

}  // namespace MissionZelk2018

}  // namespace kova
