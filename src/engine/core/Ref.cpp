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
constinit detail::ObjectSlot firstSlot{nullptr, 1, 0};
constinit std::uint32_t slotCount = 1;
constinit std::uint32_t capacity = 1;
constinit std::uint32_t firstFree = 0;

std::uint32_t TakeSlot() {
    using detail::objectSlots;
    if (firstFree != 0) return std::exchange(firstFree, objectSlots[firstFree].nextFree);

    if (slotCount == capacity) {
        capacity = std::max(capacity * 2, 4096u);
        auto* grown = new detail::ObjectSlot[capacity];
        std::copy_n(objectSlots, slotCount, grown);
        if (objectSlots != &firstSlot) delete[] objectSlots;
        objectSlots = grown;
    }
    objectSlots[slotCount].generation = 1;
    return slotCount++;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &firstSlot;

std::string detail::HandleTargetName(const std::type_info& handleType) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = ReplaceAll(full ? full.get() : "<object>", "kova::", "");
    const std::size_t start = name.find('<') + 1;
    return name.substr(start, name.rfind('>') - start);
}

void detail::ThrowNone(const std::type_info& handleType) {
    throw std::logic_error("Went through a handle to " + HandleTargetName(handleType) + " that is none.");
}

Object::Object() {
    id_.slot = TakeSlot();
    detail::ObjectSlot& slot = detail::objectSlots[id_.slot];
    slot.object = this;
    id_.generation = slot.generation;
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::objectSlots[id_.slot];
    slot.object = nullptr;
    ++slot.generation;
    slot.nextFree = std::exchange(firstFree, id_.slot);
}

}  // namespace kova
