#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// Whole files, in and out.
class Files {
public:
    /// What keeps a file from being written, in the terms that a player is told.
    enum class Problem { None, DiskFull, ReadOnly, Unusable };

    /// Where this player's saves, preferences and caches live. It exists once the engine has booted, unless
    /// `dataFolderProblem` says why not.
    static const std::filesystem::path& dataFolder();
    /// Makes the folder when it is missing and clears away what writes cut short by a kill have left in it. A folder
    /// that cannot be made or used is only noted: the game then plays on, and each write fails.
    static void SetDataFolder(std::filesystem::path folder);
    static Problem dataFolderProblem();
    /// The user's data folder for an app of this name, by the XDG rules.
    static std::filesystem::path DefaultDataFolder(std::string_view appName);

    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// Writes under a temporary name, flushes, renames and flushes the folder, so the file is always either the old or
    /// the new one, also after a power cut. The folder must exist. Throws `std::system_error`.
    static void Write(const std::filesystem::path& file, std::string_view bytes);
    /// The `errno` of the last failed write, or 0 when the last write went well. Ask right after the write.
    static int lastWriteError();
    static Problem ProblemOf(int error);

    /// For tests: every write and every putting aside fails with `error` (ENOSPC for a full disk, EROFS for a read-only
    /// one), until it is 0.
    static void SimulateWriteFailure(int error);

    /// Renames an unreadable file to the first free "<name>.damaged", "<name>.damaged2"... and gives that name.
    static std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file);

    /// Removes the "<name>.<id>.tmp" files under `folder` of writes whose thread has gone. Gives how many.
    static int RemoveLeftovers(const std::filesystem::path& folder);

    /// `folder / relative` for a name that came from outside; none when that is empty or could leave the folder.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace kova
