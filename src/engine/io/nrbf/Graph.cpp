/*
 * Parses a binary object stream into nodes that refer to each other by id. Run reads the header,
 * then object records up to the end record, and only then checks the references, because an object
 * may be named before it is read. Control goes from ReadObject through ReadMembers or ReadArray to
 * ReadSlots, and back to ReadObject for an object stored inside another. They all advance one
 * shared position through Read and Take, so the order of the calls is the layout of the stream and
 * can't be changed freely.
 */
#include "engine/io/nrbf/Graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Value.h"

namespace kova::nrbf {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxMembers = 256;
/// A run of nulls makes any number of slots from five bytes, so the stream's length is no limit on slots by itself.
/// Arrays with room to spare hold such runs, but never this many times the stream's bytes.
constexpr std::size_t kMaxSlots = 500'000;
constexpr std::size_t kMaxSlotsPerByte = 16;

}  // namespace

// Looks a member up by name, for nodes of a class only: an array has slots but no layout to name
// them. For "hp", both "hp" and "Unit+hp" match, while "maxhp" doesn't, as no plus sign stands
// before the ending. The first match in stored order wins.
Slot Node::Member(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A member that is private to a base class is stored as "Base+name".
        const std::string_view stored = layout->members[i].name;
        if (!stored.ends_with(name)) continue;
        if (stored.size() == name.size() || stored[stored.size() - name.size() - 1] == '+') return slots[i];
    }
    return {};
}

class Graph::Parser {
public:
    Parser(Graph& graph, std::string_view bytes) : graph_(graph), bytes_(bytes) {}

    void Run() {
        if (Read<RecordType>() != RecordType::Header) Fail("this is no object stream");
        graph_.rootId_ = Read<int>();
        Read<int>();  // The id of the header array, which only remote calls have.
        if (Read<int>() != 1 || Read<int>() != 0) Fail("unknown format version");

        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadObject(type, 0);
        CheckReferences();
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw DataError(fmt::format("Bad binary data at byte {}: {}.", position_, reason));
    }

    std::string_view Take(std::size_t count) {
        // Compares with what is left instead of adding to the position, which a huge count could
        // overflow. The position never passes the end, so the subtraction can't wrap.
        if (count > bytes_.size() - position_) Fail("the stream is cut off");
        position_ += count;
        return bytes_.substr(position_ - count, count);
    }

    template <class T>
    T Read() {
        T value;
        // Copied bytewise, as numbers in the stream may lie at any address. An enumeration can
        // come out with a number that has no name, which its users must expect.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view ReadString() {
        std::size_t length = 0;
        // Seven bits a byte, lowest first, with the top bit set while more follow: 0xAC 0x02 gives
        // 0x2C + (2 << 7) = 300. Five bytes are the most allowed.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::size_t(byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
        Fail("a text's length is malformed");
    }

    std::size_t ReadCount() {
        const int count = Read<int>();
        if (count < 0) Fail("a length is negative");
        return count;
    }

    /// Fails unless what follows holds `count` things of at least `bytesEach`, before anything is made for them.
    void CheckRoomFor(std::size_t count, std::size_t bytesEach) const {
        // Divides instead of multiplying, which could overflow. With 79 bytes left, ten items of
        // eight bytes fail, since 79 / 8 is 9.
        if (count > (bytes_.size() - position_) / bytesEach) Fail("a count is larger than what follows");
    }

    void Spend(std::size_t slots) {
        slotCount_ += slots;
        // A stream of 1,000 bytes may ask for 16,000 slots; from 31,250 bytes on, the fixed limit
        // rules. Callers spend before they make the slots.
        if (slotCount_ > std::min(kMaxSlots, kMaxSlotsPerByte * bytes_.size())) {
            Fail("the stream holds too many values");
        }
    }

    /// Library names decide nothing here, so their records are passed over.
    RecordType NextRecord() {
        RecordType type = Read<RecordType>();
        for (; type == RecordType::Library; type = Read<RecordType>()) {
            Read<int>();
            ReadString();
        }
        return type;
    }

