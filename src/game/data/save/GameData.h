#pragma once

#include "game/data/design/Reward.h"
#include "game/data/save/PlayerInventory.h"
#include "game/data/save/SaveRecords.h"

namespace kova {

/// A save as the cloud sees it: of two copies, the one played longer wins.
class IGameData {
public:
    virtual ~IGameData() = default;
    virtual float totalPlayTime() const = 0;  ///< Seconds.
    virtual void SetTotalPlayTime(float seconds) = 0;
};

/// Everything that one player has achieved and owns. Fetch it from `GameDataManager` at each use: a load, a reset or
/// a cloud copy puts another in its place. Changes stay in memory until the next save; queries give null for none.
class GameData final : public Object, public IGameData {
public:
    static void Describe(TypeBuilder<GameData>& type);

    template <class Record>
    using Records = std::vector<std::shared_ptr<Record>>;

    static constexpr std::string_view CurrencyName = "Cron";
    static constexpr std::string_view CurrencyUnit = "CR";
    static constexpr int MaxCurrency = 999'999'999;
    static constexpr int MaxPremiumCurrency = 999'999'999;
    static constexpr int MaxDailyRewardDays = 5;
    static constexpr int MaxMissionToken = 3;
    static constexpr int MissionTokenRefillDuration = 86'400;  ///< Seconds.
    static constexpr float EstimatedPlayTimePerLevel = 60;

    void OnLoaded();   ///< When this record has become the live one.
    void OnPreSave();  ///< Adds the time played since the last save, or since `StartPlayClock`.
    void StartPlayClock();

    float totalPlayTime() const override { return totalPlayTime_; }
    void SetTotalPlayTime(float seconds) override { totalPlayTime_ = seconds; }
    bool noAds() const;
    void SetNoAds(bool noAds) { noAds_ = noAds; }

    // Each of these is made on first use, since a stored record may lack it.

    GameStatistics& gameStatistics();
    LevelObjectRecord& levelObjectRecord();
    PlayerLevelStats& playerLevelStats();
    PlayerInventory& playerInventory();
    PlayerEquipments& playerEquipments();
    RankedMissionRankingRecord& rankedMissionRankingRecord();

    // Currency. Adding and subtracting broadcast "CurrencyUpdated".

    int currency() const { return currency_; }
    void SetCurrency(int currency);
    void AddCurrency(int amount);
    void SubstractCurrency(int amount);  ///< Stops at 0: check first that the player can pay.
    int premiumCurrency() const { return premiumCurrency_; }
    void SetPremiumCurrency(int currency);
    static std::string GetFormattedCurrencyWithUnit(int amount);
    std::string formattedCurrencyWithUnit() const { return GetFormattedCurrencyWithUnit(currency_); }

    // Story levels, by overall number

    const Records<LevelRecord>& levelRecords() const { return levelRecords_; }
    void SetLevelRecords(Records<LevelRecord> records);
    std::shared_ptr<LevelRecord> GetLevelRecord(int level);
    /// Keeps the better stars and the better score. Broadcasts "NewLevelRecordAdded" once, "LevelCompleted" always.
    std::shared_ptr<LevelRecord> SetLevelRecord(int level, int stars, int score);
    bool IsLevelCompleted(int level) { return GetLevelRecord(level) != nullptr; }
    int GetCompletedLevelCount() const { return int(levelRecords_.size()); }
    std::shared_ptr<LevelRecord> GetLastCompletedLevelRecord(int world) const;
    int GetCompletedGameLevelStarsTotal() const;
    int GetCompletedGameLevelScoreTotal() const;
    void ClearAllLevelRecords() { SetLevelRecords({}); }
    void UnlockAllLevels();  ///< For debugging; ranked missions too.

    // Ranked missions. One that has a record counts as completed, even if it was failed.

    const Records<RankedMissionRecord>& rankedMissionRecords() const { return rankedMissionRecords_; }
    void SetRankedMissionRecords(Records<RankedMissionRecord> records);
    std::shared_ptr<RankedMissionRecord> GetRankedMissionRecord(const std::string& id);
    /// An empty id is formed from rank and level. A new record broadcasts "NewRankMissionRecordAdded".
    std::shared_ptr<RankedMissionRecord> SetRankedMissionRecord(std::string id, int rank, int level, bool isCompleted,
                                                                int score);
    bool IsRankedMissionCompleted(const std::string& id) { return GetRankedMissionRecord(id) != nullptr; }
    int GetCompletedRankedMissionCount() const { return int(rankedMissionRecords_.size()); }
    /// Opens the rank after `currentRank` if there are enough records for that.
    RankedMissionRankingRecord& SetHighestRankAchieved(int currentRank);
    int GetHighestRankAchieved() { return rankedMissionRankingRecord().highestRankAchieved; }
    void ClearAllRankedMissionRecords();

    // Exclusive events and arenas

