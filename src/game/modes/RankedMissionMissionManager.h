#pragma once

#include "game/data/design/RankedMissionInfoManager.h"
#include "game/framework/Singleton.h"

namespace kova {

enum class GameState;
class LevelCountdownTimerController;
class ObjectivePanelController;

/// Gives a ranked scene its goal each time play starts: a countdown for a time attack, the HUD's objective panel for
/// the others.
class RankedMissionMissionManager : public Singleton<RankedMissionMissionManager>, public IRankedMissionSource {
public:
    static void Describe(TypeBuilder<RankedMissionMissionManager>& type);

    Event<RankedMissionType, float> MissionStartedEvent;
    ReactionList<> OnObjectiveComplete;  ///< Typically opens the way to the end point.

    RankedMissionType missionType = RankedMissionType::Undefined;
    bool missionTypeBasedOnData = true;  ///< Off only for a scene that carries its own mission, below.
    /// Written by the objective panel and read again by the result; a time attack's scene sets its own, a text or its
    /// key in the localisation table.
    std::string objectiveText;
    std::string countdownFinishedEvent = "GameOverEvent";
    float clearRequirement = 0;
    std::vector<Reward> rewards;

    const std::shared_ptr<RankedMissionInfo>& missionInfo() const { return missionInfo_; }
    std::shared_ptr<RankedMissionInfo> sceneMission() const override { return missionInfo_; }

    void OnObjectiveCompleted() { OnObjectiveComplete(); }
    static Ref<ObjectivePanelController> objectivePanel();

    void OnFirstFrame() override;

private:
    void OnGameStateChanged(GameState state);
    void GenerateMissionCondition();
    void GenerateCountdownTimer();
    void OnMissionStarted() { MissionStartedEvent(missionType, clearRequirement); }

    std::shared_ptr<RankedMissionInfo> missionInfo_;
    Ref<LevelCountdownTimerController> countdown_;
};

}  // namespace kova
