/*
 * Loads the ranked missions rank by rank into one shared structure, and remembers which rank and
 * level the player chose. A menu is expected to call SetLevelInfo first; GetMissionInfo without
 * arguments then resolves that choice, or asks the scene when the chosen rank is not loaded.
 * Unlock flags are worked out from the save when the full list is requested.
 */
#include "game/data/design/RankedMissionInfoManager.h"

#include "engine/render/Texture.h"
#include "game/data/design/DesignTable.h"
#include "game/data/design/SceneTable.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

namespace {

namespace Paths = ProjectConstants::Paths;

constexpr int kMaxRanks = 5;

RankedMissionLevelInfo LoadRanks() {
    RankedMissionLevelInfo all;
    for (int number = 1; number <= kMaxRanks; ++number) {
        const auto sources = Resources::LoadAll<TextAsset>(
            fmt::format("{}/{}/Rank {}", Paths::RANKED_MISSION_DATA, LocalizationManager::currentLanguage(), number));
        // The first rank without assets ends the scan, so ranks must be numbered without gaps:
        // with ranks 1, 2 and 4 present, only 1 and 2 are loaded.
        if (sources.empty()) break;

        RankedMissionsByRanking rank{.missionRank = number};
        for (const Asset<TextAsset>& source : sources) {
            const auto mission = DataSerializer::DeserializeXml<RankedMissionInfo>(source->text);
            // A mission that cannot be parsed is skipped and the rest of its rank still loads. The
            // rank is added even if none of its missions could be read.
            if (!mission) continue;
            rank.rankedMissionInfo.push_back(mission);
            // The list and the lookup share one object. If two missions have the same id, both
            // stay in the list and the later one wins in the lookup.
            rank.rankedMissionInfoLookup[mission->id] = mission;
        }
        all.rankedMissionsByRanking.push_back(std::make_shared<RankedMissionsByRanking>(std::move(rank)));
    }
    return all;
}

struct Choice {
    int rank = 0;
    int level = 0;
};

AppState<RankedMissionLevelInfo> ranks{LoadRanks};
// Starts at rank 0, which matches no loaded rank because they count from 1, so GetMissionInfo
// turns to the scene until a choice is made.
AppState<Choice> chosen;

}  // namespace

KOVA_ENUM(RankedMissionType, Undefined, TimeAttack, EnemyCount, DeathCount, CronCount);

KOVA_TYPE(RankedMissionInfo) {
    KOVA_FIELDS(id, missionType, missionTitle, missionDetails, clearRequirement, playableCharacter, rewardsList);
}

std::vector<std::shared_ptr<RankedMissionsByRanking>> RankedMissionLevelInfo::GetAllMissionsUnlocked() {
    // The clamp keeps the loop inside the list: a saved rank of 7 with 5 ranks loaded unlocks 5.
    // Index i holds rank i + 1, as LoadRanks leaves no gaps.
    const int reached =
        std::min(RankedMissionInfoManager::GetHighestRankAchieved(), int(rankedMissionsByRanking.size()));
    // Flags are only ever set here, never cleared. The returned vector is a copy, but its pointers
    // lead to the shared ranks, so the change is seen everywhere.
    for (int i = 0; i < reached; ++i) rankedMissionsByRanking[i]->unlock = true;
    return rankedMissionsByRanking;
}

std::string RankedMissionInfoManager::GetLevelSceneName(int level) {
    std::string scene = SceneTable::LevelNameAt(GetLevelSceneIndex(level));
    if (scene.empty()) Log::Error("Ranked level {} has no scene.", level);
    return scene;
}

int RankedMissionInfoManager::GetLevelTotal() { return SceneTable::kLevelsEnd - GetLevelSceneIndex(1); }
bool RankedMissionInfoManager::IsLevelEnabledInBuild(int level) {
    return SceneTable::IsInsideApp(GetLevelSceneIndex(level));
}
// Undoes GetLevelSceneIndex: with the offset of 123, scene 130 is level 7.
int RankedMissionInfoManager::GetCurrentLevel() { return SceneTable::CurrentIndex() - kSceneIndexOffset; }

std::string RankedMissionInfoManager::GetMissionID(int rank, int level) {
    // Has to match the id in the mission's XML exactly, since GetMissionInfo uses it as the lookup
    // key. Rank 2, level 3 gives Rank_2_Mission_3.
    return fmt::format("Rank_{}_Mission_{}", rank, level);
}

RankedMissionLevelInfo& RankedMissionInfoManager::GetWorldLevelInfo() { return *ranks; }

std::shared_ptr<RankedMissionsByRanking> RankedMissionInfoManager::GetMissionsByRanking(int rank) {
    for (const auto& missions : ranks->rankedMissionsByRanking) {
        if (missions->missionRank == rank) return missions;
    }
    return nullptr;
}

std::shared_ptr<RankedMissionInfo> RankedMissionInfoManager::GetMissionInfo(int rank, int level) {
    const auto missions = GetMissionsByRanking(rank);
    if (!missions) return nullptr;

    const auto found = missions->rankedMissionInfoLookup.find(GetMissionID(rank, level));
    return found == missions->rankedMissionInfoLookup.end() ? nullptr : found->second;
}

std::shared_ptr<RankedMissionInfo> RankedMissionInfoManager::GetMissionInfo() {
    // Only the rank decides whether the scene is asked. If the rank is loaded but has no such
    // level, the result is null.
    if (GetMissionsByRanking(chosen->rank)) return GetMissionInfo(chosen->rank, chosen->level);

    const Ref<IRankedMissionSource> source = Scenes::Find<IRankedMissionSource>();
    return source ? source->sceneMission() : nullptr;
}

int RankedMissionInfoManager::currentRank() { return chosen->rank; }
int RankedMissionInfoManager::currentLevel() { return chosen->level; }
void RankedMissionInfoManager::SetLevelInfo(int rank, int level) { *chosen = {rank, level}; }

// Reads the save, so a value passed to SetHighestRankAchieved does not show up here.
int RankedMissionInfoManager::GetHighestRankAchieved() { return GameDataManager::gameData()->GetHighestRankAchieved(); }
void RankedMissionInfoManager::SetHighestRankAchieved(int rank) { ranks->highestRankAchieved = rank; }

Asset<Sprite> RankedMissionInfoManager::LoadCharacterSelectionImage(CharacterId characterId) {
    return Resources::Load<Sprite>(
        PathIn(Paths::ARENA_CHARACTER_SELECTION, "CharacterSelection_" + EnumName(characterId)));
}

Asset<Sprite> RankedMissionInfoManager::LoadRewardSelectionImage(std::string_view rewardsId) {
    // A reward id is either the currency's name, which has an image of its own, or an item id,
    // which reuses that item's icon.
    const bool isCurrency = rewardsId == GameData::CurrencyName;
    return Resources::Load<Sprite>(isCurrency ? PathIn(Paths::RANKED_REWARD_IMAGES, "RewardSelection_Cron")
                                              : PathIn(Paths::ITEM_ICONS, rewardsId));
}

}  // namespace kova