    const Records<ExclusiveEventLevelRecord>& exclusiveEventLevelRecords() const { return exclusiveEventLevelRecords_; }
    void SetExclusiveEventLevelRecords(Records<ExclusiveEventLevelRecord> records);
    std::shared_ptr<ExclusiveEventLevelRecord> GetExclusiveEventRecord(const std::string& id);
    /// A new record broadcasts "NewExclusiveEventRecordAdded".
    std::shared_ptr<ExclusiveEventLevelRecord> SetExclusiveEventRecord(const std::string& id, int level,
                                                                       bool isCompleted);
    std::shared_ptr<ArenaRecord> GetArenaRecord(ArenaId arenaId) const;
    std::shared_ptr<ArenaRecord> SetArenaRecord(ArenaId arenaId, int clearedRound, float timeUsed, int score);

    // Daily missions and the tokens that buy them

    std::shared_ptr<MissionRecord> GetMissionRecord(const std::string& id) const;
    void AddMissionRecord(std::shared_ptr<MissionRecord> record) { missionRecords.push_back(std::move(record)); }
    void RemoveMissionRecord(std::shared_ptr<MissionRecord> record) { std::erase(missionRecords, record); }
    bool HasCompletedMission() const;

    int missionToken() const { return missionToken_; }
    void SetMissionToken(int count);
    void AddMissionToken() { SetMissionToken(missionToken_ + 1); }
    void ConsumeMissionToken();
    void StartRefillMissionToken();
    void UpdateMissionTokenRefill();             ///< Hands out the tokens that have fallen due.
    TimeSpan GetTimeToNextMissionToken() const;  ///< Negative once it is due.
    float GetProgressToNextMissionToken() const;

    // The daily reward

    bool CanClaimDailyReward() const;
    void ClaimDailyReward(const Reward& reward);  ///< Saves the game.
    int GetTodayRewardIndex() const;              ///< The day to claim, or the one claimed today.
    TimeSpan GetTimeToNextDailyReward() const;
    void ResetDailyReward();
    void CheckDailyRewardChain();  ///< Starts the chain again if a whole day was missed.

    // Unlocks

    std::shared_ptr<GadgetStatsData> GetGadgetStatsData(GadgetId gadgetId) const;
    bool IsGadgetUnlocked(GadgetId gadgetId) const { return GetGadgetStatsData(gadgetId) != nullptr; }
    void UnlockGadget(GadgetId gadgetId);
    /// A character that the save doesn't know yet gets a new game's stats.
    std::shared_ptr<PlayerStatsData> GetPlayerStatsData(CharacterId playerId);

    void AddDebutCharacter(CharacterId characterId);
    bool IsCharacterDebuted(CharacterId characterId) const;
    void AddDebutEnemy(EnemyId enemyId);
    bool IsEnemyDebuted(EnemyId enemyId) const;
    bool IsAchievementRewardClaimed(AchievementId achievementId) const;
    void ClaimAchievementReward(AchievementId achievementId);  ///< Pays, and saves, on every call: check first.

    // Purchases. A store may hand the same one over again after a kill; its id, saved with what it gave, says that it
    // has been paid out already. The latest `MaxDeliveredTransactions` are kept.

    static constexpr std::size_t MaxDeliveredTransactions = 200;
    bool IsTransactionDelivered(std::string_view transactionId) const;
    void AddDeliveredTransaction(std::string transactionId);

    DateTime missionTokenRefillEndTime;
    int selectedDailyRewardSetIndex = 0;
    int collectedDailyRewardCount = 0;  ///< In the running chain.
    DateTime nextDailyRewardDay;        ///< The local midnight from which the next reward can be claimed.
    std::vector<CharacterId> debutCharacters;
    std::vector<EnemyId> debutEnemies;
    Records<PlayerStatsData> playerStatsDataList;
    Records<GadgetStatsData> gadgetStatsDataList;
    Records<MissionRecord> missionRecords;
    std::vector<AchievementId> claimedAchievements;
    Records<ArenaRecord> arenaRecords;
    std::vector<std::string> deliveredTransactions;  ///< Oldest first.

private:
    void GiveDefaultCostumes();

    std::optional<GameStatistics> gameStatistics_;
    std::optional<LevelObjectRecord> levelObjectRecord_;
    std::optional<PlayerLevelStats> playerLevelStats_;
    std::optional<PlayerInventory> playerInventory_;
    std::optional<PlayerEquipments> playerEquipments_;
    std::optional<RankedMissionRankingRecord> rankedMissionRankingRecord_ = RankedMissionRankingRecord();

    int currency_ = 0;
    int premiumCurrency_ = 0;
    int missionToken_ = MaxMissionToken;
    float totalPlayTime_ = 0;
    bool noAds_ = false;

    // Each lookup shares the records of its list.
    Records<ExclusiveEventLevelRecord> exclusiveEventLevelRecords_;
    std::map<std::string, std::shared_ptr<ExclusiveEventLevelRecord>> exclusiveEventRecordsLookup_;
    Records<RankedMissionRecord> rankedMissionRecords_;
    std::map<std::string, std::shared_ptr<RankedMissionRecord>> rankedMissionRecordsLookup_;
    Records<LevelRecord> levelRecords_;
    std::map<int, std::shared_ptr<LevelRecord>> levelRecordsLookup_;

    double lastSavedTime_ = 0;  ///< On the real clock; not stored.
};

}  // namespace kova
