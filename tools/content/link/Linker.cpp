/*
 * Turns written definitions into the form that the game reads, with overrides merged, values
 * normalised and names resolved to addresses. LinkTemplate and LinkScene list a tree's objects,
 * number them and link each with its components, while LinkAsset links one record without objects.
 * Link chooses by the kind of the type and comes back to itself for what lies inside. Names are
 * looked up from node_ and scope_, among the objects in numbers_, and uses_ gathers the paths of
 * templates and assets, so this state belongs to one such call at a time.
 */
#include "content/link/Linker.h"

#include "engine/core/Text.h"
#include "engine/io/ReflectedValues.h"
#include "engine/scene/Component.h"

namespace kova {
namespace {

/// Lets the game's own reader judge a value without handles, and gives it back in its plainest form.
Value Normalised(const Value& value, const TypeInfo& type) {
    const Box scratch(type);
    ReadValue(value, scratch.get());
    return WriteValue(scratch.get());
}

/// Records are overridden field by field, and so are assets written in place; anything else is replaced.
void Override(Value& fields, const Value& overrides, const TypeInfo& type) {
    for (const auto& [name, value] : overrides.members()) {
        const FieldInfo* field = type.FindField(name);
        Value* old = fields.Find(name);
        const bool mayMerge = field && old && value.isMap();
        if (mayMerge && field->type->kind == TypeKind::Record) {
            // LinkRecord may have packed the older value into a list, which has no names to
            // override. With fields x, y and z, [1, 2, 3] is spread out again, and {y: 5} then
            // changes y alone.
            if (old->isList()) *old = field->type->Expand(*old);
            Override(*old, value, *field->type);
        } else if (mayMerge && field->type->kind == TypeKind::Asset && old->isMap() && !value.Find("type")) {
            // An override that names a type replaces the asset, as the old fields may not exist in
            // that class. Without one, the old value's class says which fields there are.
            Override(*old, value, SubclassNamedIn(*old, *field->type->element));
        } else {
            fields.Set(name, value);
        }
    }
}

int LayerNamed(const Value& name) {
    const std::optional<int> layer = Layers::Find(name.AsString());
    if (!layer)
        name.Fail(fmt::format("Unknown layer '{}'.{}", name.AsString(), DidYouMean(name.AsString(), Layers::names())));
    return *layer;
}

void AddCallableNames(const TypeInfo& type, std::vector<std::string>& names) {
    for (const MethodInfo& method : type.methods()) names.emplace_back(method.name);
    for (const FieldInfo& field : type.fields()) names.emplace_back(field.name);
}

}  // namespace

const ObjectNode& Linker::TreeOf(std::string_view path, const Value& definition) {
    // Trees are kept by the definition's address, so a definition must stay in place between
    // calls. Each tree sits behind a pointer, and references to it stay good as others are added.
    std::unique_ptr<ObjectNode>& tree = trees_[&definition];
    if (!tree) tree = builder_.Build(path, definition);
    return *tree;
}

Linker::Linked Linker::LinkTemplate(std::string_view path, const Value& definition) {
    std::vector<const ObjectNode*> nodes;
    TreeOf(path, definition).ListInOrder(nodes);
    return LinkObjects(nodes);
}

Linker::Linked Linker::LinkScene(std::string_view name, const Value& definition) {
    const std::unique_ptr<ObjectNode> top = builder_.Build(name, definition);
    if (!top->components.empty())
        definition.Fail("A scene has no components of its own: put them on one of its children.");
    // The top gets no number, so its children are written without a parent. The tree has to
    // outlive LinkObjects, which works with pointers into it.
    std::vector<const ObjectNode*> nodes;
    for (const auto& child : top->children) child->ListInOrder(nodes);
    return LinkObjects(nodes);
}

Linker::Linked Linker::LinkAsset(const TypeInfo& type, const Value& fields) {
    // With no node set, Candidates turns down the names of objects, and only template paths can be
    // resolved.
    node_ = scope_ = nullptr;
    uses_.clear();
    Value linked = LinkFields(fields, type);
    onRecord(type, linked);
    return {std::move(linked), std::move(uses_)};
}

Linker::Linked Linker::LinkObjects(const std::vector<const ObjectNode*>& nodes) {
    numbers_.clear();
    uses_.clear();
    // All objects are numbered before the first is linked, so that a reference may point forward.
    // The size is taken before the entry goes in, which makes the number the object's index in the
    // list.
    for (const ObjectNode* node : nodes) numbers_.emplace(node, int(numbers_.size()));
    Value objects = Value::List();
    for (const ObjectNode* node : nodes) objects.Append(LinkObject(*node));
    return {std::move(objects), std::move(uses_)};
}

Value Linker::LinkObject(const ObjectNode& node) {
    node_ = &node;
    Value object = Value::Map({{"name", node.shownName()}});
    if (numbers_.contains(node.parent)) object.Set("parent", numbers_[node.parent]);

    for (const auto& [key, value] : node.properties.members()) {
        // Each property is tried by itself, so that one that fails doesn't take the others with
        // it.
        diagnostics_.Try(value.origin, [&] {
            if (key == "position" || key == "scale") object.Set(key, Link(value, TypeOf<Vec3>()));
            if (key == "rotation") object.Set(key, Link(value, TypeOf<Quat>()));
            if (key == "tag") object.Set(key, value.AsString());
            if (key == "layer") object.Set(key, LayerNamed(value));
            if (key == "active") object.Set(key, value.AsBool());
        });
    }

    std::vector<Value::Member> components;
    for (const ObjectNode::Part& part : node.components)
        components.push_back({part.type->fullName, LinkComponent(part)});
    if (!components.empty()) object.Set("components", Value::Map(std::move(components)));
    return object;
}

Value Linker::LinkComponent(const ObjectNode::Part& part) {
    // Last writing first, so that a reference that was overridden needn't point at anything.
    std::vector<Value> linked;
    // A plain value settles its field, and earlier writings drop theirs unlinked. A map doesn't,
    // since an earlier writing may hold fields that it lacks. If the first writing has target:
    // Door and size: {x: 1}, and the last target: Gate and size: {y: 2}, Door is never looked up,
    // and a record `size` gets both x and y.
    std::set<std::string> settled;
    for (auto writing = part.writings.rbegin(); writing != part.writings.rend(); ++writing) {
        // `root` is resolved by where this writing stands, so the scope changes with each one.
        scope_ = writing->scope;
        diagnostics_.Try(writing->fields.origin, [&] {
            Value fields = writing->fields;
            std::erase_if(fields.members(), [&](const Value::Member& member) { return settled.contains(member.key); });
            for (const auto& [name, value] : fields.members()) {
                if (!value.isMap()) settled.insert(name);
            }
            linked.push_back(LinkFields(fields, *part.type));
        });
    }

    Value fields = Value::Map();
    // `linked` holds the last writing first, so it is walked backwards to lay later ones over
    // earlier ones.
    for (auto next = linked.rbegin(); next != linked.rend(); ++next) Override(fields, *next, *part.type);
    if (!linked.empty()) fields.origin = linked.front().origin;
    onRecord(*part.type, fields);
    return fields;
}

Value Linker::Link(const Value& value, const TypeInfo& type) {
    Value linked;
    switch (type.kind) {
        case TypeKind::Bytes: linked = value.AsString(); break;
        case TypeKind::Record: linked = LinkRecord(value, type); break;
        case TypeKind::Ref: linked = LinkRef(value, type); break;
        case TypeKind::Optional: return value.isNull() ? value : Link(value, *type.element);
        case TypeKind::Shared: return value.isNull() ? value : LinkSubclass(value, *type.element);
        case TypeKind::Asset:
            if (value.isNull()) return value;
            if (!value.isString()) return LinkSubclass(value, *type.element);
            // starts_with counts as 0 or 1, so one leading slash goes: /props/door and props/door
            // both become props/door. The origin is set early because assetUses_ takes its copy
            // before the end of the function.
            linked = value.AsString().substr(value.AsString().starts_with('/'));
            linked.origin = value.origin;
            assetUses_.push_back({linked, type.element});
            uses_.insert(linked.AsString());
            break;
        case TypeKind::List:
            for (const Value& item : value.items()) linked.Append(Link(item, *type.element));
            break;
        case TypeKind::Map:
            for (const auto& [name, member] : value.members()) {
                Value key = Value::Word(name);
                key.origin = member.origin;
                // Run for its check alone: the key is kept as written.
                Normalised(key, *type.key);
                linked.members().push_back({name, Link(member, *type.element)});
            }
            break;
        case TypeKind::Reactions:
            if (!value.isList() && !value.isNull()) linked.Append(LinkReaction(value));
            for (const Value& item : value.isList() ? value.items() : std::vector<Value>())
                linked.Append(LinkReaction(item));
            break;
        default: linked = Normalised(value, type);
    }
    linked.origin = value.origin;
    return linked;
}

Value Linker::LinkFields(const Value& value, const TypeInfo& type, const TypeInfo* declaredAs) {
    Value linked = Value::Map();
    linked.origin = value.origin;
    for (const auto& [name, member] : value.members()) {
        if (declaredAs && IsSubclassKey(name, *declaredAs)) continue;
        // A member without a file of its own is reported at the value around it. One that fails is
        // missing from the result, while the others are still linked.
        diagnostics_.Try(member.origin.file ? member.origin : value.origin,
                         [&] { linked.Set(name, Link(member, *RequireField(type, name, member).type)); });
    }
    return linked;
}

Value Linker::LinkRecord(const Value& value, const TypeInfo& type) {
    const Value linked = LinkFields(type.Expand(value), type);
    const std::size_t count = type.fields().size();
    // Only a complete plain record of two or more fields is packed into a list. A partial one
    // keeps its names, so that Override can tell which fields it sets.
    if (!type.isPlain || count < 2 || linked.members().size() != count) return linked;

    Value list = Value::List();
    for (const FieldInfo& field : type.fields()) list.Append(linked[field.name]);
    return list;
}

Value Linker::LinkSubclass(const Value& value, const TypeInfo& base) {
    const TypeInfo& type = SubclassNamedIn(value, base);
    // The declared type itself will do if it can be created; otherwise the value has to name a
    // subclass.
    if (!type.create) value.Fail(fmt::format("Say which kind of {} this is, with 'type:'.", base.name));
    Value linked = LinkFields(type.Expand(value), type, &base);
    if (&type != &base) linked.Set("type", type.fullName);
    return linked;
}

Value Linker::LinkRef(const Value& value, const TypeInfo& type) {
    if (value.isNull()) return value;

    // "Door.BoxCollider#2" picks among an object's components.
    std::string name = value.AsString();
    const TypeInfo* chosen = nullptr;
    int skip = 0;
    // Door.BoxCollider#2 leaves Door as the name and a `skip` of 1. Without a number ParseInt is
    // given the class name, finds none, and `skip` is 0. If no class follows the dot, the dot
    // stays part of the object's name.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && !name.starts_with('/')) {
        const std::vector<std::string> pieces = Split(name.substr(dot + 1), '#');
        chosen = TypeInfo::Find(pieces.front());
        skip = ParseInt(pieces.back()).value_or(1) - 1;
        if (chosen) name.resize(dot);
    }

