/*
 * Builds an object tree by applying layers of writing to the same nodes: first the templates that
 * an object extends, then its own keys. Build makes the root, and Apply recurses through Extend,
 * ApplyKey and ApplyChildren, with parameters filled in by WithArguments before a definition is
 * applied. Component fields are not merged here: each writing is appended to its component
 * together with the scope that it came from. The recursion shares extending_, the stack of
 * definitions being applied, which stops a template from containing itself.
 */
#include "content/link/ObjectTree.h"

#include <deque>

#include "engine/core/Text.h"
#include "engine/io/ReflectedValues.h"
#include "engine/scene/Component.h"

namespace kova {
namespace {

constexpr auto npos = std::string_view::npos;

/// "Crate#2" is the second object called "Crate".
std::string_view WithoutNumber(std::string_view name) { return name.substr(0, name.find('#')); }

// Works from the last name of the path backwards. For "Room/Arm/Hand" the node must be called
// Hand, and then some object above it, not necessarily its parent, must match "Room/Arm".
bool Matches(const ObjectNode& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0, so the whole path is compared.
    if (node.name != path.substr(slash + 1)) return false;
    if (slash == npos) return true;
    for (const ObjectNode* above = node.parent; above; above = above->parent) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// Tests `top` itself too, then its descendants level by level, so that shallower matches come
// first. The subtree of `skipped` is left out, and null skips nothing.
void FindBreadthFirst(const ObjectNode& top, const ObjectNode* skipped, std::string_view path,
                      std::vector<const ObjectNode*>& found) {
    for (std::deque<const ObjectNode*> queue{&top}; !queue.empty(); queue.pop_front()) {
        if (Matches(*queue.front(), path)) found.push_back(queue.front());
        for (const auto& child : queue.front()->children) {
            if (child.get() != skipped) queue.push_back(child.get());
        }
    }
}

// Parameters

const Value& Argument(const Value& parameters, std::string_view name, const Value& where) {
    // A parameter that is declared but null counts as found; only an undeclared name fails.
    if (const Value* argument = parameters.Find(name)) return *argument;
    std::vector<std::string> names;
    for (const auto& parameter : parameters.members()) names.push_back(parameter.key);
    where.Fail(fmt::format("There is no parameter '{}'.{}", name, DidYouMean(name, names)));
}

std::string Interpolated(std::string text, const Value& parameters, const Value& where) {
    for (std::size_t at = 0, end; (at = text.find("${", at)) != npos && (end = text.find('}', at)) != npos;) {
        const Value& argument = Argument(parameters, std::string_view(text).substr(at + 2, end - at - 2), where);
        const std::string filling = argument.isNull()     ? ""
                                    : argument.isNumber() ? FormatNumber(argument.AsDouble())
                                                          : argument.AsString();
        text.replace(at, end - at + 1, filling);
        // The search resumes after the filling, so a "${" inside an argument is not expanded
        // again. In "Door${n}" with the text "12" for n, positions 4 to 7 are replaced and the
        // search goes on from 6. A "${" that is never closed stays as written.
        at += filling.size();
    }
    return text;
}

/// Says whether the value is still there: one that stands for a parameter without an argument is left out.
bool Substitute(Value& value, const Value& parameters) {
    if (value.isList()) {
        std::erase_if(value.items(), [&](Value& item) { return !Substitute(item, parameters); });
    } else if (value.isMap()) {
        std::erase_if(value.members(), [&](Value::Member& member) {
            // A key is a bare string without an origin, so a mistake in it is reported at its
            // value.
            member.key = Interpolated(std::move(member.key), parameters, member.value);
            return !Substitute(member.value, parameters);
        });
    } else if (value.isString()) {
        const std::string& text = value.AsString();
        // Packed data, such as a level's meshes, may spell "${" by chance. Unlike any text, it has zeros in it.
        if (text.find('\0') != npos) return true;
        // A string that is nothing but "$name" becomes the argument itself, so a list or a number
        // keeps its kind, whereas "${name}" always yields text. A null argument makes the caller
        // drop the item or member altogether.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
            value = Value(Argument(parameters, text.substr(1), value));
            return !value.isNull();
        }
        // Assigning the new text replaces the whole value, so the origin is put back for later
        // reports to point at the right place.
        const Value::Origin origin = value.origin;
        if (text.find("${") != npos) value = Interpolated(text, parameters, value);
        value.origin = origin;
    }
    return true;
}

// Works on a copy, so the same template can be applied again with other arguments. "params" is
// taken out because ApplyKey would reject it as an unknown key. Arguments that match no parameter
// are ignored here; Extend reports them.
Value WithArguments(Value definition, const Value& arguments) {
    Value parameters = definition.Take("params");
    for (Value::Member& parameter : parameters.members()) {
        if (const Value* argument = arguments.Find(parameter.key)) parameter.value = *argument;
    }
    Substitute(definition, parameters);
    return definition;
}

// Components

const TypeInfo& RequireComponentClass(std::string_view name, const Value& where) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) FailUnknownClass(name, where);
    if (!type->IsA(TypeOf<Component>())) where.Fail(fmt::format("{} is not described as a kind of Component.", name));
    return *type;
}

