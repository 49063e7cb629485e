/*
 * Turns the game's state changes into analytics events for the mission. The component subscribes
 * on its first frame, and its handler picks one of the static senders, passing on the clear time
 * and revival count held by the GameManager.
 */
#include "game/modes/merdeka/MissionMerdekaAnalytics.h"

#include "game/data/run/GameManager.h"
#include "game/services/analytics/CustomAnalyticsManager.h"

namespace kova {

KOVA_PLAIN_TYPE(MissionMerdekaAnalytics, Component);

void MissionMerdekaAnalytics::SendLevelStartedEvent() {
    CustomAnalyticsManager::SendSpecialMissionEvent(MissionName, {}, GameState::Started, 0, 0);
}

void MissionMerdekaAnalytics::SendLevelCompletedEvent(float playTime, int revivalCount) {
    CustomAnalyticsManager::SendSpecialMissionEvent(MissionName, {}, GameState::Completed, playTime, revivalCount);
}

void MissionMerdekaAnalytics::SendLevelFailedEvent(float playTime, int revivalCount) {
    CustomAnalyticsManager::SendSpecialMissionEvent(MissionName, {}, GameState::GameOver, playTime, revivalCount);
}

void MissionMerdekaAnalytics::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, &MissionMerdekaAnalytics::OnGameStateChanged);
}

void MissionMerdekaAnalytics::OnGameStateChanged(GameState state) {
    const GameManager& game = *GameManager::instance();
    switch (state) {
        case GameState::Started:
            // Started with a revival count of 1 sends nothing, so a revived run is not counted as
            // a second start.
            if (game.revivalCount <= 0) SendLevelStartedEvent();
            break;
        case GameState::Completed: SendLevelCompletedEvent(game.levelClearTime(), game.revivalCount); break;
        // Sent at each change to GameOver, so a run that is revived and fails again reports two
        // failures, told apart by their revival counts.
        case GameState::GameOver: SendLevelFailedEvent(game.levelClearTime(), game.revivalCount); break;
        case GameState::Ready: break;
    }
}

}  // namespace kova
