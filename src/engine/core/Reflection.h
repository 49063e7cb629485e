// One description per class drives content checking, loading, cloning, XML, JSON and the binary save:
//
//     static void Describe(TypeBuilder<HealingPad>& type);            // in the class
//
//     KOVA_TYPE(HealingPad, Component) {                              // in its .cpp; leave the base out if it has none
//         KOVA_FIELDS(amount, glow, radius_);                         // content writes "radius"
//         KOVA_PROPERTY(charge_, SetCharge);                          // reactions, clips and XML use the setter
//         KOVA_METHODS(Recharge, SetAmount);                          // what reactions and clip events may call
//     }
//
//     KOVA_ENUM(PadState, Charged, Empty);                            // in one .cpp
//
// Fields may be bool, int, int64_t, float, double, std::string, Bytes, DateTime, enumerations, the types of Math.h,
// LayerMask, described records, Ref, Asset, ReactionList, and std::vector (not of bool), std::map, std::optional and
// std::shared_ptr of these. Methods take one such argument, an object by reference, or none; a routine is started.
#pragma once

#include <bit>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/core/TypeInfo.h"

namespace kova {

class AnyReactionList;
class Routine;

template <class T>
const TypeInfo& TypeOf();

namespace detail {

TypeInfo& NewType(const std::type_info& id, TypeKind kind, std::size_t size, bool isPlain);
void NameType(TypeInfo& type, std::string_view fullName);
void AddEnumerators(TypeInfo& type, std::string_view names, std::initializer_list<int> values);

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
consteval TypeKind KindOf() {
    using enum TypeKind;
    if (std::is_same_v<T, bool>) return Bool;
    if (std::is_same_v<T, int>) return Int;
    if (std::is_same_v<T, std::int64_t>) return Int64;
    if (std::is_same_v<T, float>) return Float;
    if (std::is_same_v<T, double>) return Double;
    if (std::is_same_v<T, std::string>) return String;
    if (std::is_same_v<T, kova::Bytes>) return Bytes;
    if (std::is_same_v<T, kova::DateTime>) return DateTime;
    if (std::is_enum_v<T>) return Enum;
    if (kIs<T, std::vector>) return List;
    if (kIs<T, std::map>) return Map;
    if (kIs<T, std::optional>) return Optional;
    if (kIs<T, std::shared_ptr>) return Shared;
    if (kIs<T, kova::Asset>) return Asset;
    if (kIs<T, kova::Ref>) return Ref;
    if (std::is_convertible_v<T*, const AnyReactionList*>) return Reactions;
    return Record;
}

template <class T>
void AddOperations(TypeInfo&, T*) {
    static_assert(std::is_class_v<T> || KindOf<T>() != TypeKind::Record, "This kind of value cannot be reflected.");
    static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int), "Reflected enumerations are ints.");
}

inline void AddOperations(TypeInfo&, Bytes*) {}

template <class E>
void AddOperations(TypeInfo& type, std::vector<E>*) {
    using List = std::vector<E>;
    type.element = &TypeOf<E>();
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); };
    type.at = [](const void* list, std::size_t i) -> void* {
        return const_cast<E*>(static_cast<const List*>(list)->data() + i);
    };
}

template <class E>
void AddOperations(TypeInfo& type, std::optional<E>*) {
    using Optional = std::optional<E>;
    type.element = &TypeOf<E>();
    type.count = [](const void* optional) -> std::size_t {
        return static_cast<const Optional*>(optional)->has_value();
    };
    type.resize = [](void* address, std::size_t count) {
        Optional& optional = *static_cast<Optional*>(address);
        if (count == 0) return optional.reset();
        if (!optional) optional = E();
    };
    type.at = [](const void* optional, std::size_t) -> void* {
        return const_cast<E*>(&**static_cast<const Optional*>(optional));
    };
}

