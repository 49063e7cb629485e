#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Value.h"

namespace kova {

/// The files that the compiler reads, each read and parsed once. They are named by their path from the root.
class SourceTree {
public:
    using DefinitionMap = std::map<std::string, const Value*, std::less<>>;

    static constexpr std::string_view kContent = "content/";
    static constexpr std::string_view kTestContent = "tests/content/";  ///< Compiled into a pack that doesn't ship.

    explicit SourceTree(std::filesystem::path root);

    const std::vector<std::string>& sources() const { return sources_; }  ///< Sorted.
    std::vector<std::string> FilesUnder(std::string_view folder) const;
    std::string RelativePathOf(const std::filesystem::path& file) const;
    static std::string ResourcePathOf(std::string_view file);

    const std::string* Text(const std::string& file);  ///< Null when it cannot be read.
    const Value& Yaml(const std::string& file);
    /// The top-level keys of all sources with this suffix. Of two alike, the first holds.
    const DefinitionMap& Definitions(std::string_view suffix);

private:
    std::filesystem::path root_;
    std::vector<std::string> sources_;
    std::map<std::string, std::optional<std::string>> texts_;
    std::map<std::string, Value> documents_;
    std::map<std::string, DefinitionMap, std::less<>> definitions_;
};

}  // namespace kova
