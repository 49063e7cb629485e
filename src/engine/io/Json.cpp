/*
 * Converts between JSON text and `Value` trees. Parsing lets the nlohmann parser call a builder,
 * which keeps a stack of unfinished containers and moves each into its parent once it closes.
 * Reading a described record parses first, then drops null members and hands the tree to
 * reflection. Writing walks the tree recursively and leaves the quoting and number formats to
 * nlohmann.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace kova {

namespace {

// Also bounds the recursion of the functions below that walk a parsed tree.
constexpr std::size_t kMaxDepth = 64;
// Containers count as well, each when it closes: "[1,2]" makes three values.
constexpr std::size_t kMaxValues = 500'000;

/// Builds a `Value` straight from the parser's calls, so that the limits hold while the text is being read.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value TakeRoot() { return std::move(root_); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // From 2^63 upwards a number no longer fits the signed type and becomes a double, at the
        // cost of its last digits.
        return std::in_range<std::int64_t>(value) ? Add(std::int64_t(value)) : Add(double(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // Kept until the value arrives. A container opened in between has a key of its own, so
        // this one is still there when that container closes.
        open_.back().key = std::move(key);
        return true;
    }

    // Throwing ends the parse at once, which is why `Parse` need not look at the parser's result.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw DataError(fmt::format("Malformed JSON at byte {}.", position));
    }

private:
    struct Container {
        Value value;
        std::string key;
        std::unordered_map<std::string, std::size_t> places;  ///< Of the keys so far: a repeated one replaces.
    };

    bool Open(Value container) {
        if (open_.size() == kMaxDepth) throw DataError("The JSON is nested too deeply.");
        open_.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // Moved out first, since the pop destroys the container; after it, the top of the stack is
        // the parent, or the stack is empty and this is the root.
        Value finished = std::move(open_.back().value);
        open_.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Value value) {
        if (++valueCount_ > kMaxValues) throw DataError("The JSON holds too many values.");

        if (open_.empty()) {
            root_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.value.isList()) {
            parent.value.Append(std::move(value));
        } else {
            auto& members = parent.value.members();
            // Positions are kept rather than pointers because the member list moves as it grows.
            // In {"a":1,"b":2,"a":3} the last "a" finds place 0, which gives a=3, b=2 in that
            // order.
            const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
            if (isNew) members.push_back({parent.key});
            members[place->second].value = std::move(value);
        }
        return true;
    }

    Value root_;
    std::vector<Container> open_;
    std::size_t valueCount_ = 0;
};

// Null members go at every depth, so that their fields keep the defaults as if the keys were
// absent. Null items of a list stay, as removing them would shift the others.
void DropNullMembers(Value& value) {
    if (value.isList()) std::ranges::for_each(value.items(), DropNullMembers);
    if (!value.isMap()) return;

    std::erase_if(value.members(), [](const Value::Member& member) { return member.value.isNull(); });
    std::ranges::for_each(value.members(), DropNullMembers, &Value::Member::value);
}

std::string Literal(const nlohmann::json& scalar) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // instead.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Value Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::optional<Value> Json::TryParse(std::string_view text) {
    try {
        // Only a `DataError` becomes none; other exceptions, such as running out of memory, pass
        // through.
        return Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void Json::Read(std::string_view text, Typed target) {
    Value value = Parse(text);
    DropNullMembers(value);
    ReadValue(value, target, {.skipsUnknownFields = true});
}

std::string Json::Write(const Value& value) {
    std::vector<std::string> parts;
    switch (value.kind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Bool: return Literal(value.AsBool());
        case Value::Kind::Int: return Literal(value.AsInt64());
        // A whole number keeps its fraction, as in 1.0, and so is read back as a float rather than
        // an integer.
        case Value::Kind::Float: return Literal(value.AsDouble());
        case Value::Kind::String: return Literal(value.AsString());
        case Value::Kind::List:
            for (const Value& item : value.items()) parts.push_back(Write(item));
            return fmt::format("[{}]", fmt::join(parts, ","));
        case Value::Kind::Map:
            // Keys go through the same quoting as strings, so a quote or line break in one is
            // escaped.
            for (const auto& [key, member] : value.members()) parts.push_back(Literal(key) + ':' + Write(member));
            // Doubled braces stand for literal ones in a format string; the inner pair takes the
            // joined members.
            return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    return {};
}

}  // namespace kova
