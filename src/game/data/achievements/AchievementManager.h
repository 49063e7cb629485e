#pragma once

#include <filesystem>

#include "game/data/achievements/AchievementObject.h"
#include "game/framework/Singleton.h"

namespace kova {

class Sprite;

/// Loads the achievements and keeps a tracker for each. It outlives scenes; until its first frame, or without the
/// list, every query answers none, 0 or false.
class AchievementManager : public Singleton<AchievementManager> {
public:
    static void Describe(TypeBuilder<AchievementManager>& type);

    static constexpr std::string_view AchievementDataListInResources = "Achievement/Data/AchievementDataList";
    static constexpr std::string_view AchievementObjectTemplatesDirectoryInResources = "Achievement/AchievementObjects";
    static constexpr std::string_view AchievementIconsDirectoryInResources = "Achievement/Icons";
    static constexpr std::string_view PrefixAchievementObject = "Achievement_";
    static constexpr std::string_view PrefixAchievementIcon = "Achievement_";

    static inline AppState<Event<AchievementId>> AchievementCompletedEvent;
    static inline AppState<std::vector<std::shared_ptr<AchievementData>>> achievementDataList;

    Ref<SceneObject> achivementObjectContainer;  ///< Must outlive scenes too; without one, the manager's own object.

    static const std::vector<Ref<AchievementObject>>& achievementObjects() { return *achievementObjects_; }
    static std::shared_ptr<AchievementData> GetAchievementData(AchievementId id);
    static Ref<AchievementObject> GetAchievementObject(AchievementId id);
    static float GetAchievementProgressPercent(AchievementId id);
    static bool IsAchievementCompleted(AchievementId id) { return GetAchievementProgressPercent(id) >= 1; }
    static bool IsAchievementRevealed(AchievementId id);
    static Asset<Sprite> LoadAchievementIcon(AchievementId id);

    static void Initialize();
    static void LoadAchievementDataList();
    static void CreateAchievementObjects();
    static Ref<AchievementObject> CreateAchievementObject(AchievementId id);
    static void OnAchievementCompleted(AchievementId id);

    /// For developers, who copy the file into the content after changing the list in play.
    static void SaveAchievementDataList();
    static std::filesystem::path AchievementDataListFilePath();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnSceneLoaded();

    static inline AppState<std::vector<Ref<AchievementObject>>> achievementObjects_;
    static inline AppState<std::map<AchievementId, Ref<AchievementObject>>> achievementObjectsLookup_;
};

}  // namespace kova
