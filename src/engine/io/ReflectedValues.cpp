/*
 * Converts between `Value` trees and C++ objects, guided by the `TypeInfo` of each piece of
 * memory. `ReadValue` and `WriteValue` switch on the kind of the type and recurse through the
 * helpers for records, lists, maps, assets and shared objects. Reading writes straight into the
 * target and reports errors by throwing from `Value::Fail`, so a failed read can leave the target
 * half filled. Writing is no full mirror of reading: references and reactions are left out, and an
 * asset is written as its whole record, not as a path.
 */
#include "engine/io/ReflectedValues.h"

#include <cstring>

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"

namespace kova {
namespace {

constexpr std::string_view kSubclassKey = "type";

// A text must name an enumerator, but a number is taken as it is, even if no enumerator has it.
// `WriteEnum` relies on this for values without a name.
void ReadEnum(const Value& value, Typed target) {
    const Enumerator* found = value.isNumber() ? nullptr : target.type->FindEnumerator(value.AsString());
    if (!found && !value.isNumber()) {
        std::vector<std::string> names;
        for (const Enumerator& enumerator : target.type->enumerators) names.emplace_back(enumerator.name);
        value.Fail(
            fmt::format("'{}' is no {}.{}", value.AsString(), target.type->name, DidYouMean(value.AsString(), names)));
    }
    const int number = found ? found->value : value.AsInt();
    // Copies as many bytes as an `int` has, so a described enum must be exactly that wide.
    std::memcpy(target.address, &number, sizeof number);
}

DateTime ReadDate(const Value& value) {
    const std::optional<DateTime> date = DateTime::Parse(value.AsString());
    // `Fail` does not return, so the optional is only dereferenced when it holds a date.
    if (!date) value.Fail("Expected a date such as 2026-03-01T18:30:00.");
    return *date;
}

// `declaredAs` is the base class through which the record's type was chosen, and it lets the key
// that names the subclass pass without being taken for a field. It is null for a record held by
// value, where no subclass can be picked and `type` is a key like the others.
void ReadFields(const Value& value, Typed record, const ReadOptions& options, const TypeInfo* declaredAs = nullptr) {
    for (const auto& [key, member] : value.members()) {
        if (declaredAs && IsSubclassKey(key, *declaredAs)) continue;
        // With this option a key without a field is dropped; otherwise `RequireField` fails at
        // that member.
        if (options.skipsUnknownFields && !record.type->FindField(key)) continue;
        ReadValue(member, RequireField(*record.type, key, member).In(record.address), options);
    }
}

// Takes three shapes. A plain type with three fields reads `[1, 2, 3]` straight into them in the
// order of `fields()`; a map is read by key if the type has no shorthand; everything else, such as
// `[1, 2]` for those three fields, goes through `Expand` first. A list for a type with a single
// field also goes to `Expand`, since the list could be meant as that field's own value.
void ReadRecord(const Value& value, Typed record, const ReadOptions& options, const TypeInfo* declaredAs = nullptr) {
    const std::vector<FieldInfo>& fields = record.type->fields();
    // Vectors and colours make up most of a scene, so they skip the detour through a map.
    if (record.type->isPlain && value.isList() && fields.size() > 1 && value.items().size() == fields.size()) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            ReadValue(value.items()[i], fields[i].In(record.address), options);
    } else if (value.isMap() && !record.type->shorthand) {
        ReadFields(value, record, options, declaredAs);
    } else {
        ReadFields(record.type->Expand(value), record, options, declaredAs);
    }
}

std::shared_ptr<void> ReadSubclass(const Value& value, const TypeInfo& type, const TypeInfo& base,
                                   const ReadOptions& options) {
    // A type without `create` cannot be built, so the record has to name a subclass that can.
    if (!type.create) value.Fail(fmt::format("Say which kind of {} this is, with 'type:'.", base.name));
    const std::shared_ptr<void> record = type.CreateShared();
    // The base goes along so that `ReadFields` skips the `type` key that has already been used to
    // pick the class.
    ReadRecord(value, {&type, record.get()}, options, &base);
    return record;
}

// Null stores no object and no type. Otherwise a new object is built and filled before it is
// shared, so a failed read leaves the old pointer in place.
void ReadShared(const Value& value, Typed target, const ReadOptions& options) {
    if (value.isNull()) return target.type->share(target.address, nullptr, nullptr);
    const TypeInfo& type = SubclassNamedIn(value, *target.type->element);
    target.type->Share(target.address, ReadSubclass(value, type, *target.type->element, options), type);
}

// A text is the path of a resource and goes through `Resources::Load`, so several fields can share
// one object. A record describes a resource in place: it is built here and not added to the
// library, so it cannot be found by path.
AnyAsset ReadAsset(const Value& value, const TypeInfo& wanted, const ReadOptions& options) {
    if (value.isNull()) return {};
    if (value.isString()) {
        AnyAsset asset(Resources::Load(value.AsString(), wanted));
        if (!asset.resource()) value.Fail(fmt::format("There is no {} '{}'.", wanted.name, value.AsString()));
        return asset;
    }

    const TypeInfo& type = SubclassNamedIn(value, wanted);
    const std::shared_ptr<void> record = ReadSubclass(value, type, wanted, options);
    // The `Resource` part need not start at the record's own address, so the pointer is taken
    // through `UpCast` and not by a plain cast from `void*`.
    auto* resource = static_cast<Resource*>(type.UpCast(record.get(), TypeOf<Resource>()));
    if (!resource) value.Fail(fmt::format("{} is not described as a Resource.", type.name));
    // Comes after the fields are read, so that `OnLoaded` sees them filled in.
    resource->OnLoaded();
    // This shared pointer owns the whole record but points at its `Resource` part, so the object
    // is freed as the type it was created as.
    return AnyAsset({record, resource});
}

// Cuts off the leading slash, so `/Enemies/Bat` loads the template `Enemies/Bat`. The root object
// is tried first and then its components in order; the first one that `RefTo` accepts is taken,
// even if more would fit.
AnyRef RefIntoTemplate(const Value& path, const TypeInfo& type) {
    const Ref<SceneObject> root = LoadTemplate(std::string_view(path.AsString()).substr(1));
    if (!root) path.Fail(fmt::format("There is no template '{}'.", path.AsString()));
    if (const AnyRef ref = type.RefTo(root.get())) return ref;
    for (const auto& component : root->components()) {
        if (const AnyRef ref = type.RefTo(component.get())) return ref;
    }
    path.Fail(fmt::format("The template '{}' lacks the component that is wanted here.", path.AsString()));
}

AnyRef ReadRef(const Value& value, const TypeInfo& type, const ReadOptions& options) {
    if (value.isNull()) return {};
    if (value.isString() && value.AsString().starts_with('/')) return RefIntoTemplate(value, type);
    // Anything but null or a template path is left to the caller's `findObject`, so without one
    // such a reference cannot be resolved.
    if (!options.findObject) value.Fail("Only a template can be named here, with a path that starts with a slash.");
    return type.RefTo(options.findObject(value));
}

// Resolves the target, then looks up the method or field on the target's actual type, and reads
// the argument last, because its type is known only once the member is found.
Reaction ReadReaction(const Value& value, const ReadOptions& options) {
    Object* target = ReadRef(value.Require("target"), TypeOf<Ref<Object>>(), options).id().object();
    if (const auto* whole = dynamic_cast<SceneObject*>(target); whole && value.Find("class")) {
        // A template is named as a whole, so the reaction says which of its components it means.
        const TypeInfo* chosen = TypeInfo::Find(value["class"].AsString());
        for (const auto& component : whole->components()) {
            // The loop runs on, so of several components of the class the last is taken. If none
            // matches, the target stays the scene object itself and the call is looked up there.
            if (&component->typeInfo() == chosen) target = component.get();
        }
    }
    // A null target has no type, so it finds no reaction and fails below.
    const TypeInfo* type = target ? WholeObject(*target).type : nullptr;
    const std::string& name = value.Require("call").AsString();
    const Value* argument = value.Find("argument");

    std::optional<Reaction> reaction = type ? FindReaction(*type, name, argument != nullptr) : std::nullopt;
    if (!reaction) value.Fail(fmt::format("The reaction's target has no '{}'.", name));
    reaction->target = target;
    if (argument) {
        reaction->argument = Box(*ArgumentTypeOf(*reaction));
        ReadValue(*argument, reaction->argument.get(), options);
    }
    return *reaction;
}

void ReadList(const Value& value, Typed list, const ReadOptions& options) {
    const TypeInfo& type = *list.type;
    // Emptying the list first makes each element start fresh. Otherwise a record in it would keep
    // old values in the fields that the new data does not mention.
    type.resize(list.address, 0);
    type.resize(list.address, value.items().size());
    for (std::size_t i = 0; i < value.items().size(); ++i) {
        ReadValue(value.items()[i], {type.element, type.at(list.address, i)}, options);
    }
}

void ReadMap(const Value& value, Typed map, const ReadOptions& options) {
    const TypeInfo& type = *map.type;
    // One box serves for all keys and is overwritten for each member before the insert.
    const Box key(*type.key);
    type.clear(map.address);
    for (const auto& [name, member] : value.members()) {
        Value word = Value::Word(name);
        // The key's text has no origin of its own, so it borrows the member's, and an error in the
        // key points at that entry.
        word.origin = member.origin;
        ReadValue(word, key.get(), options);
        ReadValue(member, {type.element, type.insert(map.address, key.get().address)}, options);
    }
}

// Writes the class name only where the actual type differs from the declared one, using the full
// name, which `SubclassNamedIn` accepts. A missing object becomes null.
Value WriteRecord(Typed record, const TypeInfo& declaredAs) {
    if (!record || !record.type) return {};
    Value map = Value::Map();
    if (record.type != &declaredAs) map.Set(kSubclassKey, record.type->fullName);
    for (const FieldInfo& field : record.type->fields()) {
        // Skipped here so that the key is left out, where `WriteValue` would give a null.
        if (field.type->kind == TypeKind::Ref || field.type->kind == TypeKind::Reactions) continue;
        map.Set(field.name, WriteValue(field.In(record.address)));
    }
    return map;
}

Value WriteEnum(Typed source) {
    int number = 0;
    std::memcpy(&number, source.address, sizeof number);
    const std::string_view name = source.type->NameOf(number);
    return name.empty() ? Value(number) : Value(name);
}

}  // namespace

