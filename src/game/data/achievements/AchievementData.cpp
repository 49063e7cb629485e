/*
 * Lists the achievement record's fields for reflection and produces its texts for display.
 */
#include "game/data/achievements/AchievementData.h"

#include "engine/core/Text.h"
#include "game/framework/localization/LocalizationManager.h"

namespace kova {

KOVA_TYPE(AchievementData) { KOVA_FIELDS(id, facebookId, name, description, points, targetProgress, hidden, reward); }

std::string AchievementData::localizedName() const { return LocalizationManager::Localize(name); }

std::string AchievementData::formattedDescription() const {
    // Translated first and filled in second, because the lookup needs the key with its {0} intact.
    return Format(LocalizationManager::Localize(description), FormatNumber(targetProgress, "N0"));
}

}  // namespace kova
