#pragma once

#include "engine/scene/Component.h"

namespace kova {

/// Shares a level's score with the player's friends.
class FacebookShareScore : public Component {
public:
    static void Describe(TypeBuilder<FacebookShareScore>& type);

    std::string AppID;
    std::string Link;
    std::string Picture;
    std::string Name;
    std::string Caption;  ///< {0} is the score and {1} the level, here and in the description. Both may be keys.
    std::string Description;
    bool useFacebookSdkFeedShare = false;

    void ShareScoreOnFB(int score, int level);
};

}  // namespace kova
