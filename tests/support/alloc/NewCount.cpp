/*
 * Replaces the global `new` by one that counts each call in a thread's own counter and draws on
 * malloc, so both deletes hand memory to std::free.
 */
#include "support/alloc/NewCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t calls = 0;
}

#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++calls;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace kova {

std::size_t NewCount() { return calls; }

}  // namespace kova