template <class K, class E, class Less>
void AddOperations(TypeInfo& type, std::map<K, E, Less>*) {
    using Map = std::map<K, E, Less>;
    type.key = &TypeOf<K>();
    type.element = &TypeOf<E>();
    type.count = [](const void* map) { return static_cast<const Map*>(map)->size(); };
    type.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
    type.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<Map*>(map))[*static_cast<const K*>(key)];
    };
    type.forEach = [](const void* map, const TypeInfo::Visitor& visit) {
        for (const auto& [key, value] : *static_cast<const Map*>(map)) {
            visit({&TypeOf<K>(), const_cast<K*>(&key)}, {&TypeOf<E>(), const_cast<E*>(&value)});
        }
    };
}

template <class E>
void AddOperations(TypeInfo& type, std::shared_ptr<E>*) {
    type.element = &TypeOf<E>();
    type.pointee = [](const void* shared) -> Typed {
        E* record = static_cast<const std::shared_ptr<E>*>(shared)->get();
        if constexpr (std::is_polymorphic_v<E>) {
            if (record) return WholeObject(*record);
        }
        return {&TypeOf<E>(), record};
    };
    type.share = [](void* shared, const std::shared_ptr<void>& owner, void* record) {
        *static_cast<std::shared_ptr<E>*>(shared) = std::shared_ptr<E>(owner, static_cast<E*>(record));
    };
}

template <class E>
void AddOperations(TypeInfo& type, Asset<E>*) {
    type.element = &TypeOf<E>();
}

template <class E>
void AddOperations(TypeInfo& type, Ref<E>*) {
    type.cast = [](Object* object) -> void* { return dynamic_cast<E*>(object); };
}

template <class T>
TypeInfo& MutableTypeOf() {
    // Published before its parts are looked up, because a record may hold a list of its own kind.
    static TypeInfo* known = nullptr;
    if (known) return *known;

    constexpr TypeKind kind = KindOf<T>();
    known = &NewType(typeid(T), kind, sizeof(T), std::is_trivially_copyable_v<T>);
    if constexpr (requires { new T(); }) {
        known->create = []() -> void* { return new T(); };
        known->destroy = [](void* value) { delete static_cast<T*>(value); };
    }
    if constexpr (std::is_convertible_v<T*, Object*>) {
        known->asObject = [](void* record) -> Object* { return static_cast<T*>(record); };
    }
    AddOperations(*known, static_cast<T*>(nullptr));
    return *known;
}

/// How a method's parameter is stored: objects by handle, text views as text.
template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
using Stored = std::conditional_t<std::is_base_of_v<Object, Bare>, Ref<Bare>,
                                  std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>>;

template <class Result, class Class, class Parameter>
Parameter ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
Parameter ParameterOf(Result (Class::*)(Parameter) const);

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    return detail::MutableTypeOf<T>();
}

template <class T>
Typed TypedOf(const T& value) {
    return {&TypeOf<T>(), const_cast<T*>(&value)};
}

/// What a class's `Describe` talks to, mostly through the macros below.
template <class T>
class TypeBuilder {
public:
    using Self = T;

    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    template <class Member, class Class>
    void Field(std::string_view name, Member Class::* member) {
        if (name.ends_with('_')) name.remove_suffix(1);
        const Member T::* own = member;
        type_.ownFields.push_back({name, &TypeOf<Member>(), std::bit_cast<std::ptrdiff_t>(own)});
    }

    template <auto Setter, class Member, class Class>
    void Property(std::string_view name, Member Class::* member) {
        Field(name, member);
        type_.ownFields.back().setter = [](void* self, const void* value) {
            (static_cast<T*>(self)->*Setter)(*static_cast<const Member*>(value));
        };
    }

    /// Lets content call `function(self)` by name. It must capture nothing.
    template <class Function>
    void Method(std::string_view name, Function) {
        type_.ownMethods.push_back(
            {name, nullptr, [](void* self, const void*) { Run(*static_cast<T*>(self), Function()); }});
    }

