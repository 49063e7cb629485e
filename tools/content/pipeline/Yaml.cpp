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
        if (!anchors_.contains(anchor)) At(mark, {}).Fail("An anchor cannot be used inside itself.");
        Add(anchors_[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        const bool isQuoted = tag == "!";
        Add(At(mark, isQuoted ? Value(text) : Value::Word(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({At(mark, Value::List()), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({At(mark, Value::Map()), anchor});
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
    };

    Value At(const YAML::Mark& mark, Value value) const {
        value.origin = {file_, mark.line + 1};
        return value;
    }

    void Close() {
        Open closed = std::move(open_.back());
        open_.pop_back();
        for (const Value& merged : closed.merged) {
            for (const auto& [key, value] : merged.members()) {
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
            AddMember(parent, *std::exchange(parent.key, {}), std::move(value));
        }
    }

    static void AddMember(Open& map, const Value& key, Value value) {
        if (key.AsString() == "<<") return map.merged.push_back(std::move(value));
        if (map.value.Find(key.AsString())) key.Fail(fmt::format("'{}' is written twice.", key.AsString()));
        value.origin = key.origin;
        map.value.members().push_back({key.AsString(), std::move(value)});
    }

    const char* file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Value> anchors_;
};

}  // namespace

Value ParseYaml(const std::string& text, const char* file) {
    try {
        std::istringstream stream(text);
        Builder builder(file);
        YAML::Parser(stream).HandleNextDocument(builder);
        return std::move(builder.document);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: This is not valid YAML: {}.", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace kova
