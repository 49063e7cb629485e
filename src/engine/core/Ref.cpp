/*
 * Keeps the slot and generation tables that tell a live handle from a dead one. Constructing an
 * Object takes a slot and copies its generation into the id; destroying it raises the generation
 * and puts the slot on a free list threaded through the slots themselves.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/HandleNames.h"
#include "engine/core/Text.h"

namespace kova {
namespace {

// Slot 0 is never handed out, and its generation is not the 0 of an empty id: so one comparison tells life from none.
constinit detail::ObjectSlot firstSlot{nullptr};
constinit std::uint32_t firstGeneration = 1;
constinit std::uint32_t slotCount = 1;
constinit std::uint32_t capacity = 1;
// 0 means that the list is empty, as slot 0 is never in it.
constinit std::uint32_t firstFree = 0;

/// Moves a table into one of `capacity` entries.
template <class Entry>
void Grow(Entry*& table, const Entry* first) {
    // The caller raises `capacity` first. The initial one-entry table is static, so it must not be
    // deleted.
    auto* grown = new Entry[capacity];
    std::copy_n(table, slotCount, grown);
    if (table != first) delete[] table;
    table = grown;
}

std::uint32_t TakeSlot() {
    using detail::objectSlots;
    if (firstFree != 0) return std::exchange(firstFree, objectSlots[firstFree].nextFree);

    if (slotCount == capacity) {
        capacity = std::max(capacity * 2, 4096u);
        Grow(objectSlots, &firstSlot);
        Grow(detail::slotGenerations, &firstGeneration);
    }
    // Entries past the copied ones are uninitialised until set here.
    detail::slotGenerations[slotCount] = 1;
    return slotCount++;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &firstSlot;
constinit std::uint32_t* detail::slotGenerations = &firstGeneration;

std::string detail::HandleTargetName(const std::type_info& handleType) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // "kova::Ref<kova::Door>" becomes "Ref<Door>", then "Door".
    const std::string name = ReplaceAll(full ? full.get() : "<object>", "kova::", "");
    const std::size_t start = name.find('<') + 1;
    return name.substr(start, name.rfind('>') - start);
}

void detail::ThrowNone(const std::type_info& handleType) {
    throw std::logic_error("Went through a handle to " + HandleTargetName(handleType) + " that is none.");
}

Object::Object() {
    id_.slot = TakeSlot();
    detail::objectSlots[id_.slot].object = this;
    id_.generation = detail::slotGenerations[id_.slot];
}

Object::~Object() {
    // Ends every handle to this object before its pointer is overwritten by the free-list link,
    // which shares the union.
    ++detail::slotGenerations[id_.slot];
    detail::objectSlots[id_.slot].nextFree = std::exchange(firstFree, id_.slot);
}

}  // namespace kova