    /// Lets content call `function(self, argument)` by name: the way to pick one of several overloads.
    template <class Parameter, class Function>
    void Method(std::string_view name, Function) {
        using Stored = detail::Stored<Parameter>;
        const auto call = [](void* self, const void* argument) {
            const Stored& stored = *static_cast<const Stored*>(argument);
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Parameter>>) {
                Run(*static_cast<T*>(self), Function(), *stored);
            } else {
                Run(*static_cast<T*>(self), Function(), stored);
            }
        };
        type_.ownMethods.push_back({name, &TypeOf<Stored>(), call});
    }

    /// Adds each form in which a method can be called: without an argument, with one, or both.
    template <class CallBare, class GetPointer>
    void MethodForms(std::string_view name, CallBare callBare, GetPointer) {
        constexpr bool isBare = std::is_invocable_v<CallBare, T&>;
        constexpr bool takesOne = requires(T* self) { detail::ParameterOf(GetPointer()(self)); };
        static_assert(isBare || takesOne, "Content can call methods with at most one argument; use type.Method().");

        if constexpr (isBare) Method(name, callBare);
        if constexpr (takesOne) {
            using Parameter = decltype(detail::ParameterOf(GetPointer()(static_cast<T*>(nullptr))));
            Method<Parameter>(name, [](T& self, auto& argument) { return (self.*GetPointer()(&self))(argument); });
        }
    }

    /// Says that a text field, declared above, names a picture, sound, template, scene, dialog or tutorial, under
    /// `folder` if one is given, so that the content compiler can refuse a name that nothing answers to.
    void Names(std::string_view field, NamedThing named, std::string_view folder = {}) {
        for (FieldInfo& own : type_.ownFields) {
            if (own.name != field) continue;
            own.names = named;
            own.namesUnder = folder;
            return;
        }
        throw std::logic_error("There is no field " + std::string(field) + " to name anything.");
    }

    /// Lets content write the record as something other than a map; `expand` turns that into the map.
    void Shorthand(Value (*expand)(const Value&)) { type_.shorthand = expand; }

private:
    template <class Function, class... Args>
    static void Run(T& self, Function function, Args&... args) {
        if constexpr (std::is_same_v<decltype(function(self, args...)), Routine>) {
            self.Start(function(self, args...));
        } else {
            function(self, args...);
        }
    }

    TypeInfo& type_;
};

/// Gives a class its name and base. `KOVA_TYPE` calls this; call it yourself for a class that you cannot change.
template <class T, class Base = void>
bool RegisterType(std::string_view name, void (*describe)(TypeInfo&)) {
    TypeInfo& type = detail::MutableTypeOf<T>();
    detail::NameType(type, name);
    type.describe = describe;
    if constexpr (!std::is_void_v<Base>) {
        constexpr std::uintptr_t kAnywhere = 0x1000;
        type.base = &TypeOf<Base>();
        type.baseOffset =
            reinterpret_cast<std::uintptr_t>(static_cast<Base*>(reinterpret_cast<T*>(kAnywhere))) - kAnywhere;
    }
    return true;
}

/// The name of an enumerator; empty when the value has none.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    return std::string(TypeOf<Enum>().NameOf(int(value)));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const Enumerator* found = TypeOf<Enum>().FindEnumerator(name);
    return found ? std::optional(Enum(found->value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const Enumerator& enumerator : TypeOf<Enum>().enumerators) values.push_back(Enum(enumerator.value));
    return values;
}

/// Makes a `T` from `value`, starting from its defaults.
template <class T>
T FromValue(const Value& value, const ReadOptions& options = {}) {
    T result{};
    ReadValue(value, TypedOf(result), options);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    return WriteValue(TypedOf(source));
}

}  // namespace kova

