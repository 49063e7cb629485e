/*
 * Turns the YAML of an animator graph into the fields of an AnimatorGraph, with names replaced by
 * indices. Read first merges in the graphs it extends, then the constructor collects clip paths,
 * parameters and layers in that order, because each step looks names up in lists filled by an
 * earlier one. The top level of the source is itself the first layer. Clips get an index only when
 * a state uses them, so the result lists just those in use.
 */
#include "content/animation/GraphReader.h"

#include "content/animation/ClipReader.h"

namespace kova {
namespace {

using Graph = AnimatorGraph;

constexpr int kMaxDepth = 16;

// Callers store the result as a state, parameter or clip index, or cast it to an enum, so the
// order of `names` is part of the meaning.
int IndexOf(std::string_view name, const std::vector<std::string>& names, std::string_view what, const Value& where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) where.Fail(fmt::format("Unknown {} '{}'.{}", what, name, DidYouMean(name, names)));
    return int(found - names.begin());
}

// Null goes through items() as a list does, so it isn't wrapped as an entry of its own.
std::vector<Value> OneOrMany(const Value& value) {
    return value.isList() || value.isNull() ? value.items() : std::vector{value};
}

// The word counts only with a space on both sides, so "or" doesn't split a name like "floor".
std::vector<std::string> SplitAtWord(const std::string& text, std::string_view word) {
    return Split(ReplaceAll(text, fmt::format(" {} ", word), "\n"), '\n');
}

/// Maps merge member by member; anything else, and the clips of a blend, replace what was there.
void Merge(Value& base, const Value& changes) {
    for (const auto& [key, change] : changes.members()) {
        Value* known = base.Find(key);
        // If an extending graph writes only `speed` for the state Run, Run keeps its inherited
        // clip. A blend's thresholds are its keys, so merging them would mix two blends.
        if (known && known->isMap() && change.isMap() && key != "clips") {
            Merge(*known, change);
        } else {
            base.Set(key, change);
        }
    }
}

/// The source with all that it extends merged in. Its own clips are looked at first.
Value Flatten(const Value& source, Source& file, int depth = 0) {
    const Value* parent = source.Find("extends");
    if (!parent) return source;
    if (depth > kMaxDepth) parent->Fail("This graph extends itself.");

    // The parent is flattened first, so that changes apply from the farthest ancestor down to this
    // source.
    Value merged = Flatten(file.Definition(GraphReader::kSuffix, *parent), file, depth + 1);
    // Collected before Merge, which overwrites the parent's `clips`. A source with [a] over a
    // parent with [b] ends up with [a, b].
    Value libraries = Value::List(OneOrMany(source["clips"]));
    for (const Value& library : OneOrMany(merged["clips"])) libraries.Append(library);
    Merge(merged, source);
    merged.Set("clips", libraries);
    return merged;
}

}  // namespace

Value GraphReader::Read(const Value& source, Source& file) {
    const GraphReader reader(Flatten(source, file), file);
    Value fields = ToValue(reader.graph_);
    // Motions hold indices into this list, so its order must stay as UseClip built it.
    fields.Set("clips", ToValue(reader.usedClips_));
    return fields;
}

GraphReader::GraphReader(const Value& source, Source& file) {
    source.AllowOnly({"extends", "clips", "fade", "parameters", "default", "states", "any", "layers"});
    // Must precede the layers, whose transitions take it as their default duration.
    if (source.Find("fade")) fade_ = source["fade"].AsFloat();
    for (const Value& library : OneOrMany(source["clips"])) {
        // emplace keeps an entry that is already there, so the first library wins when two have a
        // clip of the same name. Flatten's order relies on this.
        for (const std::string& name : ClipReader(file.Definition(ClipReader::kSuffix, library)).names())
            clipPaths_.emplace(name, library.AsString() + '/' + name);
    }
    ReadParameters(source["parameters"]);

    graph_.layers.push_back(ReadLayer(source));
    for (const auto& [name, layer] : source["layers"].members()) {
        layer.AllowOnly({"mask", "weight", "default", "states", "any"});
        // Tested before the push, and the top-level layer counts towards the limit.
        if (graph_.layers.size() == Graph::kMaxLayers) layer.Fail("A graph has at most three layers.");
        graph_.layers.push_back(ReadLayer(layer));
    }
}

