/*
 * Builds a tree of values while the YAML parser is still reading. Collections that have begun but
 * not ended wait on a stack. Whatever is finished goes through Add into the innermost of them, or
 * becomes the document when none is open. Syntax errors leave as a DataError with file and line,
 * for which the stack tells whether an open bracket is the likelier place.
 */
#include "content/pipeline/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

namespace kova {
namespace {

/// Builds values straight from the parser's events, which is several times quicker than going through its nodes.
class Builder : public YAML::EventHandler {
public:
    explicit Builder(const char* file) : file_(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // The parser marks an empty value at whatever follows it, so its key's line is the better one.
        const bool hasKey = !open_.empty() && open_.back().key;
        Value null = At(mark, {});
        if (hasKey) null.origin = open_.back().key->origin;
        Add(std::move(null), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Add records an anchor when its value is complete, so an alias inside the anchored
        // collection finds no entry yet.
        if (!anchors_.contains(anchor)) At(mark, {}).Fail("An anchor cannot be used inside itself.");
        Add(anchors_[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The parser tags quoted scalars with "!" and plain ones with "?". A quoted '12' therefore
        // stays text, while a plain 12 goes through Value::Word.
        const bool isQuoted = tag == "!";
        Add(At(mark, isQuoted ? Value(text) : Value::Word(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value style) override {
        open_.push_back({At(mark, Value::List()), anchor, {}, {}, style == YAML::EmitterStyle::Flow ? '[' : '\0'});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override {
        open_.push_back({At(mark, Value::Map()), anchor, {}, {}, style == YAML::EmitterStyle::Flow ? '{' : '\0'});
    }

    /// The innermost [ or { that was still open when the parser gave up, if it opened on an earlier line: an
    /// unclosed bracket is only noticed where something can no longer belong to it, often lines below.
    const Value* UnclosedBracket(int errorLine, char& bracket) const {
        for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
            if (!open->bracket) continue;
            // The innermost bracket alone decides. If it opened on the error's own line, an outer
            // one from further up is not blamed.
            if (open->value.origin.line >= errorLine) return nullptr;
            bracket = open->bracket;
            return &open->value;
        }
        return nullptr;
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value document;

private:
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;
        std::vector<Value> merged;
        char bracket = '\0';  ///< For a collection written in brackets.
    };

    Value At(const YAML::Mark& mark, Value value) const {
        // The parser counts lines from zero.
        value.origin = {file_, mark.line + 1};
        return value;
    }

    void Close() {
        // Taken off the stack first, so that Add finds the parent on top.
        Open closed = std::move(open_.back());
        open_.pop_back();
        for (const Value& merged : closed.merged) {
            for (const auto& [key, value] : merged.members()) {
                // Merging waits until the map is complete, so its own keys win wherever the <<
                // stood: {<<: {a: 1, b: 2}, b: 3} gives a = 1 and b = 3. Of several merged maps,
                // the first one with a key wins.
                if (!closed.value.Find(key)) closed.value.Set(key, value);
            }
        }
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Value value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
        if (open_.empty()) {
            document = std::move(value);
        } else if (Open& parent = open_.back(); parent.value.isList()) {
            parent.value.Append(std::move(value));
        } else if (!parent.key) {
            parent.key = std::move(value);
        } else {
            // In a map, keys and values arrive in turn. Taking the key out here makes the next
            // value count as a key again.
            AddMember(parent, *std::exchange(parent.key, {}), std::move(value));
        }
    }

    static void AddMember(Open& map, const Value& key, Value value) {
        // Comes before the check for duplicates, so one map may have several merges.
        if (key.AsString() == "<<") return map.merged.push_back(std::move(value));
        if (map.value.Find(key.AsString())) key.Fail(fmt::format("'{}' is written twice.", key.AsString()));
        // Mistakes in a member are shown at its key, even if the value starts further down or
        // comes from an alias.
        value.origin = key.origin;
        map.value.members().push_back({key.AsString(), std::move(value)});
    }

    const char* file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Value> anchors_;
};

}  // namespace

Value ParseYaml(const std::string& text, const char* file) {
    std::istringstream stream(text);
    Builder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
        return std::move(builder.document);
    } catch (const YAML::Exception& error) {
        const int line = error.mark.line + 1;
        char bracket = '\0';
        if (const Value* open = builder.UnclosedBracket(line, bracket)) {
            throw DataError(
                fmt::format("{}:{}: This is not valid YAML: the '{}' here is not closed before line {} ({}).", file,
                            open->origin.line, bracket, line, error.msg));
        }
        throw DataError(fmt::format("{}:{}: This is not valid YAML: {}.", file, line, error.msg));
    }
}

}  // namespace kova
