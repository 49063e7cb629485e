/*
 * Shares a score either through the social service or by opening a feed dialog address, as
 * useFacebookSdkFeedShare chooses. Caption and Description are localized and filled in first; the
 * other texts go out as they are set.
 */
#include "game/services/social/FacebookShareScore.h"

#include "engine/core/Text.h"
#include "engine/platform/Links.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/services/OnlineSettings.h"
#include "providers/social/SocialService.h"

namespace kova {

KOVA_TYPE(FacebookShareScore, Component) {
    KOVA_FIELDS(AppID, Link, Picture, Name, Caption, Description, useFacebookSdkFeedShare);
}

void FacebookShareScore::ShareScoreOnFB(int score, int level) {
    // With score 500 and level 3, a text "{0} points on level {1}" becomes "500 points on level
    // 3".
    const auto filledIn = [=](const std::string& key) {
        return Format(LocalizationManager::Localize(key), score, level);
    };
    const FeedStory story{Link, Name, filledIn(Caption), filledIn(Description), Picture};

    if (useFacebookSdkFeedShare) {
        // An uninitialized service means that nothing is shared; the dialog is not used instead.
        if (SocialService::current().isInitialized()) SocialService::current().ShareOnFeed(story);
        return;
    }
    const auto spaced = [](const std::string& text) { return ReplaceAll(text, " ", "%20"); };
    Links::Open(fmt::format(
        "{0}/dialog/feed?app_id={1}&link={2}&picture={3}&name={4}&caption={5}&description={6}&redirect_uri={0}/",
        OnlineSettings::current->socialHost, AppID, Link, Picture, spaced(Name), spaced(story.caption),
        spaced(story.description)));
}

}  // namespace kova
