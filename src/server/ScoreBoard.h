#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace kova {

struct PlayerScore {
    std::string userId;
    std::string userName;
    int score = 0;
};

struct ArenaScore : PlayerScore {
    std::string arenaId;
    std::string characterId;
    int playerLevel = 0;
};

template <class Score>
struct Ranked {
    int rank = 0;
    Score row;
};

/// Each player's best scores, in an SQLite file. Any thread may call it; a database error throws.
class ScoreBoard {
public:
    static constexpr int kTopCount = 100;

    /// One that `canForget` keeps its scores in memory, for this run only, when the file cannot be used.
    explicit ScoreBoard(const std::filesystem::path& file, bool canForget = false);

    /// There is no social network to ask, so the first token that a player brings is theirs from then on.
    bool CheckToken(const std::string& userId, const std::string& token);

    /// A lower score than the player's best changes only their name.
    void Post(const PlayerScore& row);
    void Post(const ArenaScore& row);
    /// Enters players whom no token lets anyone speak for.
    void Enter(const std::vector<PlayerScore>& totals, const std::vector<ArenaScore>& arenaScores);

    /// The best `kTopCount`, and that player wherever they stand. Everyone on one server counts as a friend.
    std::vector<Ranked<PlayerScore>> Ranking(const std::string& userId);
    std::vector<Ranked<ArenaScore>> ArenaRanking(const std::string& arenaId, const std::string& userId);

private:
    std::recursive_mutex mutex_;
    std::shared_ptr<sqlite3> database_;
};

}  // namespace kova
