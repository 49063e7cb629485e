/*
 * Holds a loosely typed value, reads it out with checks, and packs it into bytes and back. The
 * accessors either give the wanted kind or throw a `DataError` through `Fail`, which puts the
 * value's origin in front. A null value turns into a list or map when it is first changed as one.
 * `Encode` writes a kind byte and then the content, nested values included, and `Decoder` reads
 * the same layout back, distrusting the counts and lengths it meets.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

namespace kova {
namespace {

using Kind = Value::Kind;

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes the
// bytes 172 and 2.
void WriteNumber(std::string& out, std::uint64_t number) {
    for (; number >= 128; number >>= 7) out += char(number | 128);
    out += char(number);
}

void WriteText(std::string& out, std::string_view text) {
    WriteNumber(out, text.size());
    out += text;
}

// A double's low bytes are mostly zero, so reversed it makes a short variable-length number.
std::uint64_t Reversed(std::uint64_t bits) { return __builtin_bswap64(bits); }

// The kind's number is part of the packed format, so reordering `Kind` would change what existing
// data means. Origins aren't written, nor is the spelling that `Word` keeps beside a number.
void Write(std::string& out, const Value& value) {
    out += char(value.kind());
    switch (value.kind()) {
        case Kind::Null: return;
        case Kind::Bool: return WriteNumber(out, value.AsBool());
        // A negative number is packed as its unsigned 64-bit pattern and so takes ten bytes; the
        // cast in `Read` restores the sign.
        case Kind::Int: return WriteNumber(out, value.AsInt64());
        // 1.0 takes three bytes this way, against nine without the reversal.
        case Kind::Float: return WriteNumber(out, Reversed(std::bit_cast<std::uint64_t>(value.AsDouble())));
        case Kind::String: return WriteText(out, value.AsString());
        case Kind::List:
            WriteNumber(out, value.items().size());
            for (const Value& item : value.items()) Write(out, item);
            return;
        case Kind::Map:
            WriteNumber(out, value.members().size());
            for (const auto& [key, member] : value.members()) {
                WriteText(out, key);
                Write(out, member);
            }
            return;
    }
}

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes) {}

    Value Read(int depth = 0) {
        // Damaged data could otherwise nest deeply enough to exhaust the stack.
        if (depth > kMaxDepth) Fail();
        switch (Kind(Take(1)[0])) {
            case Kind::Null: return {};
            case Kind::Bool: return Number() != 0;
            case Kind::Int: return std::int64_t(Number());
            case Kind::Float: return std::bit_cast<double>(Reversed(Number()));
            // The view is copied into the value, so the result doesn't depend on the packed bytes
            // staying alive.
            case Kind::String: return Take(Number());
            case Kind::List: return ReadList(depth);
            case Kind::Map: return ReadMap(depth);
        }
        // Reached when the kind byte matches none of the cases.
        Fail();
    }

private:
    static constexpr int kMaxDepth = 100;
    static constexpr std::uint64_t kMaxReserve = 64;  ///< A count is believed only as far as its items turn up.

    [[noreturn]] static void Fail() { throw DataError("The packed data is damaged."); }

    Value ReadList(int depth) {
        std::vector<Value> items;
        const std::uint64_t count = Number();
        // A damaged count can't claim a huge block of memory up front. Since an item takes at
        // least one byte, a count that is too high runs out of data and fails in `Take`.
        items.reserve(std::min(count, kMaxReserve));
        while (items.size() < count) items.push_back(Read(depth + 1));
        return Value::List(std::move(items));
    }

    // The members are built from braces, which evaluate from left to right, so the key is read
    // before its value as the format requires. Members keep the order they were written in.
    Value ReadMap(int depth) {
        std::vector<Value::Member> members;
        const std::uint64_t count = Number();
        members.reserve(std::min(count, kMaxReserve));
        while (members.size() < count) members.push_back({std::string(Take(Number())), Read(depth + 1)});
        return Value::Map(std::move(members));
    }

    std::string_view Take(std::uint64_t count) {
        // Compared with what is left before anything is cut off, so a false length ends in the
        // `DataError` for damaged data.
        if (count > rest_.size()) Fail();
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    std::uint64_t Number() {
        std::uint64_t number = 0;
        // Ten rounds, with shifts from 0 to 63, cover 64 bits. A tenth byte that still announces
        // another one is damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const char byte = Take(1)[0];
            number |= std::uint64_t(byte & 127) << shift;
            if (!(byte & 128)) return number;
        }
        Fail();
    }

    std::string_view rest_;
};

}  // namespace

Value::Value() = default;
Value::Value(bool value) : kind_(Kind::Bool), integer_(value) {}
Value::Value(int value) : kind_(Kind::Int), integer_(value) {}
Value::Value(std::int64_t value) : kind_(Kind::Int), integer_(value) {}
Value::Value(double value) : kind_(Kind::Float), real_(value) {}
Value::Value(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
// Without this overload a string literal would become a truth value, since C++ prefers turning a
// pointer into `bool` over a conversion through a class.
Value::Value(const char* text) : Value(std::string(text)) {}

Value Value::List() { return List({}); }
Value Value::Map() { return Map({}); }

Value Value::List(std::vector<Value> items) {
    Value list;
    // The non-const `items()` sets the kind, so even an empty list differs from null.
    list.items() = std::move(items);
    return list;
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map.members() = std::move(members);
    return map;
}

// Guesses the kind of an unquoted word: truth value, whole number, real number, then text. An
// integer too big for 64 bits falls through to a double, and "nan" stays a text.
Value Value::Word(std::string text) {
    Value word;
    if (text == "true" || text == "false") {
        word = text == "true";
    } else if (const auto integer = ParseInt64(text)) {
        word = *integer;
    } else if (const auto real = ParseDouble(text); real && !std::isnan(*real)) {
        word = *real;
    } else {
        return text;
    }
    // Comes after the assignments above, which replace the whole value. Thanks to the kept
    // spelling "007" reads as 7 through `AsInt` and as "007" through `AsString`.
    word.text_ = std::move(text);
    return word;
}

bool Value::AsBool() const {
    if (!isBool()) FailKind("true or false");
    return integer_ != 0;
}

int Value::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is too large.", number));
    return int(number);
}

std::int64_t Value::AsInt64() const {
    if (kind_ == Kind::Int) return integer_;
    // A real without a fraction passes, so 3.0 gives 3 and 3.5 fails. NaN fails too, as it differs
    // from itself. The limit lies just below 2^63, about 9.22e18, which keeps the cast within
    // range.
    if (kind_ != Kind::Float || real_ != std::trunc(real_) || std::abs(real_) > 9e18) FailKind("a whole number");
    return std::int64_t(real_);
}

double Value::AsDouble() const {
    if (!isNumber()) FailKind("a number");
    return kind_ == Kind::Int ? double(integer_) : real_;
}

const std::string& Value::AsString() const {
    // A word such as true or 12 may be read as text by its spelling; a number made in code has
    // none and fails.
    if (!isString() && text_.empty()) FailKind("a text");
    return text_;
}

const std::vector<Value>& Value::items() const {
    // Null counts as an empty list here, and as an empty map in `members()`.
    if (!isList() && !isNull()) FailKind("a list");
    return items_;
}

std::vector<Value>& Value::items() {
    // The const overload checks the kind and throws for anything but a list or null, so a text or
    // map can't be turned into a list by accident.
    std::as_const(*this).items();
    kind_ = Kind::List;
    return items_;
}

const std::vector<Value::Member>& Value::members() const {
    if (!isMap() && !isNull()) FailKind("a map");
    return members_;
}

std::vector<Value::Member>& Value::members() {
    std::as_const(*this).members();
    kind_ = Kind::Map;
    return members_;
}

const Value* Value::Find(std::string_view key) const {
    // Looks through the members without checking the kind, so a value that has none gives null
    // instead of an error.
    const auto found = std::ranges::find(members_, key, &Member::key);
    return found == members_.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
    // One lasting null to refer to, so lookups can be chained: `value["a"]["b"]` gives null when
    // "a" is missing.
    static const Value null;
    const Value* member = Find(key);
    return member ? *member : null;
}

const Value& Value::Require(std::string_view key) const {
    const Value* member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing.", key));
    return *member;
}

Value& Value::Set(std::string_view key, Value value) {
    // An existing member keeps its place in the order. The returned reference holds until members
    // are added or removed, since they live in a vector.
    if (Value* member = Find(key)) return *member = std::move(value);
    members().push_back({std::string(key), std::move(value)});
    return members_.back().value;
}

Value Value::Take(std::string_view key) {
    const auto found = std::ranges::find(members_, key, &Member::key);
    // A missing key and a member that holds null look the same to the caller.
    if (found == members_.end()) return {};
    Value taken = std::move(found->value);
    members_.erase(found);
    return taken;
}

Value& Value::Append(Value item) { return items().emplace_back(std::move(item)); }

void Value::Fail(std::string_view message) const {
    throw DataError(origin.file ? fmt::format("{}:{}: {}", origin.file, origin.line, message) : std::string(message));
}

void Value::FailKind(std::string_view expected) const {
    // Indexed by the kind, so the names must follow the order of `Kind`.
    constexpr const char* kKindNames[] = {"nothing", "a truth value", "a number", "a number",
                                          "a text",  "a list",        "a map"};
    constexpr std::size_t kShown = 60;
    // A text or word is quoted as written, cut to 60 bytes; other values, and an empty text, are
    // named by their kind.
    const std::string found = text_.empty() ? kKindNames[int(kind_)] : "'" + text_.substr(0, kShown) + "'";
    Fail(fmt::format("Expected {}, but found {}.", expected, found));
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : members()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // Raised on the member's value rather than on the map, so that the message carries the
        // origin of the entry at fault.
        value.Fail(fmt::format("Unknown key '{}'.{}", key,
                               DidYouMean(key, std::vector<std::string>(keys.begin(), keys.end()))));
    }
}

std::string Value::Encode() const {
    std::string bytes;
    Write(bytes, *this);
    return bytes;
}

Value Value::Decode(std::string_view bytes) { return Decoder(bytes).Read(); }

}  // namespace kova
