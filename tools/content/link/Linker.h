#pragma once

#include <set>
#include <unordered_map>

#include "content/link/ObjectTree.h"

namespace kova {

/// Checks what content wrote against the game's reflection, and turns it into what the game loads: flat lists of
/// objects, references by number, and every shorthand spelt out. A field with a mistake is reported and left out.
class Linker {
public:
    /// A resource that something names. Whether it exists is known only once every stage has run.
    struct AssetUse {
        Value path;
        const TypeInfo* type;
    };

    struct Linked {
        Value value;
        std::set<std::string> uses;  ///< The paths of the resources and templates that it names.
    };

    Linker(const ObjectTreeBuilder::Templates& templates, Diagnostics& diagnostics)
        : builder_(templates, diagnostics), diagnostics_(diagnostics) {}

    Linked LinkTemplate(std::string_view path, const Value& definition);
    Linked LinkScene(std::string_view name, const Value& definition);
    Linked LinkAsset(const TypeInfo& type, const Value& fields);

    const std::vector<AssetUse>& assetUses() const { return assetUses_; }
    /// Called with the fields written for each component and asset.
    std::function<void(const TypeInfo&, const Value&)> onRecord;
    /// Called with the class of the target, for each reaction that has an argument.
    std::function<void(const TypeInfo&, const Value&)> onCall;

private:
    struct Target {
        Value address;
        const TypeInfo* type;
    };
    using Accepts = std::function<bool(const TypeInfo&)>;

    const ObjectNode& TreeOf(std::string_view path, const Value& definition);
    Linked LinkObjects(const std::vector<const ObjectNode*>& nodes);
    Value LinkObject(const ObjectNode& node);
    Value LinkComponent(const ObjectNode::Part& part);

    Value Link(const Value& value, const TypeInfo& type);
    Value LinkFields(const Value& value, const TypeInfo& type, const TypeInfo* declaredAs = nullptr);
    Value LinkRecord(const Value& value, const TypeInfo& type);
    Value LinkSubclass(const Value& value, const TypeInfo& base);
    Value LinkRef(const Value& value, const TypeInfo& type);
    Value LinkReaction(const Value& value);

    std::vector<const ObjectNode*> Candidates(const std::string& name, const Value& where) const;
    std::optional<Target> FindTarget(const std::string& name, const Value& where, const Accepts& accepts);
    bool Fits(const TypeInfo& refType, const TypeInfo& targetType);

    ObjectTreeBuilder builder_;
    Diagnostics& diagnostics_;
    std::map<const Value*, std::unique_ptr<ObjectNode>> trees_;
    std::map<const TypeInfo*, std::unique_ptr<Object>> specimens_;
    std::vector<AssetUse> assetUses_;

    // What is being linked.
    std::unordered_map<const ObjectNode*, int> numbers_;
    std::set<std::string> uses_;
    const ObjectNode* node_ = nullptr;
    const ObjectNode* scope_ = nullptr;
};

}  // namespace kova
