/*
 * Checks login, achievements, pictures, scores and sharing against a local social network and a
 * server whose replies can be faked. The game reports results through events, which the fixture
 * collects in `logins`, `posts` and `rows`. A test makes a request, lets it finish with `Settle`
 * or a helper that calls it, and then reads those lists. The order of entries therefore matters:
 * `logins` and `posts` grow through the whole test, while `rows` holds just the latest table.
 */
#include "engine/io/Files.h"
#include "engine/platform/Links.h"
#include "engine/render/Texture.h"
#include "game/data/achievements/AchievementManager.h"
#include "game/data/run/GameManager.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/OnlineTest.h"
#include "game/services/social/FacebookAchievementsAPIPanel.h"
#include "game/services/social/FacebookGameServicesManager.h"
#include "game/services/social/FacebookShareScore.h"
#include "providers/social/LocalSocialNetwork.h"

namespace kova {
namespace {

using Social = FacebookGameServicesManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum StandIn::Behaviour;

class SocialTest : public OnlineTest {
public:
    SocialTest() { Start(); }

    // Runs in the constructor and again wherever a test plays a later run. The events are
    // subscribed to each time, after the managers have started, while the lists keep what earlier
    // runs collected.
    void Start() {
        StartManagers();
        Social::LoginCompletedEvent->Subscribe([this](bool isIn) { logins.push_back(isIn); });
        Social::PostScoreCompletedEvent->Subscribe([this](bool success) { posts.push_back(success); });
        Social::GetScoresCompletedEvent->Subscribe([this](const Social::Scores& fetched) { rows = fetched; });
    }

    // The cast is unchecked: it holds only while the local network is the installed social
    // service.
    static LocalSocialNetwork& network() { return static_cast<LocalSocialNetwork&>(SocialService::current()); }

    void LogIn() {
        // Stays in force after the login, so later requests in the same test need no tap on a
        // sheet unless the behaviour is changed.
        network().behaviour = Accept;
        Social::Login();
        Settle();
    }

    void AnswerSheet(std::string_view button) {
        Tap(button);
        Settle();
    }

    /// "rank name score" for each row, once the requests under way are over.
    std::vector<std::string> Table() {
        Settle();
        std::vector<std::string> lines;
        // Needs a table to have arrived, so a test that expects none checks `rows` directly.
        for (const auto& row : rows.value())
            lines.push_back(fmt::format("{} {} {}", row->rank, row->userName, row->score));
        return lines;
    }