// A parameter is given by its initial value or by the name of its kind: `true` makes a flag, 3 an
// int, 3.0 a float, and the word `trigger` a trigger.
void GraphReader::ReadParameters(const Value& parameters) {
    for (const auto& [name, written] : parameters.members()) {
        Graph::Parameter parameter{name};
        if (written.isBool()) {
            parameter.initial = written.AsBool();
        } else if (written.isNumber()) {
            parameter.kind =
                written.kind() == Value::Kind::Int ? Graph::ParameterKind::Int : Graph::ParameterKind::Float;
            parameter.initial = written.AsFloat();
        } else {
            // The position in this list is cast to the enum, so the words must stay in the order
            // of ParameterKind.
            parameter.kind =
                Graph::ParameterKind(IndexOf(written.AsString(), {"bool", "int", "float", "trigger"}, "kind", written));
        }
        graph_.parameters.push_back(parameter);
        // Kept in step with `graph_.parameters`, so that an index into one fits the other.
        parameterNames_.push_back(name);
    }
}

Graph::Layer GraphReader::ReadLayer(const Value& written) {
    const Value& states = written.Require("states");
    stateNames_.clear();
    // All names are in place before any state is read, so a transition can lead to a state written
    // further down. The list is refilled for each layer, which keeps transitions within their
    // layer.
    for (const Value::Member& state : states.members()) stateNames_.push_back(state.key);
    if (stateNames_.empty()) states.Fail("A layer needs a state.");
    if (const Value* first = written.Find("default")) {
        // Puts the default state at index 0: Idle, Run, Jump with the default Jump becomes Jump,
        // Run, Idle. This has to happen before any index is handed out.
        std::swap(stateNames_[0], stateNames_[IndexOf(first->AsString(), stateNames_, "state", *first)]);
    }

    Graph::Layer layer;
    if (written.Find("weight")) layer.weight = written["weight"].AsFloat();
    for (const Value& part : OneOrMany(written["mask"])) layer.mask.push_back(part.AsString());
    for (const std::string& name : stateNames_) layer.states.push_back(ReadState(name, states[name]));
    layer.fromAnyState = ReadTransitions(written["any"]);
    return layer;
}

Graph::State GraphReader::ReadState(const std::string& name, const Value& written) {
    written.AllowOnly({"clip", "blend", "clips", "speed", "tag", "behaviours", "to", "then"});
    Graph::State state{name};
    if (written.Find("tag")) state.tag = written["tag"].AsString();
    if (written.Find("speed")) state.speed = written["speed"].AsFloat();
    if (state.speed <= 0) written["speed"].Fail("A state's speed must be above 0.");

    const Value* clip = written.Find("clip");
    // `clip` wins over `blend`. Both can be present when an extending graph gives a clip to a
    // state that was a blend.
    if (const Value* blend = written.Find("blend"); blend && !clip) {
        state.blendParameter = FindParameter(blend->AsString(), *blend);
        for (const auto& [key, each] : written.Require("clips").members()) {
            const std::optional<float> threshold = ParseFloat(key);
            if (!threshold) each.Fail(fmt::format("'{}' is no value of the blend parameter.", key));
            state.motions.push_back({UseClip(each.AsString(), each), *threshold});
        }
        // The motions were read in written order; sorting makes the thresholds ascend.
        std::ranges::sort(state.motions, {}, &Graph::Motion::threshold);
    } else if (!clip || clip->AsString() != "none") {
        // Without `clip`, the state plays the clip that bears its own name. The word "none" leaves
        // it without motions.
        state.motions.push_back({clip ? UseClip(clip->AsString(), *clip) : UseClip(name, written)});
    }

    for (const Value& behaviour : OneOrMany(written["behaviours"])) {
        // A bare word is short for a map with only a type.
        Value fields = behaviour.isMap() ? behaviour : Value::Map({{"type", behaviour}});
        fields.origin = behaviour.origin;
        state.behaviours.push_back(FromValue<std::shared_ptr<StateBehaviour>>(fields));
    }

    state.transitions = ReadTransitions(written["to"]);
    // `then` moves on when the state has played once, and comes after the transitions from `to`.
    if (const Value& next = written["then"]; !next.isNull()) {
        state.transitions.push_back(
            {.to = IndexOf(next.AsString(), stateNames_, "state", next), .exitTime = 1, .duration = fade_});
    }
    return state;
}

