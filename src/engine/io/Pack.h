#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kova {

class FileDescriptor;

/// Compiled content: named entries, each an encoded `Value`. The game ships with one, and each bundle holds another.
class Pack : public std::enable_shared_from_this<Pack> {
public:
    static constexpr std::string_view kTemplate = "Template";
    static constexpr std::string_view kScene = "Scene";

    /// What `Encode` puts in a pack.
    struct Item {
        std::string_view path;
        std::string_view type;  ///< `kTemplate`, `kScene` or the name of a `Resource` class.
        std::string_view data;
    };

    /// An entry of the index; `Read` gives its data.
    struct Entry {
        std::string_view path;
        std::string_view type;
        std::uint32_t size = 0;
        std::uint64_t offset = 0;  ///< From the end of the index.
    };

    /// Both throw a `DataError` for a pack that is missing or damaged. A file's index is read at once and each entry's
    /// data only when it is asked for, so that the process holds no more of the file than it uses.
    static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);
    static std::shared_ptr<const Pack> FromBytes(std::string bytes);
    /// Throws a `DataError` where `FromBytes` would, without keeping anything.
    static void Check(std::string_view bytes);

    static std::string Encode(std::vector<Item> items);

    std::span<const Entry> entries() const { return entries_; }  ///< Sorted by path.
    std::span<const Entry> At(std::string_view path) const;      ///< Entries of different types may share a path.

    /// An entry's data as read. A large one from a file lies in pages of its own, which go back to the system as soon
    /// as it is dropped, where the heap would keep them for later.
    class Data {
    public:
        std::string_view bytes() const { return bytes_; }
        operator std::string_view() const { return bytes_; }

    private:
        friend class Pack;

        std::shared_ptr<const void> storage_;  ///< For a pack in memory, the pack itself.
        std::string_view bytes_;
    };

    /// Throws a `DataError` when the file can no longer give it.
    Data Read(const Entry& entry) const;

    ~Pack();

private:
    Pack() = default;
    void ReadIndex(std::string_view head, std::uint64_t size);

    std::unique_ptr<const FileDescriptor> file_;  ///< None for a pack held in memory, which is all in `bytes_`.
    std::string bytes_;                           ///< The index of a file, or the whole pack in memory.
    std::uint64_t dataStart_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace kova
