/*
 * Packs and unpacks byte strings with zlib under one size limit for both directions; the size
 * stored ahead of the stream lets the output be allocated whole before unpacking and checked
 * afterwards.
 */
#include "engine/io/Compression.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Value.h"
#include "engine/io/Pages.h"

// The layout: the original size in four bytes, then a zlib stream.

namespace kova {
namespace {

constexpr std::uint32_t kLargestSize = 64 << 20;

Bytef* Raw(char* bytes) { return reinterpret_cast<Bytef*>(bytes); }
const Bytef* Raw(const char* bytes) { return reinterpret_cast<const Bytef*>(bytes); }

}  // namespace

std::string Compress(std::string_view bytes) {
    if (bytes.size() > kLargestSize) throw DataError("This is too large to be packed.");
    const auto size = std::uint32_t(bytes.size());
    uLongf length = compressBound(size);
    std::string compressed(sizeof size + length, '\0');
    std::memcpy(compressed.data(), &size, sizeof size);
    if (compress2(Raw(compressed.data() + sizeof size), &length, Raw(bytes.data()), size, Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    // The buffer was made for the worst case; zlib has since set the length to what it used.
    compressed.resize(sizeof size + length);
    return compressed;
}

Unpacked Decompress(std::string_view compressed) {
    std::uint32_t size = 0;
    if (compressed.size() < sizeof size) throw DataError("The packed data is cut off.");
    std::memcpy(&size, compressed.data(), sizeof size);
    compressed.remove_prefix(sizeof size);
    // Checked ahead of the allocation, so that a damaged size field cannot ask for gigabytes.
    if (size > kLargestSize) throw DataError("The packed data is damaged.");

    Unpacked bytes;
    bytes.size_ = size;
    bytes.storage_ =
        size >= kLargeRead ? PagesOfItsOwn(size) : std::shared_ptr<char>(new char[size], std::default_delete<char[]>());
    uLongf length = size;
    // A stream with more than the stated size fails for want of room, and a shorter one shows in
    // the length: 90 bytes under a stated 100 are refused.
    if (uncompress(Raw(bytes.storage_.get()), &length, Raw(compressed.data()), compressed.size()) != Z_OK ||
        length != size) {
        throw DataError("The packed data is damaged.");
    }
    return bytes;
}

}  // namespace kova
