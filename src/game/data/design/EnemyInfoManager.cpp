/*
 * Holds the enemy records read from an XML resource in one shared list and answers lookups from
 * it; icons are loaded separately, by a path that ends in the id's enum name.
 */
#include "game/data/design/EnemyInfoManager.h"

#include "engine/core/AppState.h"
#include "engine/render/Texture.h"
#include "game/data/design/DesignTable.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

namespace {

AppState<std::vector<EnemyInfo>> enemies{[] { return LoadDesignTable<EnemyInfo>("Data/EnemyData", "enemy data"); }};

}  // namespace

KOVA_TYPE(EnemyInfo) { KOVA_FIELDS(id, name); }

const std::vector<EnemyInfo>& EnemyInfoManager::GetAllEnemyInfo() { return *enemies; }

// Points into the shared list, so the caller does not own the record.
const EnemyInfo* EnemyInfoManager::GetEnemyInfo(EnemyId enemyId) { return FindById(*enemies, enemyId); }

Asset<Sprite> EnemyInfoManager::LoadEnemyIcon(EnemyId enemyId) {
    return Resources::Load<Sprite>(PathIn(ProjectConstants::Paths::ENEMY_ICONS, EnumName(enemyId)));
}

}  // namespace kova
