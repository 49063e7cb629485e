#include "engine/io/Pack.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Value.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/Pages.h"

// The layout: a signature, the number of entries, each entry's path, type and size, and then all their data. The index
// stands in one piece so that opening a pack reads only its start.
//
// A file is read rather than mapped. The system maps a touched page of a mapping together with the rest of the large
// piece of its cache that the page lies in, up to 2 MB of it, so that a few entries read through a mapping kept most of
// the file resident in the process. Every reader copies what it reads out anyway.

namespace kova {
namespace {

constexpr std::string_view kSignature = "KOVAPAK1";
/// What is read of a file's start at first in search of its index, which goes on as far as the entries are many.
constexpr std::size_t kFirstHead = 64 * 1024;
constexpr std::size_t kHeadGrowth = 8;
constexpr std::size_t kSmallestIndexEntry = 3 * sizeof(std::uint32_t);

/// Where the index goes on past what has been read of the file.
struct HeadTooShort {};

class IndexReader {
public:
    IndexReader(std::string_view head, std::uint64_t size) : head_(head), size_(size) {}

    std::string_view Take(std::size_t count) {
        if (count > rest()) throw DataError("The content pack is cut off.");
        if (count > head_.size() - at_) throw HeadTooShort{};
        return head_.substr(std::exchange(at_, at_ + count), count);
    }

    std::uint32_t TakeSize() {
        std::uint32_t size = 0;
        std::memcpy(&size, Take(sizeof size).data(), sizeof size);
        return size;
    }

    std::uint64_t at() const { return at_; }
    std::uint64_t rest() const { return size_ - at_; }

private:
    std::string_view head_;
    std::uint64_t size_;
    std::uint64_t at_ = 0;
};

void ReadAt(int file, std::uint64_t offset, char* to, std::size_t count) {
    for (std::size_t done = 0; done < count;) {
        const ssize_t got = pread(file, to + done, count - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw DataError(fmt::format("The content pack cannot be read: {}", std::strerror(errno)));
        if (got == 0) throw DataError("The content pack has been cut off since it was opened.");
        done += std::size_t(got);
    }
}

std::string ReadAt(int file, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    ReadAt(file, offset, bytes.data(), count);
    return bytes;
}

void AppendSize(std::string& bytes, std::size_t size) {
    const auto narrow = std::uint32_t(size);
    bytes.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
}

}  // namespace

Pack::~Pack() = default;

void Pack::ReadIndex(std::string_view head, std::uint64_t size) {
    IndexReader index(head, size);
    if (index.Take(kSignature.size()) != kSignature) throw DataError("This is no content pack.");

    const std::uint32_t count = index.TakeSize();
    entries_.clear();
    entries_.reserve(std::min<std::uint64_t>(count, index.rest() / kSmallestIndexEntry));
    std::uint64_t offset = 0;
    while (entries_.size() < count) {
        Entry& entry = entries_.emplace_back();
        entry.path = index.Take(index.TakeSize());
        entry.type = index.Take(index.TakeSize());
        entry.size = index.TakeSize();
        entry.offset = std::exchange(offset, offset + entry.size);
    }
    dataStart_ = index.at();
    if (offset > index.rest()) throw DataError("The content pack is cut off.");
    if (!std::ranges::is_sorted(entries_, {}, &Entry::path)) throw DataError("The content pack's index is damaged.");
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& path) {
    auto file = std::make_unique<const FileDescriptor>(path, O_RDONLY);
    const off_t size = *file ? lseek(file->get(), 0, SEEK_END) : -1;
    if (size < 0) throw DataError("Cannot read the content pack " + path.string());

    const std::shared_ptr<Pack> pack(new Pack());
    for (std::size_t head = kFirstHead;; head *= kHeadGrowth) {
        const std::string bytes = ReadAt(file->get(), 0, std::min<std::uint64_t>(head, size));
        try {
            pack->ReadIndex(bytes, size);
        } catch (const HeadTooShort&) {
            continue;
        }
        // The pack keeps the index alone, and the entries' names point into it.
        pack->bytes_ = bytes.substr(0, pack->dataStart_);
        pack->ReadIndex(pack->bytes_, size);
        break;
    }
    pack->file_ = std::move(file);
    return pack;
}

std::shared_ptr<const Pack> Pack::FromBytes(std::string bytes) {
    const std::shared_ptr<Pack> pack(new Pack());
    pack->bytes_ = std::move(bytes);
    pack->ReadIndex(pack->bytes_, pack->bytes_.size());
    return pack;
}

void Pack::Check(std::string_view bytes) { Pack().ReadIndex(bytes, bytes.size()); }

std::string Pack::Encode(std::vector<Item> items) {
    std::ranges::stable_sort(items, {}, &Item::path);

    std::string bytes(kSignature);
    AppendSize(bytes, items.size());
    for (const Item& item : items) {
        for (const std::string_view text : {item.path, item.type}) {
            AppendSize(bytes, text.size());
            bytes += text;
        }
        AppendSize(bytes, item.data.size());
    }
    for (const Item& item : items) bytes += item.data;
    return bytes;
}

std::span<const Pack::Entry> Pack::At(std::string_view path) const {
    const auto [first, last] = std::ranges::equal_range(entries_, path, {}, &Entry::path);
    return {first, last};
}

Pack::Data Pack::Read(const Entry& entry) const {
    Data data;
    if (!file_) {
        // The data may outlive the last mount of its pack, as when a bundle is let go of.
        data.bytes_ = std::string_view(bytes_).substr(dataStart_ + entry.offset, entry.size);
        data.storage_ = shared_from_this();
    } else if (entry.size >= kLargeRead) {
        const std::shared_ptr<char> pages = PagesOfItsOwn(entry.size);
        ReadAt(file_->get(), dataStart_ + entry.offset, pages.get(), entry.size);
        data.bytes_ = {pages.get(), entry.size};
        data.storage_ = pages;
    } else {
        const auto bytes =
            std::make_shared<const std::string>(ReadAt(file_->get(), dataStart_ + entry.offset, entry.size));
        data.bytes_ = *bytes;
        data.storage_ = bytes;
    }
    return data;
}

}  // namespace kova