/// The `index`th component of a class, or the end.
auto FindPart(ObjectNode& node, const TypeInfo& type, std::size_t index = 0) {
    // The index goes down only at components that are of the class, subclasses included, because
    // && skips the decrement for the others. For index 1 in A, B, A, the first A lowers it to 0, B
    // leaves it, and the last A is found.
    return std::ranges::find_if(node.components,
                                [&](const ObjectNode::Part& part) { return part.type->IsA(type) && index-- == 0; });
}

auto RequirePart(ObjectNode& node, std::string_view className, const Value& where) {
    const auto part = FindPart(node, RequireComponentClass(className, where));
    if (part == node.components.end()) where.Fail(fmt::format("'{}' has no {}.", node.name, className));
    return part;
}

void WritePart(ObjectNode& node, const TypeInfo& type, std::size_t index, const Value& fields,
               const ObjectNode& scope) {
    auto part = FindPart(node, type, index);
    // An abstract class may still be written to when a subclass of it is already there; it fails
    // only if a component would have to be made.
    if (part == node.components.end()) {
        if (!type.create) fields.Fail(fmt::format("{} is abstract: name one of its subclasses.", type.name));
        part = node.components.insert(part, {&type});
    }
    // A null adds the component but no writing, which leaves it without fields from here.
    if (!fields.isNull()) part->writings.push_back({type.shorthand ? type.Expand(fields) : fields, &scope});
}

void WriteComponent(ObjectNode& node, const TypeInfo& type, const Value& value, const ObjectNode& scope) {
    // A list may itself be the shorthand for one component, so for a class with a shorthand it
    // means several only if all its items are maps. An empty list counts as several and writes
    // nothing.
    const bool isSeveral = value.isList() && (!type.shorthand || std::ranges::all_of(value.items(), &Value::isMap));
    if (!isSeveral) return WritePart(node, type, 0, value, scope);
    for (std::size_t i = 0; i < value.items().size(); ++i) WritePart(node, type, i, value.items()[i], scope);
}

ObjectNode& RequireBelow(ObjectNode& node, std::string_view path, const Value& where) {
    ObjectNode* found = node.FindBelow(path);
    if (!found) where.Fail(fmt::format("There is no '{}' under '{}'.{}", path, node.name, node.Suggest(path)));
    return *found;
}

void Remove(ObjectNode& node, const Value& name) {
    const TypeInfo* type = TypeInfo::Find(name.AsString());
    // A component takes precedence over an object of the same name. A class that the node does not
    // have falls through to the search for an object.
    if (const auto part = type ? FindPart(node, *type) : node.components.end(); part != node.components.end()) {
        node.components.erase(part);
        return;
    }
    const ObjectNode* doomed = &RequireBelow(node, name.AsString(), name);
    // RequireBelow does not return the node itself, so what it finds has a parent.
    std::erase_if(doomed->parent->children, [&](const auto& child) { return child.get() == doomed; });
}

