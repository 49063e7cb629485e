#pragma once

#include <map>
#include <memory>

#include "content/pipeline/Diagnostics.h"
#include "engine/core/TypeInfo.h"

namespace kova {

/// An object of a template or scene, with everything that it extends and nests spelt out.
struct ObjectNode {
    /// One place that wrote fields for a component. Later ones override earlier ones.
    struct Writing {
        Value fields;
        const ObjectNode* scope;  ///< What `root` means there.
    };

    struct Part {
        const TypeInfo* type;
        std::vector<Writing> writings;
    };

    /// The objects that `path` may mean, the nearest first: those below this one, then those below its parent, and
    /// so on. "Arm/Hand" is a Hand anywhere under an Arm.
    std::vector<const ObjectNode*> FindNearby(std::string_view path) const;
    ObjectNode* FindBelow(std::string_view path);
    void ListInOrder(std::vector<const ObjectNode*>& nodes) const;
    std::string Suggest(std::string_view path) const;
    std::string_view shownName() const;

    std::string name;
    ObjectNode* parent = nullptr;
    Value properties = Value::Map();
    std::vector<Part> components;
    std::vector<std::unique_ptr<ObjectNode>> children;
};

/// Spells out templates: extension, nesting, parameters and overrides.
class ObjectTreeBuilder {
public:
    using Templates = std::map<std::string, const Value*, std::less<>>;

    ObjectTreeBuilder(const Templates& templates, Diagnostics& diagnostics)
        : templates_(templates), diagnostics_(diagnostics) {}

    std::unique_ptr<ObjectNode> Build(std::string_view path, const Value& definition);
    const Value& RequireTemplate(std::string_view path, const Value& where) const;

private:
    void Apply(ObjectNode& node, const Value& written, const ObjectNode& scope);
    void ApplyKey(ObjectNode& node, const std::string& key, const Value& value, const ObjectNode& scope);
    void Extend(ObjectNode& node, const Value& bases, const Value& arguments);
    void ApplyChildren(ObjectNode& node, const Value& children, const ObjectNode& scope);

    const Templates& templates_;
    Diagnostics& diagnostics_;
    std::vector<const Value*> extending_;
};

}  // namespace kova
