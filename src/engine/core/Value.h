#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Data that is not what its reader expects. The message starts with file and line where those are known.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A tree of untyped data: what YAML, JSON and the resource pack all are before reflection gives them a type.
/// Asking it for the wrong kind throws a `DataError`.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, List, Map };

    /// Where content wrote it. The file name must outlive the value.
    struct Origin {
        const char* file = nullptr;
        int line = 0;
    };

    struct Member;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);

    static Value List();
    static Value List(std::vector<Value> items);
    static Value Map();
    static Value Map(std::vector<Member> members);
    /// An unquoted word from a text format: a number or a truth value if it looks like one, but still readable as text.
    static Value Word(std::string text);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isString() const { return kind_ == Kind::String; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const { return float(AsDouble()); }
    double AsDouble() const;
    const std::string& AsString() const;

    /// Null counts as an empty list or map, and becomes one when written to.
    const std::vector<Value>& items() const;
    std::vector<Value>& items();
    const std::vector<Member>& members() const;  ///< In the order in which they were written.
    std::vector<Member>& members();

    const Value* Find(std::string_view key) const;  ///< Null also when this is no map.
    Value* Find(std::string_view key);
    const Value& operator[](std::string_view key) const;  ///< A null value when there is no such member.
    const Value& Require(std::string_view key) const;
    Value& Set(std::string_view key, Value value);  ///< Adds or replaces; gives the stored value.
    Value Take(std::string_view key);               ///< Removes; gives a null value when there is no such member.
    Value& Append(Value item);

    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails, with a suggestion, on a member that is none of `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The compact binary form of the resource pack, without origins. Decoding checks every length.
    std::string Encode() const;
    static Value Decode(std::string_view bytes);

    Origin origin;

private:
    [[noreturn]] void FailKind(std::string_view expected) const;

    Kind kind_ = Kind::Null;
    union {
        std::int64_t integer_ = 0;
        double real_;
    };
    std::string text_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace kova
