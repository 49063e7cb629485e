#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace kova {

class Object;
class TypeInfo;

/// Names one object for all time: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    Object* object() const;  ///< Null once it is gone.
    auto operator<=>(const ObjectId&) const = default;
};

namespace detail {
/// What a slot holds: its object while it has one, and the next free slot while it is free.
union ObjectSlot {
    Object* object;
    std::uint32_t nextFree;
};
extern ObjectSlot* objectSlots;
/// The generation of each slot, apart from its object: telling a live handle from a dead one reads four bytes, and
/// a crowd's handles, asked all through a frame, stay in the nearer caches where slots four times the size would not.
extern std::uint32_t* slotGenerations;

[[noreturn]] void ThrowNone(const std::type_info& handleType);
}  // namespace detail

inline bool ObjectId::isAlive() const { return detail::slotGenerations[slot] == generation; }
inline Object* ObjectId::object() const { return isAlive() ? detail::objectSlots[slot].object : nullptr; }

/// Anything a `Ref` can point at: scene objects, components, and plain classes that want the same safety.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return id_; }

private:
    ObjectId id_;
};

/// What all `Ref`s are underneath, so that reflection can handle them without knowing their type.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(void* pointer, ObjectId id) : pointer_(pointer), id_(id) {}

    explicit operator bool() const { return id_.isAlive(); }
    ObjectId id() const { return id_; }  ///< Stays the same after the target is gone.

    /// Handles compare by the identity of their target, alive or not, so they stay valid as keys.
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.id_ == b.id_; }
    friend auto operator<=>(const AnyRef& a, const AnyRef& b) { return a.id_ <=> b.id_; }
    friend bool operator==(const AnyRef& ref, const Object* object) { return ref.id_.object() == object; }
    friend bool operator==(const AnyRef& ref, const Object& object) { return ref.id_ == object.objectId(); }

protected:
    void* pointer_ = nullptr;
    ObjectId id_;
};

/// A handle to an object, or to an interface of one, that reads as none once the object is destroyed.
/// Going through a none handle throws; the engine logs that and goes on with the frame. `T` may be incomplete.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) {
        if (!target) return;
        pointer_ = const_cast<std::remove_const_t<T>*>(static_cast<T*>(target));
        if constexpr (std::is_base_of_v<Object, U>) {
            id_ = target->objectId();
        } else {
            id_ = dynamic_cast<const Object&>(*target).objectId();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : AnyRef(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.get())), other.id()) {}

    T* get() const { return id_.isAlive() ? static_cast<T*>(pointer_) : nullptr; }
    T* operator->() const {
        if (!id_.isAlive()) [[unlikely]]
            detail::ThrowNone(typeid(Ref));
        return static_cast<T*>(pointer_);
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a subclass or an interface; none when it is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(id_.object());
    }
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
    requires(!std::is_base_of_v<AnyRef, T> && !std::is_pointer_v<T>)
Ref(T&) -> Ref<T>;

}  // namespace kova

template <class T>
struct std::hash<kova::Ref<T>> {
    std::size_t operator()(const kova::Ref<T>& ref) const { return ref.id().slot; }
};
