#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// For developers: registers the achievements with the social network, and fetches the ids that it gave them.
/// Its two buttons are in the template "UI/AchievementsAPIPanel".
class FacebookAchievementsAPIPanel : public Component {
public:
    static void Describe(TypeBuilder<FacebookAchievementsAPIPanel>& type);

    static std::string AchievementUrlFormat();  ///< An achievement's public page; {0} is its id.
    static const std::string& accessToken();

    Routine Submit();
    void Fetch();
};

}  // namespace kova
