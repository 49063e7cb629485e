// What reflection knows at run time. Game code describes its classes through Reflection.h and rarely looks here.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace kova {

enum class TypeKind : std::uint8_t {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Bytes,
    DateTime,
    Enum,       ///< Stored as an int.
    List,       ///< std::vector of `element`.
    Map,        ///< std::map from `key` to `element`.
    Optional,   ///< std::optional of `element`.
    Shared,     ///< std::shared_ptr to an `element` or a subclass of it.
    Record,     ///< A class with fields: plain records, components and resources alike.
    Asset,      ///< An `AnyAsset` to an `element`.
    Ref,        ///< An `AnyRef`.
    Reactions,  ///< An `AnyReactionList`.
};

/// The address of a value together with its type.
struct Typed {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    template <class T>
    T& as() const {
        return *static_cast<T*>(address);
    }
};

/// What a text field names by its bare name. The content compiler checks that it exists.
enum class NamedThing : std::uint8_t { Nothing, Picture, Sound, Template, Scene, Dialog, Tutorial };

struct FieldInfo {
    std::string_view name;
    const TypeInfo* type = nullptr;
    std::ptrdiff_t offset = 0;
    void (*setter)(void* self, const void* value) = nullptr;
    std::ptrdiff_t selfOffset = 0;           ///< Of the class that declared the setter.
    NamedThing names = NamedThing::Nothing;  ///< For a text, or a list of them; an empty text names nothing.
    std::string_view namesUnder;             ///< The folder that the name is looked up in, if any.

    Typed In(const void* record) const { return {type, static_cast<char*>(const_cast<void*>(record)) + offset}; }
    /// Writes a value of the field's type as code would: through its setter, where it has one.
    void Assign(void* record, const void* value) const;
};

struct MethodInfo {
    std::string_view name;
    const TypeInfo* argument = nullptr;  ///< Null when it takes none.
    void (*function)(void* self, const void* argument) = nullptr;
    std::ptrdiff_t selfOffset = 0;

    void Call(void* record, const void* value = nullptr) const {
        function(static_cast<char*>(record) + selfOffset, value);
    }
};

struct Enumerator {
    std::string_view name;
    int value = 0;
};

/// One type, as far as loading, cloning and the serialisers need to know it. There is one for each type, so compare
/// their addresses. Records are always addressed as the whole object, never through a base.
class TypeInfo {
public:
    using Visitor = std::function<void(Typed key, Typed value)>;

    /// A described class by its name; one in a nested namespace or class answers to "Outer::Name" as well.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static const std::vector<const TypeInfo*>& described();  ///< Classes and enumerations, sorted by name.

    TypeKind kind = TypeKind::Record;
    std::string name;      ///< Without namespaces.
    std::string fullName;  ///< As its description wrote it.
    std::size_t size = 0;
    bool isPlain = false;               ///< Copying its bytes copies it, and it holds no handles.
    void* (*create)() = nullptr;        ///< With `new`; null for a class that cannot be default-constructed.
    void (*destroy)(void*) = nullptr;   ///< With `delete`.
    const TypeInfo* element = nullptr;  ///< See `TypeKind`.
    const TypeInfo* key = nullptr;

    // Records
    Object* (*asObject)(void* record) = nullptr;  ///< Null for a class that is no `Object`.
    const TypeInfo* base = nullptr;
    std::ptrdiff_t baseOffset = 0;
    const std::vector<FieldInfo>& fields() const;  ///< The base's first.
    const std::vector<MethodInfo>& methods() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName, bool withArgument) const;
    bool IsA(const TypeInfo& other) const;
    void* UpCast(void* record, const TypeInfo& to) const;  ///< Null when `to` is no base of this.
    Value Expand(const Value& shorthand) const;            ///< The map of fields that a shorter spelling stands for.

    // Enumerations
    std::vector<Enumerator> enumerators;
    std::string_view NameOf(int value) const;  ///< Empty when it has none.
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;

    // Lists, and optionals as lists of at most one
    std::size_t (*count)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(const void* list, std::size_t index) = nullptr;

    // Maps, which also have `count`
    void (*clear)(void* map) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;  ///< Gives the value stored under the key.
    void (*forEach)(const void* map, const Visitor& visit) = nullptr;

    // Shared records
    Typed (*pointee)(const void* shared) = nullptr;  ///< The whole object, with its own type.
    void (*share)(void* shared, const std::shared_ptr<void>& owner, void* asElement) = nullptr;
    std::shared_ptr<void> CreateShared() const;
    /// Points a `Shared` of this type at `record`, whose type is `recordType`; false when that is no `element`.
    bool Share(void* shared, const std::shared_ptr<void>& record, const TypeInfo& recordType) const;

    // Refs
    void* (*cast)(Object*) = nullptr;  ///< Null when the object is not what the handle wants.
    AnyRef RefTo(Object* object) const;

    // Filled in by `TypeBuilder`, on first use.
    void (*describe)(TypeInfo&) = nullptr;
    Value (*shorthand)(const Value&) = nullptr;
    std::vector<FieldInfo> ownFields;
    std::vector<MethodInfo> ownMethods;

    // What the scene has learnt about a component class.
    mutable std::uint8_t idlePhases = 0;
    mutable std::vector<std::int32_t> castOffsets;

private:
    void Complete() const;

    mutable bool isComplete_ = false;
    mutable std::vector<FieldInfo> fields_;
    mutable std::vector<MethodInfo> methods_;
};

/// Owns one value of a type that is known only at run time.
class Box {
public:
    Box() = default;
    explicit Box(const TypeInfo& type) : type_(&type), value_(type.CreateShared()) {}

    explicit operator bool() const { return value_ != nullptr; }
    Typed get() const { return {type_, value_.get()}; }

private:
    const TypeInfo* type_ = nullptr;
    std::shared_ptr<void> value_;
};

/// The whole object behind a reference to one of its bases, with its own type (null when that was never described).
template <class T>
Typed WholeObject(const T& object) {
    return {TypeInfo::Find(typeid(object)), const_cast<void*>(dynamic_cast<const void*>(&object))};
}

/// Copies reflected fields deeply; assets stay shared. `remap`, where given, picks the target of each copied `Ref`.
void CopyValue(const TypeInfo& type, void* to, const void* from, Object* (*remap)(Object*) = nullptr);

/// How `ReadValue` treats what it meets.
struct ReadOptions {
    bool skipsUnknownFields = false;
    /// Gives the object that a reference within a scene or template stands for.
    std::function<Object*(const Value&)> findObject;
};

/// Fills `target` from `value`; fields that it doesn't mention keep what they hold. A record may be written as a map,
/// as a list of its fields in order, or in its shorthand. Throws a `DataError` that says what was meant.
void ReadValue(const Value& value, Typed target, const ReadOptions& options = {});

/// The reverse of `ReadValue`. Handles to objects are left out, and assets are written in place.
Value WriteValue(Typed source);

}  // namespace kova