    Slot ReadPrimitive(Primitive type) {
        const auto integer = [](std::int64_t value) { return Slot{Slot::Kind::Integer, value}; };
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte: return integer(Read<std::uint8_t>());
            case Primitive::SByte: return integer(Read<std::int8_t>());
            case Primitive::Int16: return integer(Read<std::int16_t>());
            case Primitive::UInt16: return integer(Read<std::uint16_t>());
            case Primitive::Int32: return integer(Read<std::int32_t>());
            case Primitive::UInt32: return integer(Read<std::uint32_t>());
            // All 64 bits are kept as they are, so an unsigned value from 2^63 up comes out
            // negative.
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan: return integer(Read<std::int64_t>());
            case Primitive::Single: return {.kind = Slot::Kind::Real, .real = Read<float>()};
            case Primitive::Double: return {.kind = Slot::Kind::Real, .real = Read<double>()};
            case Primitive::DateTime: return {Slot::Kind::Date, Read<std::int64_t>() & kDateTicksMask};
            case Primitive::Decimal: ReadString(); return {Slot::Kind::Other};
            // 0xE2 begins with three one bits, so two more bytes are taken. An ASCII byte begins
            // with none, and the maximum turns -1 into 0.
            case Primitive::Char:
                // One character of UTF-8, whose first byte says how many follow.
                Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));
                return {Slot::Kind::Other};
            default: Fail("unknown primitive type");
        }
    }

    /// Reads what follows a declared type, and gives the primitive type if values are stored bare.
    Primitive ReadTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            // Details that nothing uses must still be read, or the next value would start at the
            // wrong byte. A primitive array is a record of its own, so it counts as not bare.
            case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
            case BinaryType::SystemClass: ReadString(); break;
            case BinaryType::Class:
                ReadString();
                Read<int>();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: Fail("unknown member type");
        }
        return Primitive::None;
    }

    /// The fewest bytes a value of the type is stored in.
    static std::size_t SizeOf(Primitive type) {
        switch (type) {
            case Primitive::Int16:
            case Primitive::UInt16: return 2;
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single: return 4;
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::Double:
            case Primitive::DateTime: return 8;
            default: return 1;
        }
    }

    Primitive ReadPrimitiveType() {
        const auto type = Read<Primitive>();
        // None is what this parser uses for values that come as records. If a stream could name
        // it, values declared as bare would be read as records.
        if (type == Primitive::None) Fail("unknown primitive type");
        return type;
    }

    const ClassLayout& ReadLayout(bool namesLibrary) {
        // Nodes keep pointers to layouts, which a deque leaves in place as it grows at its end.
        ClassLayout& layout = graph_.layouts_.emplace_back(ClassLayout{ReadString()});
        const std::size_t count = ReadCount();
        if (count > kMaxMembers) Fail("a class has too many members");
        CheckRoomFor(count, 2);  // Each member has a name of a byte at least, and a type.

        for (std::size_t i = 0; i < count; ++i) layout.members.push_back({ReadString()});
        const std::string_view types = Take(count);
        for (std::size_t i = 0; i < count; ++i) layout.members[i].primitive = ReadTypeDetails(BinaryType(types[i]));
        if (namesLibrary) Read<int>();
        return layout;
    }

    const ClassLayout& ReadEarlierLayout() {
        // The id is that of an earlier object whose class is reused, not of a class. An object
        // that gives its own id fails, because its layout isn't set yet.
        const auto found = graph_.nodes_.find(Read<int>());
        if (found == graph_.nodes_.end() || !found->second.layout) Fail("an object's class was never described");
        return *found->second.layout;
    }

    /// Appends one value to `node`, or a run of nulls, without going beyond `total`.
    void ReadSlots(Node& node, Primitive primitive, std::size_t total, int depth) {
        if (primitive != Primitive::None) return node.slots.push_back(ReadPrimitive(primitive));

        std::size_t nulls = 1;
        switch (const RecordType type = NextRecord()) {
            case RecordType::TypedPrimitive: return node.slots.push_back(ReadPrimitive(Read<Primitive>()));
            case RecordType::Reference: return node.slots.push_back({Slot::Kind::Object, Read<int>()});
            case RecordType::Null: break;
            case RecordType::ShortNullRun: nulls = Read<std::uint8_t>(); break;
            case RecordType::NullRun: nulls = ReadCount(); break;
            default: return node.slots.push_back({Slot::Kind::Object, ReadObject(type, depth + 1)});
        }
        // Callers come here only while slots are missing, so the subtraction leaves at least 1. An
        // array of 10 with 7 filled takes a run of 3 nulls but not of 4.
        if (nulls == 0 || nulls > total - node.slots.size()) Fail("a run of nulls doesn't fit");
        node.slots.resize(node.slots.size() + nulls);
    }

    void ReadMembers(Node& node, const ClassLayout& layout, int depth) {
        node.kind = Node::Kind::Class;
        // Set before the members are read, so that objects nested in this one can already reuse
        // its class by id.
        node.layout = &layout;
        const std::size_t count = layout.members.size();
        Spend(count);
        while (node.slots.size() < count) ReadSlots(node, layout.members[node.slots.size()].primitive, count, depth);
    }

    void ReadArray(Node& node, RecordType type, int depth) {
        // Shape and then rank are read in stream order, which the short-circuit keeps. A
        // rectangular array passes if it has one dimension.
        if (type == RecordType::Array && (Read<ArrayShape>() > ArrayShape::Rectangular || Read<int>() != 1)) {
            Fail("an array has more than one dimension, or doesn't start at 0");
        }
        const std::size_t count = ReadCount();
        Primitive primitive = Primitive::None;
        if (type == RecordType::Array) primitive = ReadTypeDetails(Read<BinaryType>());
        if (type == RecordType::PrimitiveArray) primitive = ReadPrimitiveType();
        // Bare values take their size each. Other items may come in runs of nulls, which the slots bound.
        if (primitive != Primitive::None) CheckRoomFor(count, SizeOf(primitive));
        Spend(count);

        node.kind = Node::Kind::Array;
        while (node.slots.size() < count) ReadSlots(node, primitive, count, depth);
    }

    int ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) Fail("objects are nested too deeply");
        Spend(1);

        const int id = Read<int>();
        // Entered before its contents are read, so a nested object can't take the same id. An
        // unordered_map keeps its elements in place, so the reference to the node holds while
        // nested objects are added.
        const auto [place, isNew] = graph_.nodes_.try_emplace(id);
        if (!isNew) Fail("two objects have one id");

        Node& node = place->second;
        switch (type) {
            case RecordType::String: node.text = ReadString(); break;
            case RecordType::ClassWithId: ReadMembers(node, ReadEarlierLayout(), depth); break;
            case RecordType::ClassWithMembersAndTypes: ReadMembers(node, ReadLayout(true), depth); break;
            case RecordType::SystemClassWithMembersAndTypes: ReadMembers(node, ReadLayout(false), depth); break;
            case RecordType::Array:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray: ReadArray(node, type, depth); break;
            default: Fail("unexpected kind of record");
        }
        return id;
    }

    void CheckReferences() const {
        const auto check = [&](const Slot& slot) {
            if (slot.kind == Slot::Kind::Object && !graph_.nodes_.contains(slot.integer))
                Fail("a reference leads nowhere");
        };
        // Once this has passed, looking up the root or an object slot in the graph finds a node.
        check(graph_.root());
        for (const auto& [id, node] : graph_.nodes_) std::ranges::for_each(node.slots, check);
    }

    Graph& graph_;
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t slotCount_ = 0;
};

Graph::Graph(std::string_view bytes) { Parser(*this, bytes).Run(); }

}  // namespace kova::nrbf
