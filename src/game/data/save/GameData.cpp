/*
 * Holds the player's progress in the form the save file stores, and keeps it within its rules:
 * currencies and tokens are clamped, and story and mission records merge towards the best result.
 * Optional sections that a save lacks are built on first access, some of them from the game's
 * default data. Several record lists have a lookup beside them, which has to change together with
 * the list. OnLoaded brings costumes, tokens and the daily reward up to date, while OnPreSave adds
 * the time played. Some changes are also broadcast by name, so that listeners needn't hold a
 * reference to this object.
 */
#include "game/data/save/GameData.h"

#include "engine/io/StoredForm.h"
#include "engine/scene/Broadcaster.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/data/design/ItemDataManager.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/design/PlayerInfoManager.h"
#include "game/data/design/RankedMissionInfoManager.h"
#include "game/data/design/RewardManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/data/save/RecordLists.h"
#include "game/services/ApplicationInfo.h"
#include "game/services/notifications/NotificationManager.h"

namespace kova {

namespace {

template <class Record>
Record& OrNew(std::optional<Record>& record) {
    // The reference points into the optional itself, so it's good only until that section is reset
    // or replaced.
    return record ? *record : record.emplace();
}

int Total(const GameData::Records<LevelRecord>& records, int LevelRecord::* amount) {
    // Summed in 64 bits, so that a total too large for an int is clamped at the end instead of
    // overflowing on the way.
    std::int64_t total = 0;
    for (const auto& record : records) total += *record.*amount;
    return ClampToRange(total);
}

}  // namespace

// These names and their order are the save file's format.
KOVA_TYPE(GameData) {
    // Registers a field under its usual name and gives its stored form a second one for XML, which
    // differs only in its capital letter.
    const auto named = [&]<class Member>(std::string_view name, std::string_view xmlName, Member GameData::* member) {
        type.Field(name, member);
        StoredForm::Edit<GameData>(name).xmlName = xmlName;
    };

    type.Field("_gameStatistics", &GameData::gameStatistics_);
    type.Field("_levelObjectRecord", &GameData::levelObjectRecord_);
    type.Field("_playerLevelStats", &GameData::playerLevelStats_);
    type.Field("_playerInventory", &GameData::playerInventory_);
    type.Field("_playerEquipments", &GameData::playerEquipments_);
    // These three are registered together with their clamping setters, unlike the plain fields
    // around them.
    type.Property<&GameData::SetCurrency>("_currency", &GameData::currency_);
    type.Property<&GameData::SetPremiumCurrency>("_premiumCurrency", &GameData::premiumCurrency_);
    type.Property<&GameData::SetMissionToken>("_missionToken", &GameData::missionToken_);
    type.Field("missionTokenRefillEndTime", &GameData::missionTokenRefillEndTime);
    type.Field("_totalPlayTime", &GameData::totalPlayTime_);
    type.Field("_noAds", &GameData::noAds_);
    type.Field("_selectedDailyRewardSetIndex", &GameData::selectedDailyRewardSetIndex);
    type.Field("_collectedDailyRewardCount", &GameData::collectedDailyRewardCount);
    type.Field("nextDailyRewardDay", &GameData::nextDailyRewardDay);
    named("debutCharacters", "DebutCharacters", &GameData::debutCharacters);
    named("debutEnemies", "DebutEnemies", &GameData::debutEnemies);
    named("playerStatsDataList", "PlayerStatsDataList", &GameData::playerStatsDataList);
    named("gadgetStatsDataList", "GadgetStatsDataList", &GameData::gadgetStatsDataList);
    named("missionRecords", "MissionRecords", &GameData::missionRecords);
    named("claimedAchievements", "ClaimedAchievements", &GameData::claimedAchievements);
    named("arenaRecords", "ArenaRecords", &GameData::arenaRecords);
    named("exclusiveEventLevelRecords", "ExclusiveEventLevelRecords", &GameData::exclusiveEventLevelRecords_);
    type.Field("_exclusiveEventRecordsLookup", &GameData::exclusiveEventRecordsLookup_);
    named("rankedMissionRankingRecord", "RankedMissionRankingRecord", &GameData::rankedMissionRankingRecord_);
    named("rankedMissionRecords", "RankedMissionRecords", &GameData::rankedMissionRecords_);
    type.Field("_rankedMissionRecordsLookup", &GameData::rankedMissionRecordsLookup_);
    named("levelRecords", "LevelRecords", &GameData::levelRecords_);
    type.Field("_levelRecordsLookup", &GameData::levelRecordsLookup_);
    // Added after the format was published: it goes last, and readers that don't know it skip it.
    named("deliveredTransactions", "DeliveredTransactions", &GameData::deliveredTransactions);
}

bool GameData::IsTransactionDelivered(std::string_view transactionId) const {
    // An empty id never counts as delivered, so transactions without an id can't be mistaken for
    // one another.
    return !transactionId.empty() &&
           std::ranges::find(deliveredTransactions, transactionId) != deliveredTransactions.end();
}

void GameData::AddDeliveredTransaction(std::string transactionId) {
    if (transactionId.empty() || IsTransactionDelivered(transactionId)) return;
    deliveredTransactions.push_back(std::move(transactionId));
    // New ids go to the back, so trimming from the front drops the oldest: one entry over the
    // limit removes just the first. A dropped id no longer counts as delivered.
    if (deliveredTransactions.size() > MaxDeliveredTransactions)
        deliveredTransactions.erase(deliveredTransactions.begin(),
                                    deliveredTransactions.end() - MaxDeliveredTransactions);
}

void GameData::OnLoaded() {
    // A save without a play time gets an estimate from its level records: 10 records give 10 times
    // EstimatedPlayTimePerLevel.
    if (totalPlayTime_ <= 0) totalPlayTime_ = float(levelRecords_.size()) * EstimatedPlayTimePerLevel;
    GiveDefaultCostumes();
    UpdateMissionTokenRefill();
    CheckDailyRewardChain();
}

void GameData::GiveDefaultCostumes() {
    for (const PlayerInfo& player : PlayerInfoManager::GetAllPlayerInfo()) {
        // A costume is equipped only when it's first given. A player who owns it and wears
        // something else keeps that choice on later loads.
        if (playerInventory().ContainsItem(player.defaultCostumeId)) continue;

        playerInventory().AddItem(player.defaultCostumeId, 1);
        const auto definition = ItemDataManager::LoadItemDefinition(player.defaultCostumeId);
        // The cast gives null for a missing definition or an item that isn't equipment; the item
        // then stays in the inventory without being equipped.
        if (const auto costume = std::dynamic_pointer_cast<EquipmentDefinition>(definition)) {
            playerEquipments().GetCharacterEquipmentSet(player.id).Equip(*costume);
        }
    }
}

void GameData::StartPlayClock() { lastSavedTime_ = Time::realNow(); }

void GameData::OnPreSave() {
    const double now = Time::realNow();
    // The exchange moves the mark to now, so the next save counts only the time since this one. A
    // clock that was set back gives a negative span, which counts as 0. StartPlayClock sets the
    // first mark.
    totalPlayTime_ += float(std::max(now - std::exchange(lastSavedTime_, now), 0.0));
}

bool GameData::noAds() const { return ApplicationInfo::IsPaidVersion || noAds_; }

GameStatistics& GameData::gameStatistics() { return OrNew(gameStatistics_); }
LevelObjectRecord& GameData::levelObjectRecord() { return OrNew(levelObjectRecord_); }
PlayerLevelStats& GameData::playerLevelStats() { return OrNew(playerLevelStats_); }

PlayerInventory& GameData::playerInventory() {
    // Defaults are handed out only if the save has no inventory at all; one that exists but is
    // empty isn't filled again.
    if (playerInventory_) return *playerInventory_;

    playerInventory_.emplace();
    if (const auto defaults = ItemDataManager::LoadDefaultInventoryInfo()) {
        for (const auto& [itemId, quantity] : defaults->defaultInventoryEntries)
            playerInventory_->AddItem(itemId, quantity);
    }
    return *playerInventory_;
}

PlayerEquipments& GameData::playerEquipments() {
    if (!playerEquipments_) {
        const auto defaults = ItemDataManager::LoadDefaultInventoryInfo();
        // Without default data the player starts with an empty set, so there is something to
        // return in either case.
        playerEquipments_ = defaults ? defaults->defaultPlayerEquipments : PlayerEquipments();
    }
    return *playerEquipments_;
}

RankedMissionRankingRecord& GameData::rankedMissionRankingRecord() {
    // Rankings start at 1, not 0, hence the explicit value for a new record.
    if (!rankedMissionRankingRecord_) rankedMissionRankingRecord_ = {.currentRanking = 1};
    return *rankedMissionRankingRecord_;
}

// Currency

void GameData::SetCurrency(int currency) { currency_ = ClampToRange(currency, 0, MaxCurrency); }
void GameData::SetPremiumCurrency(int currency) { premiumCurrency_ = ClampToRange(currency, 0, MaxPremiumCurrency); }

void GameData::AddCurrency(int amount) {
    // The sum is made in 64 bits and brought back to an int before SetCurrency applies the
    // wallet's own limit. The broadcast comes last, when both the balance and the statistic are up
    // to date.
    SetCurrency(ClampToRange(std::int64_t(currency_) + amount));
    int& collected = gameStatistics().collectedCurrencyTotal;
    // The statistic takes the full amount, even where the wallet was already at MaxCurrency.
    collected = ClampToRange(std::int64_t(collected) + amount);
    Broadcaster::Send("CurrencyUpdated");
}

void GameData::SubstractCurrency(int amount) {
    // An amount above the balance leaves 0, not a debt: 50 minus 80 is stored as 0. Nothing tells
    // the caller of the shortfall, and the statistic of collected currency doesn't change.
    SetCurrency(ClampToRange(std::int64_t(currency_) - amount));
    Broadcaster::Send("CurrencyUpdated");
}

std::string GameData::GetFormattedCurrencyWithUnit(int amount) { return fmt::format("{} {}", amount, CurrencyUnit); }

// Story levels

void GameData::SetLevelRecords(Records<LevelRecord> records) {
    levelRecords_ = std::move(records);
    // The lookup still refers to the old records; left in place, it would go on returning them.
    levelRecordsLookup_.clear();
}

std::shared_ptr<LevelRecord> GameData::GetLevelRecord(int level) {
    return FindRecord(levelRecordsLookup_, levelRecords_, &LevelRecord::level, level);
}

std::shared_ptr<LevelRecord> GameData::SetLevelRecord(int level, int stars, int score) {
    auto record = GetLevelRecord(level);
    if (record) {
        // Stars and score are kept as separate bests: 3 stars with 500 points, followed by 2 stars
        // with 800, leave 3 stars and 800. The record is changed in place, so anyone holding it
        // sees the new values.
        record->stars = std::max(record->stars, stars);
        record->score = std::max(record->score, score);
    } else {
        // The list and the lookup get the same shared record, so a later change through either
        // shows in both.
        record = levelRecordsLookup_[level] = AppendRecord(levelRecords_, {level, stars, score});
        Broadcaster::Send("NewLevelRecordAdded");
    }
    // Sent for a repeated clear too, whereas NewLevelRecordAdded marks only the first.
    Broadcaster::Send("LevelCompleted");
    return record;
}

std::shared_ptr<LevelRecord> GameData::GetLastCompletedLevelRecord(int world) const {
    std::shared_ptr<LevelRecord> last;
    for (const auto& record : levelRecords_) {
        if (LevelInfoManager::GetWorldLevel(record->level).world != world) continue;
        // Compares level numbers, since the list is in the order of first clears, which need not
        // be theirs. The result is null if the world has no record.
        if (!last || record->level > last->level) last = record;
    }
    return last;
}

int GameData::GetCompletedGameLevelStarsTotal() const { return Total(levelRecords_, &LevelRecord::stars); }
int GameData::GetCompletedGameLevelScoreTotal() const { return Total(levelRecords_, &LevelRecord::score); }

void GameData::UnlockAllLevels() {
    // Scores already earned survive, because merging with 0 keeps the higher one.
    for (int level = 1; level <= LevelInfoManager::GetLevelTotal(); ++level) SetLevelRecord(level, 3, 0);

    constexpr int kPerRank = RankedMissionInfoManager::kMissionsPerRank;
    const int missions = RankedMissionInfoManager::GetLevelTotal();
    // Turns a running index into rank and level, both counted from 1: if a rank had 5 missions,
    // index 7 would be rank 2, level 3.
    for (int i = 0; i < missions; ++i) SetRankedMissionRecord("", i / kPerRank + 1, i % kPerRank + 1, true, 0);
    // Comes after the loop, because the rank is granted only if enough completed missions are on
    // record.
    SetHighestRankAchieved(missions / kPerRank);
}

// Ranked missions

void GameData::SetRankedMissionRecords(Records<RankedMissionRecord> records) {
    rankedMissionRecords_ = std::move(records);
    rankedMissionRecordsLookup_.clear();
}

std::shared_ptr<RankedMissionRecord> GameData::GetRankedMissionRecord(const std::string& id) {
    return FindRecord(rankedMissionRecordsLookup_, rankedMissionRecords_, &RankedMissionRecord::id, id);
}

std::shared_ptr<RankedMissionRecord> GameData::SetRankedMissionRecord(std::string id, int rank, int level,
                                                                      bool isCompleted, int score) {
    // An id left empty is derived from rank and level. It has to be settled before the search, or
    // a second call for the same mission would miss its record.
    if (id.empty()) id = RankedMissionInfoManager::GetMissionID(rank, level);

    auto record = GetRankedMissionRecord(id);
    if (record) {
        record->score = std::max(record->score, score);
        // A mission once completed stays completed, even if a later attempt fails. Rank and level
        // keep the values from the first call.
        record->isCompleted |= isCompleted;
    } else {
        record = rankedMissionRecordsLookup_[id] =
            AppendRecord(rankedMissionRecords_, {id, isCompleted, rank, level, score});
        Broadcaster::Send("NewRankMissionRecordAdded");
    }
    return record;
}

RankedMissionRankingRecord& GameData::SetHighestRankAchieved(int currentRank) {
    // Finishing a rank opens the next. If a rank had 5 missions, rank 2 would need 10 completions
    // in all and lead to rank 3; with fewer, the ranking is returned unchanged.
    if (GetCompletedRankedMissionCount() >= currentRank * RankedMissionInfoManager::kMissionsPerRank) {
        rankedMissionRankingRecord().SetHighestRankAchieved(currentRank + 1);
    }
    return rankedMissionRankingRecord();
}

void GameData::ClearAllRankedMissionRecords() {
    SetRankedMissionRecords({});
    // The next access builds a new ranking record, which starts at 1 again.
    rankedMissionRankingRecord_.reset();
}

// Exclusive events and arenas

void GameData::SetExclusiveEventLevelRecords(Records<ExclusiveEventLevelRecord> records) {
    exclusiveEventLevelRecords_ = std::move(records);
    exclusiveEventRecordsLookup_.clear();
}

std::shared_ptr<ExclusiveEventLevelRecord> GameData::GetExclusiveEventRecord(const std::string& id) {
    return FindRecord(exclusiveEventRecordsLookup_, exclusiveEventLevelRecords_, &ExclusiveEventLevelRecord::id, id);
}

std::shared_ptr<ExclusiveEventLevelRecord> GameData::SetExclusiveEventRecord(const std::string& id, int level,
                                                                             bool isCompleted) {
    auto record = GetExclusiveEventRecord(id);
    if (record) {
        record->isCompleted |= isCompleted;
    } else {
        record = exclusiveEventRecordsLookup_[id] = AppendRecord(exclusiveEventLevelRecords_, {id, isCompleted, level});
        Broadcaster::Send("NewExclusiveEventRecordAdded");
    }
    return record;
}

std::shared_ptr<ArenaRecord> GameData::GetArenaRecord(ArenaId arenaId) const {
    return FindRecord(arenaRecords, &ArenaRecord::arenaId, arenaId);
}

std::shared_ptr<ArenaRecord> GameData::SetArenaRecord(ArenaId arenaId, int clearedRound, float timeUsed, int score) {
    auto record = GetArenaRecord(arenaId);
    if (!record) record = AppendRecord(arenaRecords, {arenaId});

    // Time and player level describe the latest run, while round and score keep the best of all
    // runs, so the four need not come from the same one.
    record->timeUsed = timeUsed;
    record->clearedRound = std::max(record->clearedRound, clearedRound);
    record->score = std::max(record->score, score);
    record->playerLevel = playerLevelStats().level();
    return record;
}

// Daily missions

std::shared_ptr<MissionRecord> GameData::GetMissionRecord(const std::string& id) const {
    return FindRecord(missionRecords, &MissionRecord::id, id);
}

bool GameData::HasCompletedMission() const { return std::ranges::any_of(missionRecords, &MissionRecord::isCompleted); }

void GameData::SetMissionToken(int count) { missionToken_ = std::clamp(count, 0, MaxMissionToken); }

void GameData::ConsumeMissionToken() {
    if (missionToken_ <= 0) return;

    // The refill clock starts with the first token taken from a full stock. Restarting it for each
    // further token would push the next refill back every time. The test has to come before the
    // token is taken, as the count can't equal the maximum afterwards.
    if (missionToken_ == MaxMissionToken) StartRefillMissionToken();
    SetMissionToken(missionToken_ - 1);
}

void GameData::StartRefillMissionToken() {
    missionTokenRefillEndTime = Time::localDate().AddSeconds(MissionTokenRefillDuration);
}

void GameData::UpdateMissionTokenRefill() {
    // Negative while the refill is still running, 0 or more once it's due. A full stock needs no
    // refill, whatever its end time says.
    const double overdue = -GetTimeToNextMissionToken().totalSeconds();
    if (missionToken_ >= MaxMissionToken || overdue < 0) return;

    SetMissionToken(missionToken_ + std::max(RoundToInt(float(overdue / MissionTokenRefillDuration)), 1));
    const int intoNextRefill = RoundToInt(float(std::fmod(overdue, MissionTokenRefillDuration)));
    missionTokenRefillEndTime = Time::localDate().AddSeconds(MissionTokenRefillDuration - intoNextRefill);
}

TimeSpan GameData::GetTimeToNextMissionToken() const { return missionTokenRefillEndTime - Time::localDate(); }

float GameData::GetProgressToNextMissionToken() const {
    // Runs from 0 at the start of a refill to 1 when it's due: with a quarter of the duration left
    // it gives 0.75. It isn't clamped, so an overdue refill gives more than 1.
    return float(1 - GetTimeToNextMissionToken().totalSeconds() / MissionTokenRefillDuration);
}

// The daily reward

bool GameData::CanClaimDailyReward() const { return !levelRecords_.empty() && Time::localDate() > nextDailyRewardDay; }

void GameData::ClaimDailyReward(const Reward& reward) {
    RewardManager::GiveReward(reward);
    // The last day of a set leads straight to a new one, with the count back at 0, so the count
    // stays below MaxDailyRewardDays.
    if (++collectedDailyRewardCount >= MaxDailyRewardDays) ResetDailyReward();

    // Dropping the time of day makes the next reward due at midnight, not 24 hours later: after a
    // claim at 23:50 the wait is 10 minutes.
    nextDailyRewardDay = Time::localDate().date().AddDays(1);
    NotificationManager::ScheduleLocalNotification(NotificationId::DailyReward, nextDailyRewardDay);
    // Saved last, so that the reward, the count and the next day reach the file together.
    GameDataManager::Save();
}

int GameData::GetTodayRewardIndex() const {
    const bool isClaimedToday = nextDailyRewardDay > Time::localDate().date();
    // The count has already moved past a reward claimed today, so this steps back by one: after
    // the third claim the count is 3 and the index 2. Adding the maximum first lets a count of 0
    // wrap to the last index instead of going negative.
    return isClaimedToday ? (collectedDailyRewardCount + MaxDailyRewardDays - 1) % MaxDailyRewardDays
                          : collectedDailyRewardCount;
}

TimeSpan GameData::GetTimeToNextDailyReward() const { return nextDailyRewardDay - Time::localDate(); }

void GameData::ResetDailyReward() {
    collectedDailyRewardCount = 0;
    selectedDailyRewardSetIndex = RewardManager::SelectDailyRewardSetIndex();
}

void GameData::CheckDailyRewardChain() {
    // After a claim on Monday the next day is Tuesday 00:00, and the chain holds until Wednesday
    // 00:00. A load after that starts again from the first reward, with a newly selected set.
    if (Time::localDate() - nextDailyRewardDay > TimeSpan::FromDays(1)) ResetDailyReward();
}

// Unlocks

std::shared_ptr<GadgetStatsData> GameData::GetGadgetStatsData(GadgetId gadgetId) const {
    return FindRecord(gadgetStatsDataList, &GadgetStatsData::gadgetId, gadgetId);
}

void GameData::UnlockGadget(GadgetId gadgetId) {
    // Undefined and gadgets already unlocked are ignored, so a repeated call can't add a second
    // record or replace the first.
    if (gadgetId != GadgetId::Undefined && !IsGadgetUnlocked(gadgetId)) AppendRecord(gadgetStatsDataList, {gadgetId});
}

std::shared_ptr<PlayerStatsData> GameData::GetPlayerStatsData(CharacterId playerId) {
    if (auto stats = FindRecord(playerStatsDataList, &PlayerStatsData::playerId, playerId)) return stats;

    const auto newGame = GameDataManager::LoadDefaultGameDataInResources();
    const auto stats =
        newGame ? FindRecord(newGame->playerStatsDataList, &PlayerStatsData::playerId, playerId) : nullptr;
    // A character this save doesn't know yet takes its record from the new-game data. Adding it to
    // the list lets later changes stay with this save. The result is null if the defaults don't
    // have the character either.
    if (stats) playerStatsDataList.push_back(stats);
    return stats;
}

void GameData::AddDebutCharacter(CharacterId characterId) {
    if (characterId != CharacterId::Undefined) AddOnce(debutCharacters, characterId);
}

bool GameData::IsCharacterDebuted(CharacterId characterId) const { return IsListed(debutCharacters, characterId); }
void GameData::AddDebutEnemy(EnemyId enemyId) { AddOnce(debutEnemies, enemyId); }
bool GameData::IsEnemyDebuted(EnemyId enemyId) const { return IsListed(debutEnemies, enemyId); }

bool GameData::IsAchievementRewardClaimed(AchievementId achievementId) const {
    return IsListed(claimedAchievements, achievementId);
}

void GameData::ClaimAchievementReward(AchievementId achievementId) {
    // Marked as claimed before anything is given, and also for an achievement without data or
    // reward.
    AddOnce(claimedAchievements, achievementId);
    const auto achievement = AchievementManager::GetAchievementData(achievementId);
    if (achievement && achievement->reward) RewardManager::GiveReward(*achievement->reward);
}

}  // namespace kova