const FieldInfo& RequireField(const TypeInfo& type, std::string_view name, const Value& where) {
    if (const FieldInfo* field = type.FindField(name)) return *field;
    std::vector<std::string> names;
    for (const FieldInfo& field : type.fields()) names.emplace_back(field.name);
    where.Fail(fmt::format("{} has no field '{}'.{}", type.name.empty() ? "This undescribed record" : type.name, name,
                           DidYouMean(name, names)));
}

void FailUnknownClass(std::string_view name, const Value& where) {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeInfo::described()) names.push_back(type->name);
    where.Fail(fmt::format("There is no class '{}'.{}", name, DidYouMean(name, names)));
}

// A class with a field of its own called `type` keeps that key for the field, so its records
// cannot pick a subclass.
bool IsSubclassKey(std::string_view key, const TypeInfo& base) { return key == kSubclassKey && !base.FindField(key); }

const TypeInfo& SubclassNamedIn(const Value& record, const TypeInfo& base) {
    const Value* name = record.Find(kSubclassKey);
    if (!name || !IsSubclassKey(kSubclassKey, base)) return base;

    std::vector<std::string> names;
    // Only classes that derive from `base`, or are `base`, are considered and suggested. The first
    // match wins, so if two share a short name, the full name tells them apart.
    for (const TypeInfo* type : TypeInfo::described()) {
        if (!type->IsA(base)) continue;
        if (type->name == name->AsString() || type->fullName == name->AsString()) return *type;
        names.push_back(type->name);
    }
    name->Fail(
        fmt::format("'{}' is no kind of {}.{}", name->AsString(), base.name, DidYouMean(name->AsString(), names)));
}

