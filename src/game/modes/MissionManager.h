/*
 * Gives the rest of the game access to the daily missions through static methods, so that callers
 * need no manager object. The component itself only supplies the engine hooks, two settings and a
 * parent for the trackers. Initialize has to run before missions are drawn or tracked, since both
 * rely on the templates it reads; the manager does this on its first frame.
 */
#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/MissionInfo.h"
#include "game/modes/MissionObject.h"

namespace kova {

class GameData;
struct MissionRecord;

/// Keeps up to three daily missions going: draws them from the templates for the player's tokens, keeps a tracker for
/// each, pays the claims and swaps one on request. It outlives scenes; the trackers are its children.
class MissionManager : public Singleton<MissionManager> {
public:
    static void Describe(TypeBuilder<MissionManager>& type);

    static constexpr int MaxMissionCount = 3;
    static constexpr std::string_view MissionInfoDirectoryInResources = "Mission/Data";
    static constexpr std::string_view MissionObjectTemplateDirectoryInResources = "Mission/MissionObjects";
    static constexpr std::string_view MissionIconDirectoryInResources = "Mission/Icons";

    // Raised by OnMissionCompleted with the mission's id.
    static inline AppState<Event<const std::string&>> MissionCompletedEvent;

    Ref<SceneObject> missionObjectContainer;  ///< Without one, the manager's own object.
    bool shouldNotifyNewMission = true;

    // Refers to the live list, which adding or removing a mission changes, so do not call those
    // methods while looping over it.
    static const std::vector<Ref<MissionObject>>& missionObjects();
    static const std::vector<std::shared_ptr<MissionInfo>>& missionInfos();
    static std::shared_ptr<MissionInfo> lastClaimedMissionInfo();

    static void Initialize();
    static void FillMissions();
    static void CreateMissionObjects();
    static void CreateMissionObject(const std::shared_ptr<MissionRecord>& record);
    // Null when nothing can be offered, which every caller has to allow for.
    static std::shared_ptr<MissionInfo> SelectMission();
    static bool HasAvailableMission();
    static void AddMission(const std::shared_ptr<MissionInfo>& info);
    static void AddNewMission();
    static void ReplaceMission(const std::shared_ptr<MissionRecord>& record);
    static void ClaimReward(const std::shared_ptr<MissionInfo>& info);
    static void RemoveMission(const std::shared_ptr<MissionRecord>& record);
    // Destroys the tracker's object, so the argument should not be used after the call.
    static void ClaimAndRemoveMission(const MissionObject& tracker);
    static std::shared_ptr<MissionInfo> GetMissionInfo(std::string_view id);
    static Ref<MissionObject> GetMissionObjectTemplate(std::string_view templateName);
    static Ref<MissionObject> GetMissionObject(std::string_view id);
    static void DestroyMissionObject(std::string_view id);
    static bool IsCurrentMissionListFull();
    static void OnMissionCompleted(const std::string& id);
    static void ClearMissionObjects();
    static void NotifyNewMission();
    static Asset<Sprite> LoadMissionIcon(const MissionInfo& info);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTornDown() override;

private:
    // Defined in the source file, which keeps the containers out of this header.
    struct State;
    static State& state();

    void OnSceneLoaded();
    // The records go with the deleted save, so their trackers have nothing left to follow.
    void OnGameDataDeleted() { ClearMissionObjects(); }
    static void DropRecordsWithoutTemplate();
    static void InvokeMissionObjectOnSceneLoaded();
};

}  // namespace kova
