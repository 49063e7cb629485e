/*
 * Keeps the run-time descriptions of types and copies values by them. Types enter one shared
 * registry through `NewType` and `NameType`, while their fields and methods are gathered on first
 * request by `Complete`, which puts the base's before their own. The lookups, `UpCast` and
 * `Expand` build on those lists and on the chain of bases. `CopyValue` walks a value by its kind,
 * calling itself for elements and fields, and can redirect handles to other objects on the way.
 */
#include "engine/core/TypeInfo.h"

#include <cstring>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/core/HandleNames.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "engine/scene/ReactionList.h"

namespace kova {
namespace {

/// Filled before main() by the descriptions themselves, and never emptied.
struct Registry {
    // A deque, because the maps and other types keep pointers to the elements, and growing at the
    // end doesn't move them. The keys of `byName` are views into the types' own names, so a name
    // must not change once it is entered.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::vector<const TypeInfo*> described;
};

Registry& registry() {
    // Made on first use, so descriptions can register during static initialisation in whatever
    // order the files come. It isn't deleted, so it also outlasts the destructors of static
    // objects.
    static auto* instance = new Registry;
    return *instance;
}

using Remap = Object* (*)(Object*);

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// `remap` sees live targets and no null; without a `remap` the target stays the same.
Object* Remapped(const AnyRef& ref, Remap remap) {
    Object* target = ref.id().object();
    return target && remap ? remap(target) : target;
}

void CopyReactions(AnyReactionList& to, const AnyReactionList& from, Remap remap) {
    to.reactions = from.reactions;
    for (Reaction& reaction : to.reactions) {
        reaction.target = Remapped(reaction.target, remap);
        // The assignment above copied the boxes, which share their values. An argument that isn't
        // plain gets a box of its own, so that its handles can be remapped without touching the
        // source.
        const Box original = reaction.argument;
        if (!original || original.get().type->isPlain) continue;
        reaction.argument = Box(*original.get().type);
        CopyValue(*original.get().type, reaction.argument.get().address, original.get().address, remap);
    }
}

// Copies by the type of the object itself, not by the declared element, so a subclass stays whole.
// A null pointer, or an object whose type was never described, leaves `to` null. Two pointers to
// one record end up with a copy each.
void CopyShared(const TypeInfo& type, void* to, const void* from, Remap remap) {
    const Typed original = type.pointee(from);
    if (!original || !original.type) return type.share(to, nullptr, nullptr);
    const std::shared_ptr<void> copy = original.type->CreateShared();
    CopyValue(*original.type, copy.get(), original.address, remap);
    type.Share(to, copy, *original.type);
}

bool HoldsHandles(const TypeInfo& type) {
    if (type.kind == TypeKind::Ref) return true;
    if (type.kind == TypeKind::Optional) return HoldsHandles(*type.element);
    return std::ranges::any_of(type.fields(), [](const FieldInfo& field) { return !field.type->isPlain; });
}

}  // namespace

TypeInfo& detail::NewType(const std::type_info& id, TypeKind kind, std::size_t size, bool isPlain) {
    TypeInfo& type = registry().types.emplace_back();
    type.kind = kind;
    type.size = size;
    // A record learns whether it holds handles when its fields are first listed.
    type.isPlain = isPlain && kind != TypeKind::Ref && kind != TypeKind::Optional;
    if (kind == TypeKind::Ref) type.name = detail::HandleTargetName(id);
    registry().byId[id] = &type;
    return type;
}

void detail::NameType(TypeInfo& type, std::string_view fullName) {
    // A type that already has a name is left alone; entering it again would list it twice and
    // change a string that `byName` has views into.
    if (!type.name.empty()) return;
    const std::size_t colon = fullName.rfind(':');
    type.fullName = fullName;
    type.name = colon == std::string_view::npos ? fullName : fullName.substr(colon + 1);

    // Of two classes with one name, the one outside any namespace has the short name.
    Registry& all = registry();
    // Plain assignment for the full name and `emplace` for the short one make the outcome
    // independent of order: with "Item" and "Shop::Item", "Item" finds the former whichever came
    // first.
    all.byName[type.fullName] = &type;
    all.byName.emplace(type.name, &type);
    // Inserting at the upper bound keeps the list sorted after each registration.
    all.described.insert(std::ranges::upper_bound(all.described, type.fullName, {}, &TypeInfo::fullName), &type);
}

// Pairs names and values by position. The names are stored as views, so the text behind `names`
// must live as long as the type. If the names run out first, the remaining values get empty ones.
void detail::AddEnumerators(TypeInfo& type, std::string_view names, std::initializer_list<int> values) {
    type.enumerators.clear();
    for (const int value : values) {
        const std::size_t comma = std::min(names.find(','), names.size());
        type.enumerators.push_back({Trim(names.substr(0, comma)), value});
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
}

void FieldInfo::Assign(void* record, const void* value) const {
    // The setter expects the address of the part that declared it, which need not be where a
    // derived record starts.
    if (setter) return setter(static_cast<char*>(record) + selfOffset, value);
    CopyValue(*type, In(record).address, value);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = registry().byId.find(type);
    return found == registry().byId.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& TypeInfo::described() { return registry().described; }

const std::vector<FieldInfo>& TypeInfo::fields() const {
    if (!isComplete_) Complete();
    return fields_;
}

const std::vector<MethodInfo>& TypeInfo::methods() const {
    if (!isComplete_) Complete();
    return methods_;
}

void TypeInfo::Complete() const {
    // Set first, so that a call back to `fields()` during the steps below returns at once instead
    // of starting over.
    isComplete_ = true;
    auto& self = const_cast<TypeInfo&>(*this);
    // Must come before the lists are put together, since it fills in the class's own fields and
    // methods.
    if (describe) describe(self);

    if (base) {
        fields_ = base->fields();
        methods_ = base->methods();
        for (FieldInfo& field : fields_) {
            // The base's list already includes its own bases, so one shift is enough: a field at 8
            // in a base that starts at 16 is found at 24.
            field.offset += baseOffset;
            field.selfOffset += baseOffset;
        }
        for (MethodInfo& method : methods_) method.selfOffset += baseOffset;
    }
    fields_.insert(fields_.end(), ownFields.begin(), ownFields.end());
    methods_.insert(methods_.end(), ownMethods.begin(), ownMethods.end());

    if (!isPlain) return;
    // The flag of a field's type is reliable only once that type has listed its own fields, so
    // this comes before `HoldsHandles` reads it. A type that isn't plain from the start stays so.
    for (const FieldInfo& field : fields_) field.type->fields();
    self.isPlain = !HoldsHandles(*this);
}

// Both search from the back, so that a subclass hides its base.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::find_if(fields().rbegin(), fields().rend(),
                                    [&](const FieldInfo& field) { return field.name == fieldName; });
    return found == fields_.rend() ? nullptr : &*found;
}

// A method with an argument and one without may share a name; `withArgument` tells them apart.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, bool withArgument) const {
    const auto found = std::find_if(methods().rbegin(), methods().rend(), [&](const MethodInfo& method) {
        return method.name == methodName && (method.argument != nullptr) == withArgument;
    });
    return found == methods_.rend() ? nullptr : &*found;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

// Adds up the offsets along the chain of bases, so `record` must point at a whole object of this
// very type.
void* TypeInfo::UpCast(void* record, const TypeInfo& to) const {
    if (this == &to) return record;
    return base ? base->UpCast(static_cast<char*>(record) + baseOffset, to) : nullptr;
}

Value TypeInfo::Expand(const Value& written) const {
    const std::vector<FieldInfo>& all = fields();
    // A plain record written with one item per field is read as its fields in order, even where a
    // shorthand exists. With a single field the list could mean either, so there the shorthand
    // decides.
    const bool isFullList = written.isList() && all.size() > 1 && written.items().size() == all.size() && isPlain;
    Value value = shorthand && !isFullList ? shorthand(written) : written;
    value.origin = written.origin;
    if (!value.isList()) return value;

    // Checked before the loop, which uses the item's position as an index into the fields. A
    // shorter list names the first fields and leaves the others out.
    if (value.items().size() > all.size()) written.Fail(fmt::format("A {} has only {} fields.", name, all.size()));
    Value map = Value::Map();
    map.origin = written.origin;
    for (std::size_t i = 0; i < value.items().size(); ++i) map.Set(all[i].name, std::move(value.items()[i]));
    return map;
}

std::string_view TypeInfo::NameOf(int value) const {
    // Where enumerators share a value, the first one listed gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? "" : found->name;
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    if (!create) throw DataError(fmt::format("A {} cannot be made: name one of its subclasses.", name));
    // A `shared_ptr<void>` can't tell what to delete, so the type's own `destroy` goes along with
    // it.
    return {create(), destroy};
}

bool TypeInfo::Share(void* shared, const std::shared_ptr<void>& record, const TypeInfo& recordType) const {
    // The element may lie at an offset within the record, so the pointer is adjusted while
    // `record` keeps owning the whole. When the types don't match, `shared` stays untouched.
    void* asElement = recordType.UpCast(record.get(), *element);
    if (asElement) share(shared, record, asElement);
    return asElement != nullptr;
}

AnyRef TypeInfo::RefTo(Object* object) const {
    void* pointer = object ? cast(object) : nullptr;
    return pointer ? AnyRef(pointer, object->objectId()) : AnyRef();
}

void CopyValue(const TypeInfo& type, void* to, const void* from, Remap remap) {
    // Comes before the look at `isPlain`, because a record settles that flag when its fields are
    // first listed.
    const std::vector<FieldInfo>& fields = type.fields();
    if (type.isPlain) {
        std::memmove(to, from, type.size);
        return;
    }

    switch (type.kind) {
        case TypeKind::String: return Assign<std::string>(to, from);
        case TypeKind::Bytes: return Assign<Bytes>(to, from);
        case TypeKind::Asset: return Assign<AnyAsset>(to, from);
        case TypeKind::Shared: return CopyShared(type, to, from, remap);
        case TypeKind::Ref: {
            const AnyRef& ref = *static_cast<const AnyRef*>(from);
            // A handle whose target stays the same is copied as it is. Otherwise `RefTo` makes a
            // new one, which is empty when the new target is not what the handle wants.
            Object* target = Remapped(ref, remap);
            *static_cast<AnyRef*>(to) = ref == target ? ref : type.RefTo(target);
            return;
        }
        case TypeKind::Reactions:
            return CopyReactions(*static_cast<AnyReactionList*>(to), *static_cast<const AnyReactionList*>(from), remap);
        case TypeKind::List:
        case TypeKind::Optional:
            // After the resize the elements exist on both sides and can be filled in place; an
            // optional passes through as a list of none or one.
            type.resize(to, type.count(from));
            for (std::size_t i = 0; i < type.count(from); ++i)
                CopyValue(*type.element, type.at(to, i), type.at(from, i), remap);
            return;
        case TypeKind::Map:
            // Without this, keys that the source lacks would stay behind in the target.
            type.clear(to);
            return type.forEach(from, [&](Typed key, Typed value) {
                CopyValue(*value.type, type.insert(to, key.address), value.address, remap);
            });
        default:
            // Writes straight into the fields and past their setters, unlike `FieldInfo::Assign`.
            for (const FieldInfo& field : fields)
                CopyValue(*field.type, field.In(to).address, field.In(from).address, remap);
    }
}

}  // namespace kova
