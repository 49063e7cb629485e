/*
 * Turns a mission template into what the player sees, and decides whether it can be offered. Texts
 * are localised first and filled in afterwards, so the placeholders belong to the translated
 * format. Each kind supplies its own arguments, availability test and default icon, while an icon
 * named in the template is loaded through MissionManager.
 */
#include "game/modes/MissionInfo.h"

#include "engine/render/Texture.h"
#include "game/data/design/EnemyInfoManager.h"
#include "game/data/design/LevelInfoManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/modes/MissionManager.h"
#include "game/ui/hud/UIUtility.h"

namespace kova {

namespace {

std::string Localized(std::string_view text) { return LocalizationManager::Localize(text); }

}  // namespace

KOVA_TYPE(MissionInfo) {
    KOVA_FIELDS(id, title, description, descriptionKey, icon, targetProgress, hasCountableProgress, difficultyLevel,
                probability, reward, isAvailableInitially);
}

KOVA_TYPE(MissionInfo_CompleteLevelInTime, MissionInfo) { KOVA_FIELDS(level); }

KOVA_TYPE(MissionInfo_DestroyEnemy, MissionInfo) { KOVA_FIELDS(enemyId); }

std::string MissionInfo::formattedTitle() const { return Localized(title); }

std::string MissionInfo::formattedDescription() const { return Format(Localized(description), targetProgress); }

Asset<Sprite> MissionInfo::LoadIcon() { return MissionManager::LoadMissionIcon(*this); }

// The level and the time go into the description; a placeholder in the title is filled with
// nothing.
std::string MissionInfo_CompleteLevelInTime::formattedTitle() const { return Format(Localized(title), ""); }

std::string MissionInfo_CompleteLevelInTime::formattedDescription() const {
    const auto [world, subLevel] = LevelInfoManager::GetWorldLevel(level);
    const WorldLevelInfo* info = LevelInfoManager::GetWorldLevelInfo(world);
    // An unknown world leaves the name empty, and the level number is still shown.
    const std::string worldName = info ? Localized(info->worldName) : "";
    const std::string levelName = Format(Localized("{0} Level {1}"), worldName, subLevel);
    return Format(Localized(description), levelName, UIUtility::GetTimerString(targetProgress));
}

bool MissionInfo_CompleteLevelInTime::IsMissionAvailable() const {
    return GameDataManager::gameData()->IsLevelCompleted(level);
}

Asset<Sprite> MissionInfo_CompleteLevelInTime::LoadIcon() {
    // The default is written into the template itself, so that the base class finds a name to load
    // and later calls reuse it.
    if (icon.empty()) icon = "Icon_CompleteLevelInTime";
    return MissionInfo::LoadIcon();
}

std::string MissionInfo_DestroyEnemy::formattedDescription() const {
    const EnemyInfo* enemy = EnemyInfoManager::GetEnemyInfo(enemyId);
    const std::string enemyName = enemy ? Localized(enemy->name) : EnumName(enemyId);
    const std::string format = Localized(descriptionKey.empty() ? description : descriptionKey);
    // Here {0} is the enemy and {1} the number, whereas the base class passes the number as {0}.
    return Format(format, enemyName, targetProgress);
}

bool MissionInfo_DestroyEnemy::IsMissionAvailable() const {
    // An enemy that has not debuted in the save keeps its mission out of the draw, unless the
    // template allows it from the start.
    return isAvailableInitially || GameDataManager::gameData()->IsEnemyDebuted(enemyId);
}

Asset<Sprite> MissionInfo_DestroyEnemy::LoadIcon() {
    return icon.empty() ? EnemyInfoManager::LoadEnemyIcon(enemyId) : MissionInfo::LoadIcon();
}

}  // namespace kova
