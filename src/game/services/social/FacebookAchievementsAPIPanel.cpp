/*
 * Posts each achievement's page to the social network, and matches the ids that the network
 * returns to the local achievements. Both actions load the achievement list first and post to the
 * same app-specific path. Submit sends one achievement at a time, whereas Fetch sends a single
 * request whose reply StoreIds writes into the list and saves.
 */
#include "game/services/social/FacebookAchievementsAPIPanel.h"

#include "engine/core/Text.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/services/GameServerAPI.h"
#include "game/services/OnlineSettings.h"
#include "game/services/ServerReplies.h"
#include "providers/social/SocialService.h"

namespace kova {
namespace {

std::string AchievementsEdge() { return fmt::format("/v2.8/{}/achievements", SocialService::current().appId()); }

void StoreIds(const GraphResult& result) {
    if (!result.isOk() || !result.body["data"].isList()) return Log::Warning(result.error);

    for (const Value& entry : result.body["data"].items()) {
        for (const auto& achievement : *AchievementManager::achievementDataList) {
            // The name is the only link between the two lists, so it must equal the title exactly.
            // An achievement without a match keeps the id it had.
            if (achievement->name == TextOf(entry["title"])) achievement->facebookId = TextOf(entry["id"]);
        }
    }
    AchievementManager::SaveAchievementDataList();
}

}  // namespace

KOVA_TYPE(FacebookAchievementsAPIPanel, Component) { KOVA_METHODS(Submit, Fetch); }

std::string FacebookAchievementsAPIPanel::AchievementUrlFormat() {
    return OnlineSettings::current->socialHost + "/kova/achievements/{0}";
}

const std::string& FacebookAchievementsAPIPanel::accessToken() { return OnlineSettings::current->socialAppAccessToken; }

Routine FacebookAchievementsAPIPanel::Submit() {
    AchievementManager::LoadAchievementDataList();
    // Iterates over a copy, because the routine is suspended between posts and the shared list
    // could change meanwhile.
    for (const auto& achievement : std::vector(*AchievementManager::achievementDataList)) {
        const std::string id = EnumName(achievement->id);
        Log::Info("Submit: {}", id);

        const WebForm form{{"access_token", accessToken()}, {"achievement", Format(AchievementUrlFormat(), id)}};
        // Starts as false. It is shared because the lambdas capture by value: with a plain bool
        // the wait would watch its own copy and never end.
        const auto isAnswered = std::make_shared<bool>();
        SocialService::current().Post(AchievementsEdge(), form, [=](const GraphResult& result) {
            // A failure also counts as an answer, so one rejected achievement does not hold up the
            // rest.
            Log::Info(result.isOk() ? Json::Write(result.body) : result.error);
            *isAnswered = true;
        });
        co_await Until([=] { return *isAnswered; });
    }
    Log::Info("Submission finished.");
}

void FacebookAchievementsAPIPanel::Fetch() {
    AchievementManager::LoadAchievementDataList();
    SocialService::current().Post(AchievementsEdge() + "?limit=100&access_token=" + EscapeForUrl(accessToken()),
                                  GameServerAPI::EmptyForm(), StoreIds);
}

}  // namespace kova
