/*
 * Runs the real game server on a local port, over a temporary folder, and talks to it by HTTP as a
 * client would. The helpers build the requests and turn rankings into short strings, so that a
 * test can compare a whole table at once. The last tests start the whole app, to see which server
 * it picks and that it gets through its start-up. Since a first accepted post ties a player to its
 * token, the order of posts matters.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <chrono>

#include "app/App.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/GameDataManager.h"
#include "game/services/OnlineSettings.h"
#include "game/services/bundles/GameBundleManager.h"
#include "server/ScoreBoard.h"
#include "support/EngineTest.h"

namespace kova {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class GameServerTest : public ::testing::Test {
public:
    GameServerTest() {
        fs::create_directories(folder / "site/pictures");
        // The rival has a fixed 50 points and appears in every ranking below.
        Files::Write(folder / "site/rivals.json", R"([{"id": "rival", "name": "Rival", "score": 50}])");
        Restart();
    }
    ~GameServerTest() override {
        // The server goes first, so that nothing is using the database when its folder is deleted.
        server.reset();
        fs::remove_all(folder);
    }

    void Restart() {
        // The old server is gone before the new one opens the same `scores.db`, so scores seen
        // afterwards come from the file.
        server.reset();
        server.emplace(ServerSettings{folder / "site", folder / "scores.db"});
    }

    httplib::Response Get(const std::string& path) { return *httplib::Client(server->url()).Get(path); }
    httplib::Response Post(const std::string& path, const httplib::Params& form = {{"Dummy", ""}}) {
        return *httplib::Client(server->url()).Post("/api/1.0/" + path, form);
    }

    int PostScore(const std::string& user, const std::string& score, const std::string& token) {
        const httplib::Params form{{"user_id", user},
                                   {"user_name", user},
                                   {"scores", score},
                                   {"leaderboard_id", "1"},
                                   {"access_token", token}};
        return Post("leaderboard/postScores", form).status;
    }

    // The score's fields travel in the query and the token in the form. An empty token leaves its
    // field out altogether. The values are not escaped, so they have to be plain letters and
    // digits.
    httplib::Response PostArenaScore(const std::string& user, const std::string& character, const std::string& score,
                                     const std::string& token) {
        const std::string path = fmt::format(
            "arena/postScores?user_id={}&user_name={}&character_id={}&arena_id=HexZone&player_level=5&score={}", user,
            user, character, score);
        return token.empty() ? Post(path) : Post(path, {{"access_token", token}});
    }

    // Gives one string such as "1. ann 70|2. Rival 50|". The default user has no score and so adds
    // no row.
    std::string Ranking(const std::string& user = "anyone") {
        const Value rows = Json::Parse(Post("leaderboard/getScoresFriends/" + user + "/1").body);
        std::string text;
        for (const Value& row : rows.items())
            text += fmt::format("{}. {} {}|", row["rank"].AsInt(), row["fb_name"].AsString(), row["scores"].AsInt());
        return text;
    }

    // The process id keeps test programs that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("kova-server-test-{}", getpid());
    std::optional<GameServer> server;
};

TEST_F(GameServerTest, KeepsEachPlayersBestAcrossARestart) {
    EXPECT_THAT(server->url(), StartsWith("http://127.0.0.1:"));
    PostScore("ann", "70", "t");
    // A lower score is accepted but doesn't replace the best. In the arena the character stays
    // with its score, so Vyra's 9 outlives Brom's 3.
    PostScore("ann", "20", "t");
    PostArenaScore("ann", "Vyra", "9", "t");
    PostArenaScore("ann", "Brom", "3", "t");
    Restart();

    EXPECT_EQ(Ranking(), "1. ann 70|2. Rival 50|");
    EXPECT_THAT(Post("arena/getTopScores?user_id=ann&arena_id=HexZone").body,
                HasSubstr(R"("character_id":"Vyra","player_level":5,"rank":1,"score":9)"));
    EXPECT_EQ(Post("arena/getTopScores?user_id=ann&arena_id=Other").body, "[]");
}

TEST_F(GameServerTest, RefusesWrongTokensAndNonsense) {
    // The rows run in order: the first one ties "ann" to the token "hers", which makes "stolen" a
    // refusal. The rival takes no posts under any token. Bad scores, an empty id and one of 300
    // characters are 400, not 403.
    const std::tuple<std::string, const char*, const char*, int> posts[] = {
        {"ann", "10", "hers", 200},   {"ann", "99", "stolen", 403},
        {"bob", "99", "", 403},       {"rival", "99", "any", 403},
        {"ann", "lots", "hers", 400}, {"ann", "-1", "hers", 400},
        {"", "99", "any", 400},       {std::string(300, 'x'), "99", "any", 400}};
    for (const auto& [user, score, token, status] : posts)
        EXPECT_EQ(PostScore(user, score, token), status) << user << score;
    EXPECT_EQ(Post("arena/postScores?user_id=ann&score=5").status, 400);
    EXPECT_EQ(Ranking(), "1. Rival 50|2. ann 10|");
}

TEST_F(GameServerTest, AnArenaScoreIsKeptOnlyForThePlayerWhoseTokenComesWithIt) {
    EXPECT_EQ(PostArenaScore("ann", "Vyra", "40", "hers").status, 200);

    const httplib::Response anonymous = PostArenaScore("ann", "Brom", "90", "");
    // A token that is absent gives 401, while a wrong or overlong one gives 403.
    EXPECT_EQ(anonymous.status, 401);
    EXPECT_THAT(anonymous.body, HasSubstr("no access token"));
    EXPECT_EQ(PostArenaScore("ann", "Brom", "90", "stolen").status, 403);
    EXPECT_EQ(PostArenaScore("rival", "Brom", "90", "any").status, 403);
    EXPECT_EQ(PostArenaScore("ann", "Brom", "90", std::string(300, 't')).status, 403);

    const std::string rows = Post("arena/getTopScores?user_id=ann&arena_id=HexZone").body;
    EXPECT_THAT(rows, HasSubstr(R"("character_id":"Vyra","player_level":5,"rank":1,"score":40)"));
    // None of the refused 90s may have got in, although each would have beaten the stored 40.
    EXPECT_THAT(rows, ::testing::Not(HasSubstr("Brom")));
}

TEST_F(GameServerTest, HostileNamesAreOnlyNames) {
    EXPECT_EQ(PostScore("'); DROP TABLE totals; --", "60", "' OR '1'='1"), 200);
    EXPECT_EQ(PostScore("\xFF", "5", "t"), 200);
    // The quotes come back as plain text, and the byte 0xFF, which is not valid UTF-8, comes back
    // as U+FFFD.
    EXPECT_EQ(Ranking(), "1. '); DROP TABLE totals; -- 60|2. Rival 50|3. \uFFFD 5|");
}

TEST_F(GameServerTest, APlayerOutsideTheTopStillGetsTheirRow) {
    // Players 1 to 100 score 101 to 200, so player "1" holds the last place in the top.
    for (int i = 1; i <= ScoreBoard::kTopCount; ++i) PostScore(std::to_string(i), std::to_string(100 + i), "t");
    PostScore("last", "1", "t");
    // The rival's 50 is 101st and is left out. The asking player's row follows with its true rank,
    // 102, not the next number in the list.
    EXPECT_THAT(Ranking("last"), ::testing::EndsWith("|100. 1 101|102. last 1|"));
}

TEST_F(GameServerTest, ServesNothingOutsideItsFolder) {
    Files::Write(folder / "secret", "secret");
    Files::Write(folder / "site/pictures/a.png", "picture");
    // Two different URL folders are served from the same `pictures` folder, and the query plays no
    // part in finding the file.
    EXPECT_EQ(Get("/News/a.png").body, "picture");
    EXPECT_EQ(Get("/Marisel/a.png?p=12").body, "picture");

    // Covers plain and encoded steps upwards, names that are folders, a NUL byte, an absolute
    // path, which `operator/` would let replace the base folder, and a file that lies in the site
    // but isn't for download.
    for (const std::string& path : std::vector<std::string>{
             "/News/../../secret", "/pictures/..%2F..%2Fsecret", "/pictures/..", "/pictures/.", "/pictures/a.png%00x",
             "/News/" + (folder / "secret").string(), "/cache/bundle/..%2F..%2Fsecret", "/rivals.json"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

TEST_F(GameServerTest, ABrokenFileOrATakenPortIsAnErrorNotACrash) {
    Files::Write(folder / "site/posters.json", "[7");
    EXPECT_EQ(Get("/ads_list").status, 500);

    // The port is what follows the last colon of the running server's URL. The second server has
    // its own database, so the port is all they compete for.
    const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(GameServer({.database = folder / "other.db", .port = port}), std::runtime_error);
}

TEST_F(GameServerTest, TheGameStartsItsServerWithAFolderOrADatabaseThatCannotBeUsed) {
    // A folder under the database's name means that it can't be opened as a file.
    fs::create_directories(folder / "data/Scores.db/in the way");
    Files::Write(folder / "blocked", "a file where the folder should be");
    EXPECT_THROW(GameServer({.folder = folder / "site", .database = folder / "data/Scores.db"}), std::runtime_error);

    // The server alone throws, but the app must still come up with a local one. "blocked" is a
    // file, so nothing at all can be created beneath it.
    for (const fs::path& data : {folder / "data", folder / "blocked"}) {
        SCOPED_TRACE(data.string());
        const App app({.engine = {.dataFolder = data}});
        EXPECT_THAT(OnlineSettings::current->gameServer, StartsWith("http://127.0.0.1:"));
    }

    // Forgotten at the end of the run, but ranked meanwhile.
    ScoreBoard scores(folder / "data/Scores.db", true);
    scores.Post(PlayerScore{"a", "A", 30});
    EXPECT_EQ(scores.Ranking("a").at(0).row.score, 30);
}

TEST_F(GameServerTest, TheAppTakesItsServerFromTheFlagThenTheFileThenRunsItsOwn) {
    // Returns a copy, since the app is shut down as the lambda ends.
    const auto serverOf = [&](const std::string& flag) {
        const App app({.engine = {.dataFolder = folder}, .server = flag});
        return OnlineSettings::current->gameServer;
    };
    EXPECT_THAT(serverOf(""), StartsWith("http://127.0.0.1:"));
    Files::Write(folder / "settings.json", R"({"gameServer": "http://file.example/"})");
    // The file wins over an own server, and its trailing slash is dropped.
    EXPECT_EQ(serverOf(""), "http://file.example");
    EXPECT_EQ(serverOf("http://flag.example"), "http://flag.example");

    // The key lacks an "r". An unknown key has to be an error, or the app would quietly run its
    // own server instead.
    Files::Write(folder / "settings.json", R"({"gameSever": ""})");
    EXPECT_THROW(serverOf(""), DataError);
}

TEST_F(GameServerTest, ASceneChosenAtTheStartIsReachedThroughTheStartUp) {
    App app({.engine = {.dataFolder = folder}, .firstScene = "World_1_Level_1"});
    // The start-up waits on replies from the server's own thread, which a busy machine may hold back for a while:
    // the bound is the wall clock's, not a count of frames that may all pass before the first reply.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Scenes::current() != "World_1_Level_1" && std::chrono::steady_clock::now() < giveUp) app.RunFrame(1.0 / 30);
    ASSERT_EQ(Scenes::current(), "World_1_Level_1");
    // Loaded data and a bundle manager show that the start-up ran its course and wasn't skipped on
    // the way to the scene.
    ASSERT_TRUE(GameDataManager::IsGameDataLoaded());
    EXPECT_TRUE(GameBundleManager::instance());
}

}  // namespace
}  // namespace kova