// Looks for a method that fits the argument, then for one that takes an argument although none was
// given, and only then for a field. A method therefore hides a field of the same name.
std::optional<Reaction> FindReaction(const TypeInfo& type, std::string_view name, bool hasArgument) {
    if (const MethodInfo* method = type.FindMethod(name, hasArgument)) return Reaction{.method = method};
    if (const MethodInfo* method = type.FindMethod(name, true)) return Reaction{.method = method};
    if (const FieldInfo* field = type.FindField(name)) return Reaction{.field = field};
    return {};
}

// One of `method` and `field` must be set, as in each reaction that `FindReaction` returns.
const TypeInfo* ArgumentTypeOf(const Reaction& reaction) {
    return reaction.method ? reaction.method->argument : reaction.field->type;
}

void ReadValue(const Value& value, Typed target, const ReadOptions& options) {
    const TypeInfo& type = *target.type;
    switch (type.kind) {
        case TypeKind::Bool: target.as<bool>() = value.AsBool(); break;
        case TypeKind::Int: target.as<int>() = value.AsInt(); break;
        case TypeKind::Int64: target.as<std::int64_t>() = value.AsInt64(); break;
        case TypeKind::Float: target.as<float>() = value.AsFloat(); break;
        case TypeKind::Double: target.as<double>() = value.AsDouble(); break;
        case TypeKind::String: target.as<std::string>() = value.isNull() ? "" : value.AsString(); break;
        case TypeKind::Bytes: target.as<Bytes>() = ToBytes(value.AsString()); break;
        case TypeKind::DateTime: target.as<DateTime>() = ReadDate(value); break;
        case TypeKind::Asset: target.as<AnyAsset>() = ReadAsset(value, *type.element, options); break;
        case TypeKind::Ref: target.as<AnyRef>() = ReadRef(value, type, options); break;
        case TypeKind::Enum: return ReadEnum(value, target);
        case TypeKind::List: return ReadList(value, target, options);
        case TypeKind::Map: return ReadMap(value, target, options);
        case TypeKind::Shared: return ReadShared(value, target, options);
        case TypeKind::Record: return ReadRecord(value, target, options);
        case TypeKind::Optional:
            // Unlike `ReadList`, this does not resize to 0 first, so a value that is already held
            // is read over and not replaced by a fresh one.
            type.resize(target.address, value.isNull() ? 0 : 1);
            if (!value.isNull()) ReadValue(value, {type.element, type.at(target.address, 0)}, options);
            break;
        case TypeKind::Reactions: {
            std::vector<Reaction>& reactions = target.as<AnyReactionList>().reactions;
            reactions.clear();
            for (const Value& item : value.items()) reactions.push_back(ReadReaction(item, options));
        }
    }
}

