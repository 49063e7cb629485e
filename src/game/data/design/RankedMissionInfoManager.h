#pragma once

#include "game/data/Ids.h"
#include "game/data/design/Reward.h"

namespace kova {

class Sprite;

enum class RankedMissionType { Undefined, TimeAttack, EnemyCount, DeathCount, CronCount };

struct RankedMissionInfo {
    static void Describe(TypeBuilder<RankedMissionInfo>& type);

    /// All of `playableCharacter`, whether or not the story has introduced them yet.
    std::vector<CharacterId> GetSelectableAndAvailableCharacterIds() const { return playableCharacter; }

    std::string id;
    RankedMissionType missionType = RankedMissionType::Undefined;
    std::string missionTitle;
    std::string missionDetails;
    int clearRequirement = 0;  ///< Seconds, enemies, deaths or crons, by `missionType`.
    std::vector<CharacterId> playableCharacter;
    std::vector<Reward> rewardsList;
};

/// The missions of one rank.
struct RankedMissionsByRanking {
    int missionRank = 0;
    std::vector<std::shared_ptr<RankedMissionInfo>> rankedMissionInfo;
    std::map<std::string, std::shared_ptr<RankedMissionInfo>> rankedMissionInfoLookup;
    bool unlock = false;
};

struct RankedMissionLevelInfo {
    /// All ranks, with `unlock` set on those that the player has reached.
    std::vector<std::shared_ptr<RankedMissionsByRanking>> GetAllMissionsUnlocked();

    std::vector<std::shared_ptr<RankedMissionsByRanking>> rankedMissionsByRanking;
    int highestRankAchieved = 0;
};

/// The ranked missions, loaded once, in the language of that moment. A "level" on its own counts through all ranks;
/// beside a rank it is the mission's number within that rank.
class RankedMissionInfoManager {
public:
    static constexpr int kMissionsPerRank = 10;

    static int GetLevelSceneIndex(int level) { return level + kSceneIndexOffset; }
    static std::string GetLevelSceneName(int level);  ///< Outside the scene table: logs an error and gives "".
    static int GetLevelTotal();
    static bool IsLevelEnabledInBuild(int level);
    static int GetCurrentLevel();
    static int GetActualSelectedLevel(int rank, int level) { return level + kMissionsPerRank * (rank - 1); }
    static std::string GetMissionID(int rank, int level);

    static RankedMissionLevelInfo& GetWorldLevelInfo();
    static std::shared_ptr<RankedMissionsByRanking> GetMissionsByRanking(int rank);
    static std::shared_ptr<RankedMissionInfo> GetMissionInfo(int rank, int level);
    /// The mission being played. Without such a rank it is the one that the scene has set up for itself.
    static std::shared_ptr<RankedMissionInfo> GetMissionInfo();

    static int currentRank();
    static int currentLevel();
    static void SetLevelInfo(int rank, int level);

    static int GetHighestRankAchieved();
    static void SetHighestRankAchieved(int rank);  ///< Writes the mirror here, not the save.

    static Asset<Sprite> LoadCharacterSelectionImage(CharacterId characterId);
    static Asset<Sprite> LoadRewardSelectionImage(std::string_view rewardsId);

private:
    static constexpr int kSceneIndexOffset = 123;
};

/// A component that holds a ranked mission of its own, for a scene that is entered without the ranked menu.
class IRankedMissionSource {
public:
    virtual ~IRankedMissionSource() = default;
    virtual std::shared_ptr<RankedMissionInfo> sceneMission() const = 0;
};

}  // namespace kova
