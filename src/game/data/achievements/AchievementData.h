#pragma once

#include "game/data/Ids.h"
#include "game/data/design/Reward.h"

namespace kova {

struct AchievementData {
    static void Describe(TypeBuilder<AchievementData>& type);

    /// Both in the current language.
    std::string localizedName() const;
    std::string formattedDescription() const;

    AchievementId id = AchievementId::CompleteLevel_First;
    std::string facebookId;
    std::string name;         ///< In English, which is also its key in the localisation table.
    std::string description;  ///< Likewise; {0} is the target.
    int points = 0;
    float targetProgress = 0;
    bool hidden = false;  ///< Until its tracker reveals it.
    std::optional<Reward> reward;
};

}  // namespace kova
