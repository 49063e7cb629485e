#pragma once

#include "engine/core/Reflection.h"
#include "game/data/Ids.h"

namespace kova {

class Sprite;

struct EnemyInfo {
    static void Describe(TypeBuilder<EnemyInfo>& type);

    EnemyId id = EnemyId::Undefined;
    std::string name;  ///< In English, which is also its key in the localisation table.
};

/// The table of enemy kinds. Whatever is missing is none.
class EnemyInfoManager {
public:
    static const std::vector<EnemyInfo>& GetAllEnemyInfo();
    static const EnemyInfo* GetEnemyInfo(EnemyId enemyId);
    static Asset<Sprite> LoadEnemyIcon(EnemyId enemyId);
};

}  // namespace kova
