/*
 * Keeps tokens, total scores and arena scores in three SQLite tables, behind one connection and
 * one mutex. Each public method locks, then runs short-lived `Query` objects that prepare, bind,
 * step and finalise a statement. Posting is an upsert that keeps the best score, and ranks are
 * worked out when they are asked for, so no stored rank can go stale. SQLite's error codes become
 * exceptions in `Query::Check`, except while opening, where `Open` hands back the message so that
 * the constructor can choose to fall back on memory.
 */
#include "server/ScoreBoard.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace kova {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

// Runs at every opening, so each statement must be harmless on a file that already has its tables.
// The inserts below name no columns and rely on this column order, and the upserts rely on these
// primary keys as their conflict targets.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS tokens (user TEXT PRIMARY KEY, token TEXT);
    CREATE TABLE IF NOT EXISTS totals (user TEXT PRIMARY KEY, name TEXT, score INTEGER);
    CREATE TABLE IF NOT EXISTS arenas (
        user TEXT, name TEXT, score INTEGER, arena TEXT, character TEXT, level INTEGER, PRIMARY KEY (arena, user));
)";

/// A statement with its values bound.
class Query {
public:
    // Binds the values in order to parameters 1, 2, 3 and so on. The statement is handed to
    // `statement_` before anything is bound, so it is finalised even when a bind throws.
    template <class... Values>
    Query(sqlite3& database, const char* sql, const Values&... values) : database_(database) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(&database, sql, -1, &statement, nullptr));
        statement_.reset(statement);
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, values)), ...);
    }

    /// Runs it up to its next row, and says whether there was one.
    bool Step() { return Check(sqlite3_step(statement_.get())) == SQLITE_ROW; }

    // Columns count from 0, though parameters count from 1.
    int Number(int column) const { return sqlite3_column_int(statement_.get(), column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        // An SQL NULL comes back as a null pointer and is read as empty text. Taking the length
        // from SQLite keeps any zero bytes within the text.
        return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : "";
    }

private:
    int Bind(int index, int number) { return sqlite3_bind_int(statement_.get(), index, number); }
    int Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string need not outlive the
        // call.
        return sqlite3_bind_text(statement_.get(), index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw std::runtime_error(sqlite3_errmsg(&database_));
    }

    sqlite3& database_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace

namespace {

// Returns null and fills `error` when the file cannot be opened or the schema cannot be run.
// SQLite puts off reading the file, so one that is no database shows itself only at the schema.
std::shared_ptr<sqlite3> Open(const char* file, std::string& error) {
    sqlite3* database = nullptr;
    const bool isOpen = sqlite3_open(file, &database) == SQLITE_OK;
    // Owned before the result is looked at, since a failed opening usually yields a handle too,
    // which holds the message and must be closed.
    std::shared_ptr<sqlite3> opened(database, sqlite3_close);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    if (isOpen && sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) return opened;
    error = sqlite3_errmsg(database);
    return nullptr;
}

}  // namespace

ScoreBoard::ScoreBoard(const std::filesystem::path& file, bool canForget) {
    std::string error;
    database_ = Open(file.c_str(), error);
    if (database_) return;

    // Put together now, because the second `Open` may overwrite `error`.
    const std::string failure = fmt::format("Cannot keep scores in {}: {}.", file.string(), error);
    if (!canForget || !(database_ = Open(":memory:", error))) throw std::runtime_error(failure);
    Log::Warning("{} The rankings hold only this run's scores, which are gone when the game closes.", failure);
}

// The insert does nothing if the player already has a row, and the select then tells whose token
// it is. If "u1" first brings "a", that is stored and passes; a later "b" is ignored by the
// insert, not found by the select, and refused. A player whose stored token is NULL matches none,
// as NULL equals nothing in SQL.
bool ScoreBoard::CheckToken(const std::string& userId, const std::string& token) {
    if (token.empty()) return false;
    const std::scoped_lock lock(mutex_);
    Query(*database_, "INSERT OR IGNORE INTO tokens VALUES (?, ?)", userId, token).Step();
    return Query(*database_, "SELECT 1 FROM tokens WHERE user = ? AND token = ?", userId, token).Step();
}

// A bare `score` in the update is the stored one. With 500 stored, a post of 300 leaves 500 and a
// post of 700 makes it 700; the name is replaced both times.
void ScoreBoard::Post(const PlayerScore& row) {
    constexpr char kSql[] = R"(
        INSERT INTO totals VALUES (?1, ?2, ?3) ON CONFLICT (user) DO UPDATE SET name = ?2, score = max(score, ?3))";
    const std::scoped_lock lock(mutex_);
    Query(*database_, kSql, row.userId, row.userName, row.score).Step();
}

