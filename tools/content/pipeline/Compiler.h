#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kova {

struct CompileOptions {
    std::filesystem::path root;    ///< The project, with content/ in it.
    std::filesystem::path output;  ///< Gets kova.pack, tests.pack, bundle/, server/ and the loose files.
    std::filesystem::path cache;   ///< May be shared by several builds.
};

struct CompileResult {
    std::vector<std::string> errors;
    bool wasUpToDate = false;
    int entryCount = 0;
    int importedCount = 0;  ///< Sources that were imported rather than taken from the cache.
};

/// Compiles all content. What has mistakes is left out, and the rest is still written. Boots an engine of its own.
CompileResult CompileContent(const CompileOptions& options);

}  // namespace kova
