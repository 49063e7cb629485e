/*
 * Serialises a reflected record into the binary object stream that .NET's BinaryFormatter reads.
 * Run writes a header and a library record, then drains a queue of objects. PutObject picks the
 * layout of each, while PutValue writes simple values in place and queues the rest behind
 * references, so the queue grows as it is drained. Objects, texts and inline values draw their ids
 * from one counter. A class layout is described in full once; later objects name the one that
 * described it. The queue holds addresses, so the source must stay unchanged until Run returns.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

#include "engine/io/Nrbf.h"
#include "engine/io/StoredForm.h"
#include "engine/io/nrbf/Format.h"

namespace kova {
namespace nrbf {
namespace {

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr std::string_view kLibrary = "Kova, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A type as the stream declares it.
struct Declared {
    /// The form in which a generic class's name lists it.
    std::string AsArgument() const { return fmt::format("[{}, {}]", name, isOurs ? kLibrary : kSystemLibrary); }

    Declared AsArray() const {
        // Primitive arrays need only their primitive tag and text arrays nothing more; any other
        // array names its class. An array of byte arrays matches neither test, as its item type is
        // PrimitiveArray, and becomes the system class System.Byte[][].
        if (type == BinaryType::Primitive) return {name + "[]", BinaryType::PrimitiveArray, primitive};
        if (type == BinaryType::String) return {name + "[]", BinaryType::StringArray};
        return {name + "[]", isOurs ? BinaryType::Class : BinaryType::SystemClass, Primitive::None, isOurs};
    }

    std::string name;
    BinaryType type = BinaryType::SystemClass;
    Primitive primitive = Primitive::None;
    bool isOurs = false;
};

Declared Bare(std::string name, Primitive primitive) { return {std::move(name), BinaryType::Primitive, primitive}; }

Declared Generic(std::string_view name, const Declared& argument) {
    return {fmt::format("System.Collections.Generic.{}`1[{}]", name, argument.AsArgument())};
}

Declared Generic(std::string_view name, const Declared& key, const Declared& value) {
    return {fmt::format("System.Collections.Generic.{}`2[{},{}]", name, key.AsArgument(), value.AsArgument())};
}

Declared Declare(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool: return Bare("System.Boolean", Primitive::Boolean);
        case TypeKind::Int: return Bare("System.Int32", Primitive::Int32);
        case TypeKind::Int64: return Bare("System.Int64", Primitive::Int64);
        case TypeKind::Float: return Bare("System.Single", Primitive::Single);
        case TypeKind::Double: return Bare("System.Double", Primitive::Double);
        case TypeKind::DateTime: return Bare("System.DateTime", Primitive::DateTime);
        case TypeKind::Bytes: return Bare("System.Byte", Primitive::Byte).AsArray();
        case TypeKind::String: return {"System.String", BinaryType::String};
        case TypeKind::Enum:
        case TypeKind::Record: return {type.name, BinaryType::Class, Primitive::None, true};
        case TypeKind::List: return Generic("List", Declare(*type.element));
        case TypeKind::Map: return Generic("Dictionary", Declare(*type.key), Declare(*type.element));
        case TypeKind::Optional:
        case TypeKind::Shared: {
            // A primitive cannot be null, so an optional or shared int is declared as
            // System.Object, and PutValue writes a tagged primitive or a null. Other types keep
            // their own declaration.
            Declared held = Declare(*type.element);
            return held.type == BinaryType::Primitive ? Declared{"System.Object", BinaryType::Object} : held;
        }
        default: throw DataError("A handle cannot be stored.");
    }
}

/// Which of the stream's objects a value is written as: a list or a map takes several.
enum class Role { Self, Items, Pair, Comparer, EmptyMap };

/// Writes breadth first, as the format expects: objects follow their owners, and only texts and value types lie inline.
class Writer {
public:
    std::string Run(Typed root) {
        Put(RecordType::Header, kRootId, -1, 1, 0);
        Put(RecordType::Library, kLibraryId, kLibrary);

        const Typed record = Unwrap(root);
        if (!record) throw DataError("There is nothing to store.");
        // The root is registered like a shared object, so a shared pointer back to it becomes a
        // reference to id 1 instead of a second copy.
        sharedIds_[record.address] = kRootId;
        // PutObject appends to the queue while the front is in use. A deque keeps that element
        // valid through push_back, and it is popped only afterwards.
        for (waiting_.push_back({kRootId, record}); !waiting_.empty(); waiting_.pop_front())
            PutObject(waiting_.front());

        Put(RecordType::End);
        return std::move(out_);
    }

private:
    struct Waiting {
        int id;
        Typed value;
        Role role = Role::Self;
    };

    struct Member {
        std::string_view name;
        Declared declared;
    };

    struct StoredField {
        const FieldInfo* info;
        bool isArray;
    };

    template <class... Parts>
    void Put(const Parts&... parts) {
        (PutPart(parts), ...);
    }

    // Copies the bytes as they lie in memory, so the argument's type fixes the width, and counts
    // must be cast to int first. Text must come as a string or string_view: a char pointer is a
    // scalar too and would match this overload.
    template <class T>
        requires std::is_scalar_v<T>
    void PutPart(T value) {
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutPart(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out seven bits at a time, lowest first, with the top bit set on every
        // byte but the last. A length of 300 gives 0xAC, then 0x02.
        for (; length >= 0x80; length >>= 7) out_ += char(length | 0x80);
        out_ += char(length);
        out_ += text;
    }

    void PutTypeDetails(const Declared& declared) {
        if (declared.primitive != Primitive::None) Put(declared.primitive);
        if (declared.type == BinaryType::SystemClass) Put(declared.name);
        if (declared.type == BinaryType::Class) Put(declared.name, kLibraryId);
    }

    /// Begins an object whose class was described before. Otherwise it notes that `id` is about to describe it.
    bool PutKnownClass(int id, const TypeInfo& type, Role role = Role::Self) {
        // The key includes the role because one map type has several layouts. When this returns
        // false, the caller must describe the class under the same id at once, since later objects
        // will name that id.
        const auto [known, isNew] = classIds_.try_emplace({&type, role}, id);
        if (!isNew) Put(RecordType::ClassWithId, id, known->second);
        return !isNew;
    }

    // The format groups all names, then all type tags, then the tags' details, hence three passes
    // in one order. The caller must write the member values next, in that order too.
    void PutNewClass(int id, const Declared& declared, const std::vector<Member>& members) {
        Put(declared.isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        Put(id, declared.name, int(members.size()));
        for (const Member& member : members) Put(member.name);
        for (const Member& member : members) Put(member.declared.type);
        for (const Member& member : members) PutTypeDetails(member.declared);
        if (declared.isOurs) Put(kLibraryId);
    }

    /// What an optional or a shared pointer holds, if anything.
    static Typed Unwrap(Typed value) {
        const TypeInfo& type = *value.type;
        if (type.kind == TypeKind::Optional) {
            // An optional is read like a list of at most one item. The recursion lets an optional
            // around a shared pointer end at the object itself, and an empty Typed stands for
            // null.
            return type.count(value.address) ? Unwrap({type.element, type.at(value.address, 0)}) : Typed();
        }
        if (type.kind != TypeKind::Shared) return value;

        const Typed held = type.pointee(value.address);
        if (held && !held.type)
            throw DataError(fmt::format("A subclass of {} has no description.", type.element->name));
        return held;
    }

    static bool IsBare(const TypeInfo& type) {
        using enum TypeKind;
        return std::ranges::count(std::array{Bool, Int, Int64, Float, Double, DateTime}, type.kind) > 0;
    }

    void PutBare(Typed value) {
        if (value.type->kind != TypeKind::DateTime) {
            out_.append(static_cast<const char*>(value.address), value.type->size);
        } else if (const std::int64_t ticks = value.as<DateTime>().ticks) {
            Put(ticks | kLocalDateBit);
        } else {
            Put(ticks);
        }
    }

    void PutReference(Typed value, Role role) {
        // The queue entry and the reference must carry the same id, so the counter advances only
        // once both have read it.
        waiting_.push_back({nextId_, value, role});
        Put(RecordType::Reference, nextId_++);
    }

    void PutValue(Typed declared, Role role = Role::Self) {
        // The declared type decides here. A plain int is written raw because the class description
        // already gives its type; an optional int passes this line and gets its own tag below.
        if (IsBare(*declared.type)) return PutBare(declared);

        const Typed value = Unwrap(declared);
        if (!value) return Put(RecordType::Null);
        if (value.type->kind == TypeKind::String) return Put(RecordType::String, nextId_++, value.as<std::string>());
        if (value.type->kind == TypeKind::Enum) return PutEnum(value);
        if (IsBare(*value.type)) {
            Put(RecordType::TypedPrimitive, Declare(*value.type).primitive);
            return PutBare(value);
        }
        if (declared.type->kind == TypeKind::Shared) {
            // This records nextId_ before PutReference draws it, so no other id may be taken in
            // between. Meeting the address again writes only a reference, which also ends cycles.
            const auto [known, isNew] = sharedIds_.try_emplace(value.address, nextId_);
            if (!isNew) return Put(RecordType::Reference, known->second);
        }
        PutReference(value, role);
    }

    /// Value types, which nothing can refer to, have negative ids.
    int NextInlineId() { return -nextId_++; }

    void PutEnum(Typed value) {
        // An enum is written as an object with one int field. Its value is read as an int, so a
        // described enum must have that size.
        const int id = NextInlineId();
        if (!PutKnownClass(id, *value.type))
            PutNewClass(id, Declare(*value.type), {{"value__", Declare(TypeOf<int>())}});
        Put(value.as<int>());
    }

    void PutObject(const Waiting& object) {
        const auto [id, value, role] = object;
        // The role matters only for lists and maps, which are queued more than once under
        // different ids: as themselves, then for their items or comparer.
        switch (value.type->kind) {
            case TypeKind::Record: return PutRecord(id, value);
            case TypeKind::List: return role == Role::Items ? PutListItems(id, value) : PutList(id, value);
            case TypeKind::Map:
                if (role == Role::Comparer) return PutComparer(id, *value.type->key);
                return role == Role::Items ? PutMapPairs(id, value) : PutMap(id, value);
            case TypeKind::Bytes:
                Put(RecordType::PrimitiveArray, id, int(value.as<Bytes>().size()), Primitive::Byte);
                out_ += AsText(value.as<Bytes>());
                return;
            default: throw DataError("Only records, lists and maps can be stored as objects.");
        }
    }

    /// A class's own fields come before those of its base.
    const std::vector<StoredField>& StoredFields(const TypeInfo& type) {
        const auto [known, isNew] = storedFields_.try_emplace(&type);
        if (!isNew) return known->second;

        for (const TypeInfo* level = &type; level; level = level->base) {
            // The indices rely on fields() listing inherited fields first. With two base fields
            // and five in all, the first level yields 2, 3, 4 and the base then yields 0, 1.
            const std::size_t first = level->base ? level->base->fields().size() : 0;
            for (std::size_t i = first; i < level->fields().size(); ++i) {
                known->second.push_back({&type.fields()[i], StoredForm::Of(type, type.fields()[i]).isArray});
            }
        }
        return known->second;
    }

    void PutRecord(int id, Typed record) {
        const std::vector<StoredField>& fields = StoredFields(*record.type);
        if (!PutKnownClass(id, *record.type)) {
            std::vector<Member> members;
            // A field stored as an array is declared by its element, without a list class around
            // it. The loop below passes Role::Items to match, so description and values must agree
            // on this and on the order.
            for (const auto [info, isArray] : fields) {
                members.push_back(
                    {info->name, isArray ? Declare(*info->type->element).AsArray() : Declare(*info->type)});
            }
            PutNewClass(id, Declare(*record.type), members);
        }
        for (const auto [info, isArray] : fields)
            PutValue(info->In(record.address), isArray ? Role::Items : Role::Self);
    }

    // Primitive and text arrays have record types of their own. Other items take the general form:
    // one dimension, its length, then the item's type tag and details.
    void PutArrayStart(int id, std::size_t count, const Declared& item) {
        if (item.type == BinaryType::Primitive) return Put(RecordType::PrimitiveArray, id, int(count), item.primitive);
        if (item.type == BinaryType::String) return Put(RecordType::StringArray, id, int(count));

        Put(RecordType::Array, id, ArrayShape::Single, 1, int(count), item.type);
        PutTypeDetails(item);
    }

    void PutList(int id, Typed list) {
        const TypeInfo& type = *list.type;
        if (!PutKnownClass(id, type)) {
            const Declared integer = Declare(TypeOf<int>());
            PutNewClass(id, Declare(type),
                        {{"_items", Declare(*type.element).AsArray()}, {"_size", integer}, {"_version", integer}});
        }
        // The same list is queued again under another role, and its array follows later. The
        // values written here fill _items, _size and _version in turn.
        PutReference(list, Role::Items);
        Put(int(type.count(list.address)), 0);
    }

    void PutListItems(int id, Typed list) {
        const TypeInfo& type = *list.type;
        const std::size_t count = type.count(list.address);
        PutArrayStart(id, count, Declare(*type.element));
        for (std::size_t i = 0; i < count; ++i) PutValue({type.element, type.at(list.address, i)});
    }

    static Declared DeclarePair(const TypeInfo& map) {
        return Generic("KeyValuePair", Declare(*map.key), Declare(*map.element));
    }

    static Declared DeclareComparer(const TypeInfo& key) {
        // GenericEqualityComparer requires keys that implement IEquatable for their own type,
        // which .NET enums do not.
        return Generic(key.kind == TypeKind::Enum ? "ObjectEqualityComparer" : "GenericEqualityComparer", Declare(key));
    }

    /// An empty dictionary has no array of pairs, and so is a class of another layout.
    void PutMap(int id, Typed map) {
        const TypeInfo& type = *map.type;
        const int count = int(type.count(map.address));
        if (!PutKnownClass(id, type, count > 0 ? Role::Self : Role::EmptyMap)) {
            const Declared integer = Declare(TypeOf<int>());
            std::vector<Member> members{
                {"Version", integer}, {"Comparer", DeclareComparer(*type.key)}, {"HashSize", integer}};
            if (count > 0) members.push_back({"KeyValuePairs", DeclarePair(type).AsArray()});
            PutNewClass(id, Declare(type), members);
        }
        // These values follow the member order above: version, comparer, HashSize, which gets the
        // number of pairs, and the pairs if there are any.
        Put(0);
        PutReference(map, Role::Comparer);
        Put(count);
        if (count > 0) PutReference(map, Role::Items);
    }

    void PutComparer(int id, const TypeInfo& key) {
        // The comparer has no fields, so nothing follows its description. It is remembered by key
        // type, so maps that differ only in their values share it.
        if (!PutKnownClass(id, key, Role::Comparer)) PutNewClass(id, DeclareComparer(key), {});
    }

    void PutMapPairs(int id, Typed map) {
        const TypeInfo& type = *map.type;
        const Declared pair = DeclarePair(type);
        PutArrayStart(id, type.count(map.address), pair);
        type.forEach(map.address, [&](Typed key, Typed value) {
            // Pairs lie inside the array. With the counter at 9, a map from ints to texts writes
            // pair -9 with its description, text 10, then pair -11, which names -9 as its class.
            const int pairId = NextInlineId();
            if (!PutKnownClass(pairId, type, Role::Pair)) {
                PutNewClass(pairId, pair, {{"key", Declare(*type.key)}, {"value", Declare(*type.element)}});
            }
            PutValue(key);
            PutValue(value);
        });
    }

    std::string out_;
    // Ids 1 and 2 belong to the root and the library.
    int nextId_ = kLibraryId + 1;
    std::deque<Waiting> waiting_;
    std::unordered_map<const void*, int> sharedIds_;
    std::map<std::pair<const TypeInfo*, Role>, int> classIds_;  ///< Of the object that described each class.
    std::unordered_map<const TypeInfo*, std::vector<StoredField>> storedFields_;
};

}  // namespace
}  // namespace nrbf

std::string Nrbf::Write(Typed source) { return nrbf::Writer().Run(source); }

}  // namespace kova
