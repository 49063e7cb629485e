#include "engine/io/Pack.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Value.h"
#include "engine/io/FileDescriptor.h"

// The layout: a signature, the number of entries, each entry's path, type and size, and then all their data. The index
// stands in one piece so that opening a pack touches only its first pages.

namespace kova {
namespace {

constexpr std::string_view kSignature = "KOVAPAK1";

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw DataError("The content pack is cut off.");
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

std::uint32_t TakeSize(std::string_view& bytes) {
    std::uint32_t size = 0;
    std::memcpy(&size, Take(bytes, sizeof size).data(), sizeof size);
    return size;
}

void AppendSize(std::string& bytes, std::size_t size) {
    const auto narrow = std::uint32_t(size);
    bytes.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
}

}  // namespace

Pack::Pack(std::shared_ptr<const void> storage, std::string_view bytes) : storage_(std::move(storage)) {
    if (Take(bytes, kSignature.size()) != kSignature) throw DataError("This is no content pack.");

    std::vector<std::uint32_t> sizes;
    for (std::uint32_t count = TakeSize(bytes); entries_.size() < count;) {
        Entry& entry = entries_.emplace_back();
        entry.path = Take(bytes, TakeSize(bytes));
        entry.type = Take(bytes, TakeSize(bytes));
        sizes.push_back(TakeSize(bytes));
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].data = Take(bytes, sizes[i]);
    if (!std::ranges::is_sorted(entries_, {}, &Entry::path)) throw DataError("The content pack's index is damaged.");
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    const off_t size = file ? lseek(file.get(), 0, SEEK_END) : 0;
    void* memory = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0) : MAP_FAILED;
    if (memory == MAP_FAILED) throw DataError("Cannot read the content pack " + path.string());

    const std::shared_ptr<void> mapping(memory, [size](void* start) { munmap(start, size); });
    return std::make_shared<Pack>(mapping, std::string_view(static_cast<const char*>(memory), size));
}

std::shared_ptr<const Pack> Pack::FromBytes(std::string bytes) {
    const auto storage = std::make_shared<std::string>(std::move(bytes));
    return std::make_shared<Pack>(storage, *storage);
}

std::string Pack::Encode(std::vector<Entry> entries) {
    std::ranges::stable_sort(entries, {}, &Entry::path);

    std::string bytes(kSignature);
    AppendSize(bytes, entries.size());
    for (const Entry& entry : entries) {
        for (const std::string_view text : {entry.path, entry.type}) {
            AppendSize(bytes, text.size());
            bytes += text;
        }
        AppendSize(bytes, entry.data.size());
    }
    for (const Entry& entry : entries) bytes += entry.data;
    return bytes;
}

std::span<const Pack::Entry> Pack::At(std::string_view path) const {
    const auto [first, last] = std::ranges::equal_range(entries_, path, {}, &Entry::path);
    return {first, last};
}

}  // namespace kova
