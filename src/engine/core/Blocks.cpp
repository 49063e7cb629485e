#include "engine/core/Blocks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kova {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  ///< Anything larger goes to the heap.
constexpr std::size_t kLine = 64;
constexpr std::size_t kRun = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// The blocks of one size: those given back, and what is left of the newest run.
struct Size {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

constinit std::array<Size, kLargest / kGrain> sizes{};

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

// The sanitizers must see every object come and go on its own, to catch a use after its end.
#if __has_feature(address_sanitizer)
void* Blocks::Take(std::size_t size) {
    ++taken_;
    return ::operator new(size, std::align_val_t(kLine));
}

void Blocks::Give(void* block, std::size_t) noexcept { ::operator delete(block, std::align_val_t(kLine)); }
#else
void* Blocks::Take(std::size_t size) {
    ++taken_;
    if (size > kLargest) return ::operator new(size, std::align_val_t(kLine));
    const std::size_t rounded = Rounded(size);
    Size& kind = sizes[rounded / kGrain - 1];
    if (FreeBlock* block = kind.free) {
        kind.free = block->next;
        return block;
    }
    if (kind.next == kind.end) {
        // The runs are never handed back: a level that ends leaves its blocks for the next one.
        const std::size_t count = std::max<std::size_t>(1, kRun / rounded);
        kind.next = static_cast<char*>(::operator new(count * rounded, std::align_val_t(kLine)));
        kind.end = kind.next + count * rounded;
    }
    return std::exchange(kind.next, kind.next + rounded);
}

void Blocks::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) return ::operator delete(block, std::align_val_t(kLine));
    Size& kind = sizes[Rounded(size) / kGrain - 1];
    kind.free = new (block) FreeBlock{kind.free};
}
#endif

}  // namespace kova
