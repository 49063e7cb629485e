/*
 * Fills the game's typed values from a binary object stream. Nrbf::Read first parses the bytes
 * into a Graph; then a Binder starts at the root and follows the target's type. Bind picks a step
 * by kind, and records, lists, maps and shared values call Bind again for what they hold. Classes
 * are matched to types by name, and members to fields likewise. The Binder keeps a running cost,
 * the path of records being filled and the shared records already made, so one Binder serves one
 * stream.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/io/Nrbf.h"
#include "engine/io/nrbf/Graph.h"

namespace kova {
namespace nrbf {
namespace {

constexpr std::size_t kMaxDepth = 64;
/// Whatever isn't shared is copied for each reference to it, so a short stream could ask for a great deal.
constexpr std::size_t kMaxBytesMade = 32 << 20;
constexpr std::size_t kLeastCost = 32;

std::string_view WithoutNamespace(std::string_view className) {
    // Cuts after the last dot or plus sign: "Game.Save+Slot" becomes "Slot". Without either,
    // find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return className.substr(className.find_last_of(".+") + 1);
}

// Sets what a null in the stream stands for. A field that the stream doesn't have ends up here as
// well, since Member gives a null slot for it, so its earlier value doesn't survive; only handles
// are left as they are.
void Zero(Typed value) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case TypeKind::Record:
            for (const FieldInfo& field : type.fields()) Zero(field.In(value.address));
            return;
        case TypeKind::String: return value.as<std::string>().clear();
        case TypeKind::Bytes: return value.as<Bytes>().clear();
        case TypeKind::List:
        case TypeKind::Optional: return type.resize(value.address, 0);
        case TypeKind::Map: return type.clear(value.address);
        case TypeKind::Shared: return type.share(value.address, nullptr, nullptr);
        case TypeKind::Asset:
        case TypeKind::Ref:
        case TypeKind::Reactions: return;
        default: std::memset(value.address, 0, type.size);
    }
}

/// Fills typed values from a graph. The target's type leads the way: the stream only answers.
class Binder {
public:
    explicit Binder(const Graph& graph) : graph_(graph) {}

    void Bind(const Slot& slot, Typed target) {
        const TypeInfo& type = *target.type;
        // Paid before anything is made. At the least cost of 32 bytes, the 32 MiB limit allows
        // 1,048,576 values.
        Spend(std::max(type.size, kLeastCost));
        if (slot.kind == Slot::Kind::Null) return Zero(target);

        switch (type.kind) {
            case TypeKind::Bool: target.as<bool>() = Expect(slot, Slot::Kind::Integer).integer != 0; return;
            case TypeKind::Int: target.as<int>() = ToInt(slot); return;
            case TypeKind::Int64: target.as<std::int64_t>() = Expect(slot, Slot::Kind::Integer).integer; return;
            case TypeKind::Float: target.as<float>() = float(Expect(slot, Slot::Kind::Real).real); return;
            case TypeKind::Double: target.as<double>() = Expect(slot, Slot::Kind::Real).real; return;
            case TypeKind::DateTime: target.as<DateTime>() = ToDate(slot); return;
            case TypeKind::Enum: target.as<int>() = ToEnum(slot, type); return;
            case TypeKind::String: target.as<std::string>() = ToText(slot); return;
            case TypeKind::Bytes: return BindBytes(slot, target.as<Bytes>());
            case TypeKind::List: return BindList(slot, target);
            case TypeKind::Map: return BindMap(slot, target);
            case TypeKind::Record: return BindRecord(slot, target);
            case TypeKind::Shared: return BindShared(slot, target);
            case TypeKind::Optional:
                type.resize(target.address, 1);
                return Bind(slot, {type.element, type.at(target.address, 0)});
            default: Fail("a handle cannot be stored");
        }
    }

private:
    struct SharedRecord {
        const TypeInfo* type;
        std::shared_ptr<void> record;
    };

    [[noreturn]] static void Fail(std::string_view reason) {
        throw DataError(fmt::format("Bad binary data: {}.", reason));
    }

    void Spend(std::size_t bytes) {
        bytesMade_ += bytes;
        if (bytesMade_ > kMaxBytesMade) Fail("it unfolds into too many values");
    }

    static const Slot& Expect(const Slot& slot, Slot::Kind kind) {
        if (slot.kind != kind) Fail("a value is of the wrong kind");
        return slot;
    }

    const Node& Expect(const Slot& slot, Node::Kind kind) const {
        // The slot's kind is tested first, since its number is an id only for an object. Graph has
        // checked that such an id has a node.
        const Node& node = graph_[Expect(slot, Slot::Kind::Object)];
        if (node.kind != kind) Fail("an object is of the wrong kind");
        return node;
    }

    const Node& ExpectClass(const Slot& slot, const TypeInfo& type) const {
        const Node& node = Expect(slot, Node::Kind::Class);
        if (WithoutNamespace(node.layout->name) != type.name) FailClass(node, type.name);
        return node;
    }

    const Node& ExpectContainer(const Slot& slot, std::string_view name) const {
        const Node& node = Expect(slot, Node::Kind::Class);
        if (!node.layout->name.starts_with(name)) FailClass(node, name);
        return node;
    }

    [[noreturn]] static void FailClass(const Node& node, std::string_view expected) {
        Fail(fmt::format("expected {}, not '{}'", expected, node.layout->name.substr(0, 80)));
    }

    static int ToInt(const Slot& slot) {
        if (!std::in_range<int>(Expect(slot, Slot::Kind::Integer).integer)) Fail("a number is out of range");
        return int(slot.integer);
    }

    static DateTime ToDate(const Slot& slot) {
        // The parser has masked off the top two bits, so the ticks can't be negative and one bound
        // is enough.
        if (Expect(slot, Slot::Kind::Date).integer > kMaxDateTicks) Fail("a date is out of range");
        return {slot.integer};
    }

    int ToEnum(const Slot& slot, const TypeInfo& type) const {
        // An enumeration comes either as a bare number or as an object with the number in its
        // value__ member. The number needn't have a name in the type.
        return ToInt(slot.kind == Slot::Kind::Object ? ExpectClass(slot, type).Member("value__") : slot);
    }

    std::string_view ToText(const Slot& slot) {
        const std::string_view text = Expect(slot, Node::Kind::String).text;
        // The text is copied for each value that refers to it, so it is paid for each time: 1 MiB
        // of text can't be used 33 times.
        Spend(text.size());
        return text;
    }

    /// The items of an array, or the used part of a generic list's array.
    std::span<const Slot> ItemsOf(const Slot& slot) {
        const Node& node = graph_[Expect(slot, Slot::Kind::Object)];
        std::span<const Slot> items = node.slots;
        if (node.kind != Node::Kind::Array) {
            const Node& list = ExpectContainer(slot, "System.Collections.Generic.List`1");
            // A list's array may have spare room: with _size 3 and 4 slots, the first 3 are used.
            // A negative size becomes a huge one here and fails the test below.
            const std::size_t size = ToInt(list.Member("_size"));
            items = Expect(list.Member("_items"), Node::Kind::Array).slots;
            if (size > items.size()) Fail("a list is longer than its array");
            items = items.first(size);
        }
        // One byte an item, which also covers those that never reach Bind, such as bytes and
        // skipped nulls.
        Spend(items.size());
        return items;
    }

    void BindBytes(const Slot& slot, Bytes& bytes) {
        bytes.clear();
        for (const Slot& item : ItemsOf(slot)) bytes.push_back(std::uint8_t(ToInt(item)));
    }

    static bool IsNullRecord(const Slot& slot, const TypeInfo& type) {
        // Null records are dropped from lists and maps, whereas a null text stays as an empty
        // item.
        return slot.kind == Slot::Kind::Null && type.kind == TypeKind::Shared;
    }

    void BindList(const Slot& slot, Typed list) {
        const TypeInfo& type = *list.type;
        std::size_t count = 0;
        type.resize(list.address, 0);
        for (const Slot& item : ItemsOf(slot)) {
            if (IsNullRecord(item, *type.element)) continue;
            // Growing the list may move its items, so the address is asked for after each resize.
            type.resize(list.address, ++count);
            Bind(item, {type.element, type.at(list.address, count - 1)});
        }
    }

    void BindMap(const Slot& slot, Typed map) {
        const TypeInfo& type = *map.type;
        type.clear(map.address);
        const Slot pairs = ExpectContainer(slot, "System.Collections.Generic.Dictionary`2").Member("KeyValuePairs");
        if (pairs.kind == Slot::Kind::Null) return;

        const Box key(*type.key);
        for (const Slot& item : ItemsOf(pairs)) {
            const Node& pair = ExpectContainer(item, "System.Collections.Generic.KeyValuePair`2");
            Bind(pair.Member("key"), key.get());
            const Slot value = pair.Member("value");
            if (!IsNullRecord(value, *type.element))
                Bind(value, {type.element, type.insert(map.address, key.get().address)});
        }
    }

    void BindRecord(const Slot& slot, Typed record) {
        const Node& node = ExpectClass(slot, *record.type);
        // Only records that are still being filled are in the path, so one object may fill two
        // fields side by side, but not a field within itself.
        if (std::ranges::count(path_, &node)) Fail("a record contains itself");
        if (path_.size() == kMaxDepth) Fail("records are nested too deeply");

        path_.push_back(&node);
        // Follows the type's fields, so members that the type doesn't know are ignored. Values go
        // straight into the fields, without the setters that Xml::Read uses.
        for (const FieldInfo& field : record.type->fields()) Bind(node.Member(field.name), field.In(record.address));
        path_.pop_back();
    }

    void BindShared(const Slot& slot, Typed shared) {
        const Node& node = graph_[Expect(slot, Slot::Kind::Object)];
        const TypeInfo& actual = ActualType(node, *shared.type->element);

        // Entered only once it is whole, so that no cycle of owners can ever form.
        auto known = sharedRecords_.find(&node);
        // Looked up by node, so references to one object share one record. On a cycle nothing is
        // found yet, a second record is begun, and BindRecord fails on meeting the node again.
        if (known == sharedRecords_.end()) {
            const std::shared_ptr<void> record = actual.CreateShared();
            Bind(slot, {&actual, record.get()});
            // Bind may have added entries and made the old iterator invalid, so it is taken anew
            // from emplace.
            known = sharedRecords_.emplace(&node, SharedRecord{&actual, record}).first;
        }
        if (!shared.type->Share(shared.address, known->second.record, *known->second.type)) {
            Fail("one object is used as two kinds");
        }
    }

    static const TypeInfo& ActualType(const Node& node, const TypeInfo& declared) {
        if (declared.kind != TypeKind::Record || !node.layout) return declared;

        const std::string_view name = WithoutNamespace(node.layout->name);
        const TypeInfo* actual = name == declared.name ? &declared : TypeInfo::Find(name);
        if (!actual || !actual->IsA(declared) || !actual->create) FailClass(node, declared.name);
        return *actual;
    }

    const Graph& graph_;
    std::vector<const Node*> path_;
    std::unordered_map<const Node*, SharedRecord> sharedRecords_;
    std::size_t bytesMade_ = 0;
};

}  // namespace
}  // namespace nrbf

void Nrbf::Read(std::string_view bytes, Typed target) {
    // Bytes that don't parse throw before the target is touched. An error while binding can leave
    // it partly filled, as Bind writes in place.
    const nrbf::Graph graph(bytes);
    nrbf::Binder(graph).Bind(graph.root(), target);
}

}  // namespace kova
