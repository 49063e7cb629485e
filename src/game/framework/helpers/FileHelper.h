#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Value.h"

namespace kova {

class FileHelper {
public:
    static std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);  ///< Logs a failure.
    static bool HasImageExtension(std::string_view path);
    /// The files that match a pattern with * and ?, without their extensions.
    static std::vector<std::string> GetFileNamesInDirectory(const std::filesystem::path& directoryPath,
                                                            std::string_view searchPattern);
};

}  // namespace kova
