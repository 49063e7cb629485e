#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace kova {

/// From this size on, what is read in one piece, used and dropped goes into pages of its own rather than onto the
/// heap. The heap keeps a freed block for later; once it has held blocks of megabytes it takes the next ones onto
/// itself too, where one that comes back while smaller things stand in its old place grows the heap for good.
inline constexpr std::size_t kLargeRead = 128 * 1024;

/// Memory that is the system's again once the last owner lets go of it.
inline std::shared_ptr<char> PagesOfItsOwn(std::size_t size) {
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return {static_cast<char*>(pages), [size](char* start) { munmap(start, size); }};
}

}  // namespace kova
