#include "game/modes/RankedMissionMissionManager.h"

#include "game/data/run/GameManager.h"
#include "game/data/run/LevelCountdownTimerController.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/ObjectivePanelController.h"

namespace kova {

KOVA_TYPE(RankedMissionMissionManager, Component) {
    KOVA_FIELDS(OnObjectiveComplete, missionType, missionTypeBasedOnData, objectiveText, countdownFinishedEvent,
                clearRequirement, rewards);
    KOVA_METHODS(OnObjectiveCompleted);
}

Ref<ObjectivePanelController> RankedMissionMissionManager::objectivePanel() {
    return GameUIManager::instance()->objectivePanel;
}

void RankedMissionMissionManager::OnFirstFrame() {
    GameManager::instance()->GameStateChangedEvent.Subscribe(this, &RankedMissionMissionManager::OnGameStateChanged);
    if (!missionTypeBasedOnData) {
        missionInfo_ = std::make_shared<RankedMissionInfo>(RankedMissionInfo{
            .id = "Test Mission",
            .missionType = missionType,
            .clearRequirement = int(clearRequirement),
            .rewardsList = rewards,
        });
        return;
    }

    const auto mission = RankedMissionInfoManager::GetMissionInfo();
    if (!mission) {
        // Opened without the menu, or the data lacks it: the run goes on, but counts for nothing.
        Log::Error("{} has no ranked mission to play.", Scenes::current());
        missionType = RankedMissionType::Undefined;
        clearRequirement = 0;
        return;
    }
    missionType = mission->missionType;
    clearRequirement = float(mission->clearRequirement);
}

void RankedMissionMissionManager::OnGameStateChanged(GameState state) {
    if (state == GameState::Started) GenerateMissionCondition();
}

void RankedMissionMissionManager::GenerateMissionCondition() {
    if (missionType == RankedMissionType::TimeAttack) return GenerateCountdownTimer();

    objectivePanel()->Show();
    OnMissionStarted();
}

// The limit always counts from the level's start, so a revival gets only what is left of it. The countdown of the
// earlier life goes, or it would read the closed timer as a time-out.
void RankedMissionMissionManager::GenerateCountdownTimer() {
    if (countdown_) countdown_->object().Destroy();

    countdown_ = SceneObject::Create("Countdown")->Add<LevelCountdownTimerController>();
    countdown_->duration = clearRequirement - GameManager::instance()->levelPlayTime();
    countdown_->startCountdownOnStart = true;
    countdown_->autoDestroy = false;
    countdown_->countdownFinishedEvent = countdownFinishedEvent;
    countdown_->canReviveWhenCountdownFinished = false;
}

}  // namespace kova