    const std::optional<Target> target = FindTarget(name, value, [&](const TypeInfo& candidate) {
        // `skip` falls only at candidates that fit and are of the chosen class, and it counts on
        // across objects. For #2 it is 1 at the first, which is passed over, and 0 at the second.
        return Fits(type, candidate) && (!chosen || (candidate.IsA(*chosen) && skip-- == 0));
    });
    if (!target) value.Fail(fmt::format("'{}' is of the wrong type: it has no {}.", value.AsString(), type.name));
    return target->address;
}

Value Linker::LinkReaction(const Value& value) {
    if (value.isMap() && value.members().size() != 1)
        value.Fail("A reaction is Target.Method or {Target.Method: argument}.");
    const std::string& written = value.isMap() ? value.members().front().key : value.AsString();
    const Value* argument = value.isMap() ? &value.members().front().value : nullptr;

    // Target.Method, Target.Class.Method, or either without the target.
    std::string name = written.substr(0, written.rfind('.') == std::string::npos ? 0 : written.rfind('.'));
    // Door.Open splits into Door and Open, and a bare Open leaves the target empty, which
    // Candidates reads as the object itself. In Door.Animator.Play, Animator is cut from the
    // target only if it names a class.
    const std::string call = written.substr(written.rfind('.') + 1);
    const std::size_t dot = name.rfind('.');
    const TypeInfo* chosen = dot == std::string::npos ? nullptr : TypeInfo::Find(name.substr(dot + 1));
    if (chosen) name.resize(dot);

    std::vector<std::string> seen;
    const std::optional<Target> target = FindTarget(name, value, [&](const TypeInfo& candidate) {
        if (chosen && !candidate.IsA(*chosen)) return false;
        AddCallableNames(candidate, seen);
        const std::optional<Reaction> reaction = FindReaction(candidate, call, argument != nullptr);
        return reaction.has_value();
    });
    if (!target)
        value.Fail(fmt::format("Nothing on '{}' has a method or field '{}' that can be called so.{}", name, call,
                               DidYouMean(call, seen)));

    Value linked = Value::Map({{"target", target->address}, {"call", call}});
    // An address in the tree holds the component's index, but a template's path doesn't say which
    // component is meant, so the class goes along.
    if (name.starts_with('/')) linked.Set("class", target->type->fullName);
    if (!argument) return linked;

    // The same lookup succeeded in FindTarget, so its result is there. onCall hears only of
    // reactions that carry an argument.
    linked.Set("argument", Link(*argument, *ArgumentTypeOf(*FindReaction(*target->type, call, true))));
    onCall(*target->type, linked);
    return linked;
}

