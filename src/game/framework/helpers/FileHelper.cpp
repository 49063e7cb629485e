/*
 * Reads whole files, recognises image names by extension and lists a folder's files by wildcard.
 * The listing matches full names, extension included, and strips the extension just from the
 * result.
 */
#include "game/framework/helpers/FileHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace kova {

namespace {

// Works from the front and must use up both texts: "*.png" fits "a.png" but not "a.png.bak".
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    // A star first stands for nothing; if that fails, it swallows one character and stays in the
    // pattern to try again.
    if (pattern[0] == '*')
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::optional<Bytes> FileHelper::ReadFileBytes(const std::filesystem::path& path) {
    if (const std::optional<std::string> bytes = Files::Read(path)) return ToBytes(*bytes);
    Log::Error("Cannot read the file {}", path.string());
    return std::nullopt;
}

// Looks at the end of the text alone, in lower case, so "A.PNG" counts and the file needn't exist.
bool FileHelper::HasImageExtension(std::string_view path) {
    constexpr std::string_view kExtensions[] = {".jpg", ".jpeg", ".png", ".gif", ".bmp"};
    const std::string lower = ToLower(path);
    return std::ranges::any_of(kExtensions, [&](std::string_view extension) { return lower.ends_with(extension); });
}

std::vector<std::string> FileHelper::GetFileNamesInDirectory(const std::filesystem::path& directoryPath,
                                                             std::string_view searchPattern) {
    std::vector<std::string> names;
    // Doesn't descend into subfolders, gives no fixed order, and throws when the folder can't be
    // opened.
    for (const auto& entry : std::filesystem::directory_iterator(directoryPath)) {
        if (entry.is_regular_file() && Matches(entry.path().filename().string(), searchPattern))
            names.push_back(entry.path().stem());
    }
    return names;
}

}  // namespace kova