std::vector<Graph::Transition> GraphReader::ReadTransitions(const Value& targets) const {
    std::vector<Graph::Transition> transitions;
    for (const auto& [target, ways] : targets.members()) {
        for (const Value& way : OneOrMany(ways)) {
            Graph::Transition transition{.to = IndexOf(target, stateNames_, "state", way), .duration = fade_};
            if (way.isMap()) way.AllowOnly({"when", "after", "fade"});
            if (way.Find("after")) transition.exitTime = way["after"].AsFloat();
            if (way.Find("fade")) transition.duration = way["fade"].AsFloat();

            const Value& when = way.isMap() ? way["when"] : way;
            if (when.isNull()) {
                // Without a condition, the transition waits for the end of the state unless
                // `after` says otherwise. With a condition, the exit time stays unset unless
                // written.
                transition.exitTime = transition.exitTime.value_or(1);
                transitions.push_back(transition);
                continue;
            }
            for (const std::string& choice : SplitAtWord(when.AsString(), "or")) {
                // Each side of an "or" becomes a transition of its own, and "and" adds conditions
                // to it. "grounded and speed > 1 or hurt" gives two transitions, with two
                // conditions and one.
                transitions.push_back(transition);
                for (const std::string& condition : SplitAtWord(choice, "and")) {
                    transitions.back().conditions.push_back(ReadCondition(Trim(condition), when));
                }
            }
        }
    }
    return transitions;
}

Graph::Condition GraphReader::ReadCondition(std::string_view text, const Value& where) const {
    const std::vector<std::string> words = Split(text, ' ');
    // A bare name and "not name" carry no number, so they compare with the default of Condition.
    if (words.size() == 1) return {FindParameter(words[0], where), Graph::Comparison::NotEqual};
    if (words.size() == 2 && words[0] == "not") return {FindParameter(words[1], where), Graph::Comparison::Equal};

    // Any other count of words ends in the same message as a bad number.
    const std::optional<float> number = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
    if (!number) where.Fail(fmt::format("'{}' is no condition: write 'name', 'not name' or 'name > 1'.", text));
    // Cast to the enum, so the signs must stay in the order of Comparison; "speed > 1" gives 3.
    const int comparison = IndexOf(words[1], {"==", "!=", "<", ">"}, "comparison", where);
    return {FindParameter(words[0], where), Graph::Comparison(comparison), *number};
}

int GraphReader::FindParameter(std::string_view name, const Value& where) const {
    return IndexOf(name, parameterNames_, "parameter", where);
}

int GraphReader::UseClip(const std::string& name, const Value& where) {
    const auto names = std::views::keys(clipPaths_);
    // Called only to fail on an unknown name, so that the lookup below can't miss.
    IndexOf(name, {names.begin(), names.end()}, "clip", where);
    const std::string& path = clipPaths_.at(name);
    // A clip shared by several states is stored once, and they all get the same index.
    if (std::ranges::find(usedClips_, path) == usedClips_.end()) usedClips_.push_back(path);
    return IndexOf(path, usedClips_, "clip", where);
}

}  // namespace kova