std::vector<const ObjectNode*> Linker::Candidates(const std::string& name, const Value& where) const {
    if (!node_) where.Fail("Only a template can be named here, with a path that starts with a slash.");
    if (name.empty() || name == "." || name == "self") return {node_};
    // `root` and the parent are answered here only if they are among the numbered objects;
    // otherwise the name is looked up like any other.
    if (name == "root" && numbers_.contains(scope_)) return {scope_};
    if ((name == ".." || name == "parent") && numbers_.contains(node_->parent)) return {node_->parent};

    std::vector<const ObjectNode*> found = node_->FindNearby(name);
    // An object without a number has no address to be written as.
    std::erase_if(found, [&](const ObjectNode* node) { return !numbers_.contains(node); });
    if (!found.empty()) return found;

    const bool mayBeTemplate = name.find('/') != std::string::npos;
    where.Fail(fmt::format("There is no object '{}'.{}{}", name, node_->Suggest(name),
                           mayBeTemplate ? " A template's path starts with a slash." : ""));
}

std::optional<Linker::Target> Linker::FindTarget(const std::string& name, const Value& where, const Accepts& accepts) {
    const bool isTemplate = name.starts_with('/');
    std::vector<const ObjectNode*> nodes;
    if (isTemplate) {
        const Value& definition = builder_.RequireTemplate(name, where);
        if (definition.Find("abstract")) where.Fail(fmt::format("'{}' is abstract: it can only be extended.", name));
        // A path reaches the template's top object and its components, but none of the objects
        // below.
        nodes = {&TreeOf(name, definition)};
        uses_.insert(name.substr(1));
    } else {
        nodes = Candidates(name, where);
    }

    for (const ObjectNode* node : nodes) {
        // The object is offered before its components, and the first one accepted wins. Object 3
        // is written as [3] and its second component as [3, 1], while a template gives its path
        // for both.
        if (accepts(TypeOf<SceneObject>()))
            return Target{isTemplate ? name : Value::List({numbers_[node]}), &TypeOf<SceneObject>()};
        for (int i = 0; i < std::ssize(node->components); ++i) {
            const TypeInfo* type = node->components[i].type;
            if (accepts(*type)) return Target{isTemplate ? name : Value::List({numbers_[node], i}), type};
        }
    }
    return {};
}

// Interfaces are not described, so the only way to learn whether a class has one is to ask an instance.
bool Linker::Fits(const TypeInfo& refType, const TypeInfo& targetType) {
    if (&targetType == &TypeOf<SceneObject>())
        return &refType == &TypeOf<Ref<SceneObject>>() || &refType == &TypeOf<Ref<Object>>();
    // One instance of each class is made when it is first asked about, and kept for later
    // references.
    std::unique_ptr<Object>& specimen = specimens_[&targetType];
    if (!specimen && targetType.create) specimen.reset(targetType.asObject(targetType.create()));
    return bool(refType.RefTo(specimen.get()));
}

}  // namespace kova
