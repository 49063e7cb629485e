#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kova {

/// Compiled content: named entries, each an encoded `Value`. The game ships with one, and each bundle holds another.
class Pack {
public:
    static constexpr std::string_view kTemplate = "Template";
    static constexpr std::string_view kScene = "Scene";

    struct Entry {
        std::string_view path;
        std::string_view type;  ///< `kTemplate`, `kScene` or the name of a `Resource` class.
        std::string_view data;
    };

    /// Both throw a `DataError` for a pack that is missing or damaged. A file is mapped, not read.
    static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);
    static std::shared_ptr<const Pack> FromBytes(std::string bytes);

    static std::string Encode(std::vector<Entry> entries);

    std::span<const Entry> entries() const { return entries_; }  ///< Sorted by path.
    std::span<const Entry> At(std::string_view path) const;      ///< Entries of different types may share a path.

    Pack(std::shared_ptr<const void> storage, std::string_view bytes);

private:
    std::shared_ptr<const void> storage_;
    std::vector<Entry> entries_;
};

}  // namespace kova
