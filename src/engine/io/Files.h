#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// Whole files, in and out.
class Files {
public:
    /// Where this player's saves, preferences and caches live. It exists once the engine has booted.
    static const std::filesystem::path& dataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// The user's data folder for an app of this name, by the XDG rules.
    static std::filesystem::path DefaultDataFolder(std::string_view appName);

    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// Writes under a temporary name, flushes and renames, so the file is always either the old or the new one.
    /// The folder must exist. Throws `std::system_error`.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    /// Renames an unreadable file to the first free "<name>.damaged", "<name>.damaged2"... and gives that name.
    static std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file);

    /// `folder / relative` for a name that came from outside; none when that is empty or could leave the folder.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);
};

}  // namespace kova