ObjectNode& AddChild(ObjectNode& parent, std::string name) {
    // Each child is allocated separately, so its address holds while siblings are added. The
    // parent and scope pointers depend on that.
    return *parent.children.emplace_back(new ObjectNode{std::move(name), &parent});
}

std::vector<Value> OneOrMany(const Value& value) {
    // The bool is the number of copies: none for null, one for anything else.
    return value.isList() ? value.items() : std::vector<Value>(!value.isNull(), value);
}

}  // namespace

std::vector<const ObjectNode*> ObjectNode::FindNearby(std::string_view path) const {
    std::vector<const ObjectNode*> found;
    // Climbs one parent at a time and skips the subtree just searched, so no object is found
    // twice. From a Hand in an Arm in a Body, it searches the Hand, then the Arm without the Hand,
    // then the Body without the Arm.
    for (const ObjectNode *top = this, *searched = nullptr; top; searched = std::exchange(top, top->parent)) {
        FindBreadthFirst(*top, searched, path, found);
    }
    return found;
}

ObjectNode* ObjectNode::FindBelow(std::string_view path) {
    std::vector<const ObjectNode*> found;
    FindBreadthFirst(*this, nullptr, path, found);
    // The search includes its starting node, which is not below itself.
    std::erase(found, this);
    return found.empty() ? nullptr : const_cast<ObjectNode*>(found.front());
}

void ObjectNode::ListInOrder(std::vector<const ObjectNode*>& nodes) const {
    nodes.push_back(this);
    for (const auto& child : children) child->ListInOrder(nodes);
}

std::string ObjectNode::Suggest(std::string_view path) const {
    // Goes up to the root first, so the suggestion can name an object that exists outside the part
    // that was searched.
    if (parent) return parent->Suggest(path);
    std::vector<const ObjectNode*> nodes;
    ListInOrder(nodes);
    std::vector<std::string> names;
    for (const ObjectNode* node : nodes) names.push_back(node->name);
    return DidYouMean(path.substr(path.rfind('/') + 1), names);
}

std::unique_ptr<ObjectNode> ObjectTreeBuilder::Build(std::string_view path, const Value& definition) {
    auto root = std::make_unique<ObjectNode>();
    root->name = path.substr(path.rfind('/') + 1);
    // Starting with the definition itself catches a template that leads back to itself. The
    // comparison is by address, so this needs the same Value that the templates map points to.
    extending_ = {&definition};
    diagnostics_.Try(definition.origin, [&] { Apply(*root, WithArguments(definition, {}), *root); });
    return root;
}

const Value& ObjectTreeBuilder::RequireTemplate(std::string_view path, const Value& where) const {
    // "/props/Crate" and "props/Crate" name the same template.
    if (path.starts_with('/')) path.remove_prefix(1);
    if (const auto found = templates_.find(path); found != templates_.end()) return *found->second;
    std::vector<std::string> paths;
    for (const auto& [known, definition] : templates_) paths.push_back(known);
    where.Fail(fmt::format("There is no template '{}'.{}", path, DidYouMean(path, paths)));
}

void ObjectTreeBuilder::Apply(ObjectNode& node, const Value& written, const ObjectNode& scope) {
    if (written.isString()) return Extend(node, written, {});

    // The order matters: the bases must have built their objects before anything can be replaced
    // or removed, and both happen before the object's own keys, so that these reach the new class
    // and can add a removed name afresh.
    Extend(node, written["template"], written["with"]);
    for (const auto& [from, to] : written["replace"].members())
        RequirePart(node, from, to)->type = &RequireComponentClass(to.AsString(), to);
    for (const Value& name : OneOrMany(written["remove"])) Remove(node, name);
    for (const auto& [key, value] : written.members()) {
        // Each key is tried separately, so a mistake in one leaves the others applied. A value
        // whose origin has no file is reported at the object instead.
        diagnostics_.Try(value.origin.file ? value.origin : written.origin, [&] { ApplyKey(node, key, value, scope); });
    }
}