// All the right-hand sides see the row as it was, so `?3 > score` still compares with the old best
// although `score` is set in the same update. An equal score keeps the earlier character and
// level.
void ScoreBoard::Post(const ArenaScore& row) {
    constexpr char kSql[] = R"(
        INSERT INTO arenas VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (arena, user) DO UPDATE SET
            name = ?2, score = max(score, ?3),
            character = iif(?3 > score, ?5, character), level = iif(?3 > score, ?6, level))";
    const std::scoped_lock lock(mutex_);
    Query(*database_, kSql, row.userId, row.userName, row.score, row.arenaId, row.characterId, row.playerLevel).Step();
}

void ScoreBoard::Enter(const std::vector<PlayerScore>& totals, const std::vector<ArenaScore>& arenaScores) {
    // `Post` locks again on this thread, which is why the mutex is recursive. Holding it
    // throughout keeps other callers from seeing the players half entered.
    const std::scoped_lock lock(mutex_);
    for (const PlayerScore& row : totals) {
        // Replaces even a token that was claimed earlier. The row must exist, or the first token
        // brought for this id would be accepted.
        Query(*database_, "INSERT OR REPLACE INTO tokens VALUES (?, NULL)", row.userId).Step();
        Post(row);
    }
    for (const ArenaScore& row : arenaScores) Post(row);
}

// Rows are numbered before they are filtered, so the player's rank is their place among everyone.
// Someone in 250th place gets 101 rows, the last with rank 250; someone in the top 100, or
// unknown, gets no extra row. Ties go to the row that was entered first.
std::vector<Ranked<PlayerScore>> ScoreBoard::Ranking(const std::string& userId) {
    constexpr char kSql[] = R"(
        SELECT * FROM (SELECT row_number() OVER (ORDER BY score DESC, rowid) AS rank, user, name, score FROM totals)
        WHERE rank <= ? OR user = ? ORDER BY rank)";
    const std::scoped_lock lock(mutex_);
    std::vector<Ranked<PlayerScore>> rows;
    for (Query query(*database_, kSql, kTopCount, userId); query.Step();)
        rows.push_back({query.Number(0), {query.Text(1), query.Text(2), query.Number(3)}});
    return rows;
}

// The arena is filtered inside the subquery, so ranks count within that arena alone. The values
// must be bound in the order of the question marks: arena, count, player.
std::vector<Ranked<ArenaScore>> ScoreBoard::ArenaRanking(const std::string& arenaId, const std::string& userId) {
    constexpr char kSql[] = R"(
        SELECT * FROM (
            SELECT row_number() OVER (ORDER BY score DESC, rowid) AS rank, user, name, score, character, level
            FROM arenas WHERE arena = ?)
        WHERE rank <= ? OR user = ? ORDER BY rank)";
    const std::scoped_lock lock(mutex_);
    std::vector<Ranked<ArenaScore>> rows;
    for (Query query(*database_, kSql, arenaId, kTopCount, userId); query.Step();) {
        const PlayerScore player{query.Text(1), query.Text(2), query.Number(3)};
        rows.push_back({query.Number(0), {player, arenaId, query.Text(4), query.Number(5)}});
    }
    return rows;
}

}  // namespace kova
