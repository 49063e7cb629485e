/*
 * Reads and replaces whole files through POSIX descriptors and looks after the folder that holds
 * the player's data. A write goes to a temporary file that carries the writing thread's id, and a
 * rename then puts it in place. Setting the data folder notes whether it can be used and, if so,
 * sweeps out temporary files whose thread is gone, which it recognizes by that same name pattern.
 * The simulated error is shared state that makes both writing and putting aside fail.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/io/FileDescriptor.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

AppState<fs::path> currentDataFolder;
AppState<Files::Problem> currentFolderProblem;
AppState<int> simulatedWriteError;
// One value for all threads: a write on another thread replaces it too.
std::atomic<int> lastError = 0;

// The system may take fewer bytes than offered, so each round sends what is left. An interrupted
// call is repeated; after any other failure `errno` still tells the caller why.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// The id in "<name>.<id>.tmp", or none for any other name.
std::optional<pid_t> LeftoverId(const std::string& name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return {};
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kEnd.size());
    const std::size_t dot = stem.rfind('.');
    // Both a name before the dot and an id after it are needed. "save.json.4711.tmp" has the stem
    // "save.json.4711" and gives 4711; "save.tmp" has no second dot and gives none.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == stem.size()) return {};
    pid_t id = 0;
    for (const char digit : stem.substr(dot + 1)) {
        // The bound is tested before the next digit is added, so the id reaches 1,000,000,009 at
        // most and cannot overflow 32 bits.
        if (digit < '0' || digit > '9' || id > 100'000'000) return {};
        id = id * 10 + (digit - '0');
    }
    return id;
}

/// Flushes a folder's list of names, so that a rename in it outlives a power cut.
bool SyncFolder(const fs::path& folder) {
    const FileDescriptor handle(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    // EINVAL comes from file systems that cannot flush a folder at all, and is no failure here.
    return handle && (fsync(handle.get()) == 0 || errno == EINVAL);
}

}  // namespace

const fs::path& Files::dataFolder() { return *currentDataFolder; }

void Files::SetDataFolder(fs::path folder) {
    // The game can be played without it; each save then says that it failed.
    std::error_code error;
    create_directories(folder, error);
    // Each check runs only while no error is set, so the first obstacle is the one that gets
    // reported.
    if (!error && !is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    // Making or renaming a file in a folder takes the right to search it as well as to write to
    // it.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error = std::error_code(errno, std::generic_category());

    *currentFolderProblem = error ? ProblemOf(error.value()) : Problem::None;
    if (error) {
        Log::Error("Cannot use the data folder {}: {}", folder.string(), error.message());
    } else if (const int removed = RemoveLeftovers(folder)) {
        Log::Info("Removed {} unfinished writes from the data folder.", removed);
    }
    *currentDataFolder = std::move(folder);
}

Files::Problem Files::dataFolderProblem() { return *currentFolderProblem; }

fs::path Files::DefaultDataFolder(std::string_view appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules have a relative path ignored; an empty variable falls through to the home
    // folder in the same way.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / appName;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file) return {};

    std::string bytes;
    std::array<char, 1 << 16> block;
    for (ssize_t count; (count = read(file.get(), block.data(), block.size())) != 0;) {
        // An error midway discards what was read so far, so a caller never gets part of a file. An
        // empty file gives an empty string, not none.
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
    if (*simulatedWriteError) {
        lastError = *simulatedWriteError;
        throw std::system_error(lastError, std::generic_category(), "Cannot write " + path.string());
    }

    // It lies beside its target because a rename cannot cross file systems. The thread id keeps
    // two threads that write the same file apart.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The data must be flushed before the rename, or a power cut could leave the new name on
    // incomplete contents. The chain stops at the first step that fails, which leaves that step's
    // `errno` for below.
    if (file && WriteAll(file, bytes) && fsync(file.get()) == 0 && rename(temporary.c_str(), path.c_str()) == 0) {
        lastError = 0;
        // The new name is in place: a folder that cannot be flushed only risks it to a power cut.
        if (!SyncFolder(path.parent_path())) Log::Warning("Cannot flush the folder of {}.", path.string());
        return;
    }

    // Taken before the clean-up, since `unlink` may overwrite `errno`.
    lastError = errno;
    unlink(temporary.c_str());
    throw std::system_error(lastError, std::generic_category(), "Cannot write " + path.string());
}

int Files::lastWriteError() { return lastError; }

Files::Problem Files::ProblemOf(int error) {
    switch (error) {
        case 0: return Problem::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Problem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return Problem::ReadOnly;
        default: return Problem::Unusable;
    }
}

void Files::SimulateWriteFailure(int error) { *simulatedWriteError = error; }

int Files::RemoveLeftovers(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        // Thread ids can be looked up under /proc like process ids. An id that has since been
        // given to another thread only means that the file stays for a later sweep.
        const std::optional<pid_t> id = LeftoverId(entry->path().filename().string());
        std::error_code ignored;
        // A thread that is still there may be writing it right now, from another copy of the game.
        if (!id || !entry->is_regular_file(ignored) || fs::exists(fs::path(fmt::format("/proc/{}", *id)), ignored))
            continue;
        if (fs::remove(entry->path(), ignored)) ++removed;
    }
    return removed;
}

std::optional<fs::path> Files::PutAside(const fs::path& file) {
    if (*simulatedWriteError) return {};
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // The first copy has no number, so the second is "<name>.damaged2".
    for (int number = 2; exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view relative) {
    // The length is given because the second character is a zero, at which a plain literal would
    // end.
    constexpr std::string_view kForbidden("\\\0", 2);
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path == "." || path.is_absolute() ||
        relative.find_first_of(kForbidden) != std::string_view::npos)
        return {};
    // This goes through the name as it was given: normalizing turns "a/../b" into "b" and would
    // hide the step upwards.
    for (const fs::path& segment : fs::path(relative)) {
        if (segment == "..") return {};
    }
    return folder / path;
}

}  // namespace kova