    std::vector<bool> logins;
    std::vector<bool> posts;
    Social::Scores rows;
};

TEST_F(SocialTest, LoginAsksToReadThenToPublishAndIsRemembered) {
    Social::Login();
    AnswerSheet("Decline");
    EXPECT_FALSE(*Social::currentFacebookUser);

    Social::Login();
    // Two sheets follow one another, first for reading and then for publishing. Declining the
    // second still leaves the user logged in.
    AnswerSheet("Accept");
    AnswerSheet("Decline");
    EXPECT_FALSE(Social::HasPublishPermission());
    EXPECT_EQ((*Social::currentFacebookUser)->name, "Agent Rookie");

    Social::Login();
    Step(2);
    AnswerSheet("Accept");
    Start();
    // No sheet is answered after the restart, so both permissions must have been remembered.
    Social::Login();
    Settle();
    EXPECT_TRUE(Social::HasPublishPermission());
    // One entry for each login: reading declined, publishing declined, publishing accepted, and
    // the remembered login after the restart.
    EXPECT_THAT(logins, ElementsAre(false, true, true, true));
}

TEST_F(SocialTest, PostedAchievementsComeBackInALaterRun) {
    constexpr AchievementId kId = AchievementId::CompleteLevel_First;
    const std::string id = AchievementManager::GetAchievementData(kId)->facebookId;
    Social::PostUserAchievement(id);
    Settle();
    EXPECT_TRUE(WasLogged("Post achievement failed: "));

    LogIn();
    Social::PostUserAchievement(id);
    Settle();
    Start();
    // Until the achievements have been fetched in this run there is no list at all, which is
    // different from an empty one.
    EXPECT_FALSE(Social::GetUnpublishedUserAchievements());
    Social::GetUserAchievements();
    Settle();
    EXPECT_TRUE(Social::IsAchievementCompletedByCurrentUser(kId));

    network().behaviour = Fail;
    Social::GetUserAchievements();
    Settle();
    // A failed fetch clears the result of the earlier successful one.
    EXPECT_FALSE(*Social::userAchievements);
}

TEST_F(SocialTest, ThePictureCacheReplacesNeverEvictsAndEmptiesWithTheScene) {
    LogIn();
    std::vector<Asset<Texture>> pictures;
    const auto keep = [&](Asset<Texture> picture) { pictures.push_back(picture); };
    // User "0" is loaded twice, here and as the first turn of the loop, to show that a second
    // picture takes the place of the first.
    Social::LoadUserPicture("0", keep);
    for (int user = 0; user <= Social::PictureCacheSize; ++user) Social::LoadUserPicture(std::to_string(user), keep);
    Settle();

    // The cache holds 20 pictures: one early load plus users 0 to 20 makes 22. The repeated "0"
    // destroys `pictures[0]`, users 0 to 19 fill the cache, and user 20 finds no room but still
    // gets a picture.
    ASSERT_EQ(pictures.size(), 22);
    EXPECT_FALSE(pictures[0]);
    EXPECT_EQ(Social::GetCachedUserPicture("0"), pictures[1]);
    EXPECT_FALSE(Social::GetCachedUserPicture("20"));
    LoadScene("Splash");
    // Holding the handle doesn't keep a cached picture alive once the scene changes. The last one
    // was never cached, so it survives.
    EXPECT_FALSE(pictures[1]);
    EXPECT_TRUE(pictures.back());
}

TEST_F(SocialTest, ScoresAreRankedAmongTheRivalsWithTheirNamesIntact) {
    Social::PostScore(1, LeaderboardType::AllLevels);
    EXPECT_TRUE(WasLogged("Cannot post score: Not logged in."));

    LogIn();
    // The name mixes non-ASCII letters, format braces and characters with a meaning in URLs.
    // Unescaped, an `&` or `#` would cut it short on the way to the server.
    const std::string name = (*Social::currentFacebookUser)->name = "Zoë & {1} 100%+'x'=#?";
    Social::PostScore(70'000, LeaderboardType::AllLevels);
    // The score is close to the top of a 32-bit int, 2,147,483,647, and must come back unchanged.
    Social::PostArenaScore(CharacterId::Undefined, ArenaId::HexZone, 4, 2'000'000'000);
    Settle();
    EXPECT_THAT(posts, ElementsAre(true, true));

    Social::GetScores(LeaderboardType::AllLevels);
    EXPECT_EQ(Table().at(1), "2 " + name + " 70000");
    EXPECT_TRUE(Social::IsCurrentUserScore(*rows->at(1)));
    Social::GetArenaScores(ArenaId::HexZone);
    EXPECT_EQ(Table().at(0), "1 " + name + " 2000000000");
    // The cast is valid because arena tables hold `ArenaScoreInfo` rows. This is the row below the
    // user's own.
    EXPECT_EQ(static_cast<ArenaScoreInfo&>(*rows->at(1)).characterId, CharacterId::Pirel);
    EXPECT_FALSE(WasLogged(network().state().token));
}

TEST_F(SocialTest, OddRepliesAreReadAsFarAsTheyMakeSense) {
    LogIn();
    for (const Reply& reply :
         {Reply{R"({"success": "TRUE"})"}, {R"({"success": 1})"}, {"[]"}, {"?"}, {R"({"success": true})", 500}}) {
        Fake("/api/1.0/leaderboard/postScores", reply);
        Social::PostScore(1, LeaderboardType::AllLevels);
        Settle();
    }
    EXPECT_THAT(posts, ElementsAre(true, false, false, false, false));

    const std::string friends = "/api/1.0/leaderboard/getScoresFriends/" + Social::GetUserId() + "/1";
    Fake(friends, {R"([{"fb_name": "a", "scores": 50, "rank": 1}, {"fb_name": "b", "scores": "80"},
                       {"fb_name": "c", "scores": 80}, {"fb_name": "d", "scores": 1.5}, null, {"scores": 99}])"});
    Social::GetScores(LeaderboardType::AllLevels);
    // The friends' table is sorted by score and ranked anew, so the rank 1 sent for "a" becomes 3.
    // Equal scores keep their order, "80" is read as a number, 1.5 becomes 0, and the null and
    // nameless entries are dropped.
    EXPECT_THAT(Table(), ElementsAre("1 b 80", "2 c 80", "3 a 50", "4 d 0"));

    Fake("/api/1.0/arena/getTopScores",
         {R"([{"user_id": 1, "user_name": "a", "score": 5, "rank": 9, "character_id": "X"},
                                             {"user_id": 1, "score": 7}, {"score": 8}, {"user_id": 2, "user_name": "b", "score": 6}])"});
    Social::GetArenaScores(ArenaId::HexZone);
    // Arena rows keep the server's order and rank, with 0 where the rank is missing. An unknown
    // character doesn't cost "a" its row, but a missing name does.
    EXPECT_THAT(Table(), ElementsAre("9 a 5", "0 b 6"));

    Fake(friends, {"{}"});
    Social::GetScores(LeaderboardType::AllLevels);
    Settle();
    // An object in place of the array means no table, and the one fetched before must not linger.
    EXPECT_FALSE(rows);
}

TEST_F(SocialTest, AHostileOrSilentArenaServerLeavesTheRunToEndAsUsual) {
    LogIn();
    // Neither status 200 nor a true success is enough by itself: all four replies count as
    // failures, including the one cut off on its way.
    for (const Reply& reply : {Reply{"<html>", 200},
                               {R"({"success": true})", 500},
                               {R"({"success": false})", 401},
                               {R"({"success": true})", 200, Reply::Delivery::CutShort}}) {
        Fake("/api/1.0/arena/postScores", reply);
        Social::PostArenaScore(CharacterId::Tavro, ArenaId::HexZone, 3, 1200);
        Settle();
    }
    EXPECT_THAT(posts, ElementsAre(false, false, false, false));

    // A server that never answers holds nothing up: the result is shown, kept and left.
    Fake("/api/1.0/arena/postScores", {"", 200, Reply::Delivery::Stalled});
    LoadScene("Arena");
    ASSERT_TRUE(RunUntil([] { return GameManager::instance()->gameState() == GameState::Started; }));
    GameManager::instance()->GameOver();
    ASSERT_TRUE(RunUntil([] { return IsShown("Arena result"); }));
    // The record is in the saved data although the post has had no answer.
    EXPECT_TRUE(GameDataManager::gameData()->GetArenaRecord(ArenaId::HexZone));
    RunFor(3s);
    Tap("Quit");
    EXPECT_TRUE(Reaches("LevelSelection"));
    // Proves that the request did go out, so the run really ended with the stalled post pending.
    EXPECT_THAT(impostorRequests(), Contains(HasSubstr("/api/1.0/arena/postScores?user_id=")));
}

TEST_F(SocialTest, AScoreIsSharedThroughASheetOrTheBrowser) {
    const auto share = Place("UI/ShareScore")->Get<FacebookShareScore>();
    share->ShareScoreOnFB(1200, 3);
    AnswerSheet("Accept");
    EXPECT_THAT(network().state().posts, ElementsAre(HasSubstr("I scored 1200 in level 3")));

    std::string opened;
    Links::OpenedEvent().Subscribe([&](const std::string& url) { opened = url; });
    // Without the SDK's sheet the same text goes into a link for the browser, with its spaces
    // written as `%20`.
    share->useFacebookSdkFeedShare = false;
    share->ShareScoreOnFB(1200, 3);
    EXPECT_THAT(opened, HasSubstr("&name=Kova&caption=I%20scored%201200%20in"));
}

TEST_F(SocialTest, TheDeveloperPanelRegistersEveryAchievement) {
    OnlineSettings::current->socialAppAccessToken = "app-secret";
    Place("UI/AchievementsAPIPanel");
    Tap("Submit");
    // Waits for the closing log line, since the number of requests grows with the list of
    // achievements.
    ASSERT_TRUE(RunUntil([this] { return WasLogged("Submission finished."); }));
    EXPECT_EQ(network().state().registeredAchievements.size(), AchievementManager::achievementDataList->size());

    Tap("Fetch");
    Settle();
    EXPECT_TRUE(exists(AchievementManager::AchievementDataListFilePath()));
    // The token is needed for the requests but must not turn up in the log.
    EXPECT_FALSE(WasLogged("app-secret"));
}

}  // namespace
}  // namespace kova