/// Describes a class, and opens the body of its `Describe`. The base is the nearest described one: a class template in
/// between (a singleton, say) is skipped.
#define KOVA_TYPE(Class, ...)                                                                       \
    [[maybe_unused]] static const bool KOVA_JOIN_(kovaType, __COUNTER__) =                          \
        ::kova::RegisterType<Class __VA_OPT__(, ) __VA_ARGS__>(#Class, [](::kova::TypeInfo& info) { \
            ::kova::TypeBuilder<Class> type(info);                                                  \
            Class::Describe(type);                                                                  \
        });                                                                                         \
    void Class::Describe([[maybe_unused]] ::kova::TypeBuilder<Class>& type)

/// Describes a class that adds no fields or methods, and so needs no `Describe`.
#define KOVA_PLAIN_TYPE(Class, ...)                                        \
    [[maybe_unused]] static const bool KOVA_JOIN_(kovaType, __COUNTER__) = \
        ::kova::RegisterType<Class __VA_OPT__(, ) __VA_ARGS__>(#Class, nullptr)

#define KOVA_FIELDS(...) KOVA_EACH_(KOVA_FIELD_, __VA_ARGS__) static_assert(true)
#define KOVA_METHODS(...) KOVA_EACH_(KOVA_METHOD_, __VA_ARGS__) static_assert(true)
#define KOVA_PROPERTY(member, Setter) type.template Property<&KOVA_SELF_::Setter>(#member, &KOVA_SELF_::member)

#define KOVA_ENUM(Enum, ...)                                                                        \
    [[maybe_unused]] static const bool KOVA_JOIN_(kovaEnum, __COUNTER__) = [] {                     \
        using Self = Enum;                                                                          \
        ::kova::TypeInfo& type = ::kova::detail::MutableTypeOf<Self>();                             \
        ::kova::detail::NameType(type, #Enum);                                                      \
        ::kova::detail::AddEnumerators(type, #__VA_ARGS__, {KOVA_EACH_(KOVA_VALUE_, __VA_ARGS__)}); \
        return true;                                                                                \
    }()

#define KOVA_SELF_ std::remove_reference_t<decltype(type)>::Self
#define KOVA_FIELD_(member) type.Field(#member, &KOVA_SELF_::member);
#define KOVA_VALUE_(enumerator) int(Self::enumerator),
#define KOVA_METHOD_(Name)                                                      \
    type.MethodForms(                                                           \
        #Name, [](auto& self) -> decltype(self.Name()) { return self.Name(); }, \
        []<class Class>(Class*) -> decltype(&Class::Name) { return &Class::Name; });

// Applies a macro to each of up to 120 arguments.
#define KOVA_EACH_(macro, ...) __VA_OPT__(KOVA_SCAN_(KOVA_STEP_(macro, __VA_ARGS__)))
#define KOVA_STEP_(macro, first, ...) macro(first) __VA_OPT__(KOVA_AGAIN_ KOVA_PARENS_(macro, __VA_ARGS__))
#define KOVA_AGAIN_() KOVA_STEP_
#define KOVA_PARENS_ ()
#define KOVA_SCAN_(...) KOVA_SCAN2_(KOVA_SCAN2_(KOVA_SCAN2_(KOVA_SCAN2_(__VA_ARGS__))))
#define KOVA_SCAN2_(...) KOVA_SCAN3_(KOVA_SCAN3_(KOVA_SCAN3_(KOVA_SCAN3_(KOVA_SCAN3_(__VA_ARGS__)))))
#define KOVA_SCAN3_(...) KOVA_SCAN4_(KOVA_SCAN4_(KOVA_SCAN4_(KOVA_SCAN4_(KOVA_SCAN4_(__VA_ARGS__)))))
#define KOVA_SCAN4_(...) __VA_ARGS__
#define KOVA_JOIN_(a, b) KOVA_JOIN2_(a, b)
#define KOVA_JOIN2_(a, b) a##b
