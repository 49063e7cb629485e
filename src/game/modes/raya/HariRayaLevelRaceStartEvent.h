#pragma once

#include "game/events/framework/GameScript.h"

namespace kova {

class LevelCountdownTimerController;
enum class GameState;

namespace MissionHariRaya2018 {

/// Starts the race against the clock, whose music quickens as the time runs down. When it runs out the mission is
/// lost, with no revival. It acts long after its own steps are over, so its scene must keep it (`destroyOnEnded` off).
class HariRayaLevelRaceStartEvent : public GameScript {
public:
    static void Describe(TypeBuilder<HariRayaLevelRaceStartEvent>& type);

    static constexpr std::string_view DialogRaceStart = "Dialog_MissionRaya2018_RaceStart";
    static constexpr std::string_view DialogMissionFailed = "Dialog_MissionRaya2018_MissionFailed";

    int timerDuration = 360;     ///< Seconds.
    float musicPitchMin = 1.2f;  ///< At the start; it rises in step with the time gone to `musicPitchMax`.
    float musicPitchMax = 1.6f;
    Ref<LevelCountdownTimerController> timer;  ///< None until the race starts.
    float currentMusicPitch = 1;

    void OnEventStarted() override;
    Routine Play() override;

    void ResetMusicPitch();

protected:
    void Tick() override;
    void OnTornDown() override;

private:
    void OnGameStateChanged(GameState state);
    void OnGameReContinued();
    void OnTimerCountdownFinished();
    Routine ResumeWhenStarted();
    Routine TimeOut();
};

}  // namespace MissionHariRaya2018

}  // namespace kova