Value WriteValue(Typed source) {
    const TypeInfo& type = *source.type;
    switch (type.kind) {
        case TypeKind::Bool: return source.as<bool>();
        case TypeKind::Int: return source.as<int>();
        case TypeKind::Int64: return source.as<std::int64_t>();
        // The widening to `double` is exact, so no digits are lost.
        case TypeKind::Float: return double(source.as<float>());
        case TypeKind::Double: return source.as<double>();
        case TypeKind::String: return source.as<std::string>();
        case TypeKind::Bytes: return AsText(source.as<Bytes>());
        case TypeKind::DateTime: return source.as<DateTime>().ToIso();
        case TypeKind::Enum: return WriteEnum(source);
        case TypeKind::Record: return WriteRecord(source, type);
        case TypeKind::Shared: return WriteRecord(type.pointee(source.address), *type.element);
        case TypeKind::Asset: {
            const AnyAsset& asset = source.as<AnyAsset>();
            return asset ? WriteRecord(WholeObject(*asset.resource()), *type.element) : Value();
        }
        case TypeKind::Optional:
            return type.count(source.address) ? WriteValue({type.element, type.at(source.address, 0)}) : Value();
        case TypeKind::List: {
            Value list = Value::List();
            for (std::size_t i = 0; i < type.count(source.address); ++i)
                list.Append(WriteValue({type.element, type.at(source.address, i)}));
            return list;
        }
        case TypeKind::Map: {
            Value map = Value::Map();
            type.forEach(source.address, [&](Typed key, Typed value) {
                const Value name = WriteValue(key);
                // The keys of the written map are text, so a numeric key such as 7 is stored as
                // "7", and an enum key goes by its name if it has one.
                map.members().push_back(
                    {name.isNumber() ? std::to_string(name.AsInt64()) : name.AsString(), WriteValue(value)});
            });
            return map;
        }
        case TypeKind::Ref:
        case TypeKind::Reactions: break;
    }
    return {};
}

}  // namespace kova
