#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/nrbf/Format.h"

namespace kova::nrbf {

/// A member of an object or an item of an array.
struct Slot {
    enum class Kind : std::uint8_t { Null, Integer, Real, Date, Object, Other };

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  ///< Also a date's ticks and an object's id.
    double real = 0;
};

struct ClassLayout {
    struct Member {
        std::string_view name;
        Primitive primitive = Primitive::None;  ///< Set for one that is stored bare, without a record around it.
    };

    std::string_view name;
    std::vector<Member> members;
};

struct Node {
    enum class Kind : std::uint8_t { String, Array, Class };

    /// A null slot when there is no such member.
    Slot Member(std::string_view name) const;

    Kind kind = Kind::String;
    std::string_view text;
    const ClassLayout* layout = nullptr;
    std::vector<Slot> slots;
};

/// What a stream says, before any of it is believed: names and numbers, with nothing of the game's made from them.
/// It points into the bytes that it was parsed from.
class Graph {
public:
    /// Throws a `DataError` unless the stream is whole, within limits, and every reference in it leads somewhere.
    explicit Graph(std::string_view bytes);

    Slot root() const { return {Slot::Kind::Object, rootId_}; }
    const Node& operator[](const Slot& object) const { return nodes_.at(object.integer); }

private:
    class Parser;

    std::int64_t rootId_ = 0;
    std::deque<ClassLayout> layouts_;
    std::unordered_map<std::int64_t, Node> nodes_;
};

}  // namespace kova::nrbf