void ObjectTreeBuilder::ApplyKey(ObjectNode& node, const std::string& key, const Value& value,
                                 const ObjectNode& scope) {
    static const std::vector<std::string> kProperties{"position", "rotation", "scale", "tag", "layer", "active"};
    static const std::vector<std::string> kOthers{"children", "edit", "template", "with",   "replace",
                                                  "remove",   "name", "abstract", "bundle", "lift"};

    // A capital letter marks a component class. An empty key has '\0' here and ends up as unknown.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        WriteComponent(node, RequireComponentClass(key, value), value, scope);
    } else if (key == "children") {
        ApplyChildren(node, value, scope);
    } else if (key == "edit") {
        // Keys are applied in the order of the members, so an edit finds only the children that
        // exist by then.
        for (const auto& [path, edit] : value.members()) {
            diagnostics_.Try(edit.origin, [&] { Apply(RequireBelow(node, path, edit), edit, scope); });
        }
    } else if (std::ranges::count(kProperties, key)) {
        node.properties.Set(key, value);
    } else if (!std::ranges::count(kOthers, key)) {
        // The keys in kOthers that have no branch above pass without effect here; Apply and
        // ApplyChildren read several of them directly.
        value.Fail(
            fmt::format("An object has no '{}'.{}{}", key, DidYouMean(key, kProperties), DidYouMean(key, kOthers)));
    }
}

void ObjectTreeBuilder::Extend(ObjectNode& node, const Value& bases, const Value& arguments) {
    Value accepted = Value::Map();
    for (const Value& path : OneOrMany(bases)) {
        const Value& base = RequireTemplate(path.AsString(), path);
        if (std::ranges::count(extending_, &base)) path.Fail(fmt::format("'{}' contains itself.", path.AsString()));
        // Parameters are gathered from all bases and the arguments checked after the loop, since
        // an argument may be meant for just one of them.
        for (const auto& parameter : base["params"].members()) accepted.Set(parameter.key, {});

        extending_.push_back(&base);
        // The node becomes the scope, so `root` in a template means the object that extends it.
        // Try reports a mistake inside the template and returns, which keeps the push and pop
        // paired.
        diagnostics_.Try(path.origin, [&] { Apply(node, WithArguments(base, arguments), node); });
        extending_.pop_back();
    }
    for (const auto& [name, argument] : arguments.members()) Argument(accepted, name, argument);
}

void ObjectTreeBuilder::ApplyChildren(ObjectNode& node, const Value& children, const ObjectNode& scope) {
    // A list adds a new object for each item, even if the name is taken. The name is the last part
    // of the path, so "props/Crate" gives "Crate".
    if (children.isList()) {
        for (const Value& child : children.items()) {
            const std::string& name = (child.isString()     ? child
                                       : child.Find("name") ? child["name"]
                                                            : child.Require("template"))
                                          .AsString();
            diagnostics_.Try(child.origin,
                             [&] { Apply(AddChild(node, name.substr(name.rfind('/') + 1)), child, scope); });
        }
        return;
    }
    for (const auto& [key, child] : children.members()) {
        // In a map, a key that matches a direct child changes that child instead of adding
        // another. Unlike "edit", this does not look deeper.
        const auto known =
            std::ranges::find(node.children, key, [](const auto& other) -> const auto& { return other->name; });
        ObjectNode& target = known != node.children.end() ? **known : AddChild(node, key);
        diagnostics_.Try(child.origin, [&] { Apply(target, child, scope); });
    }
}

// The view points into `name`, so it must not outlive the node or a change of the name.
std::string_view ObjectNode::shownName() const { return WithoutNumber(name); }

}  // namespace kova
