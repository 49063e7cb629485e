/*
 * Imports clips, timelines and animator graphs from YAML, and checks that other content names only
 * things that exist in them. The importers walk the top-level members of a source and hand each to
 * a reader inside its own Try. The checks run on assets loaded back through Resources, not on the
 * YAML, so they see states and clips after the readers have resolved them. Most end in
 * RequireAmong, which fails at the written name with a list of known names for a hint.
 */
#include "content/animation/ClipReader.h"
#include "content/animation/GraphReader.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

/// An event keeps its argument as text, and reads it as a bare word when it fires.
Value AsWord(const Value& argument) {
    // The word is a new value, so the origin is carried over by hand to keep a refusal tied to the
    // place where the argument is written.
    Value word = Value::Word(argument.AsString());
    word.origin = argument.origin;
    return word;
}

// A source holds several libraries, and the asset path joins library and clip: a clip Run in the
// library hero becomes hero/Run. GraphReader builds its clip paths the same way, so the two must
// change together.
void ImportClips(Source& source, Output& output) {
    for (const auto& [folder, library] : source.yaml().members()) {
        const ClipReader reader(library);
        for (const std::string& name : reader.names()) {
            output.Try(
                [&] { output.AddAsset(folder + '/' + name, TypeOf<AnimationClip>(), reader.Read(library[name])); });
        }
    }
}

// Here a member is a clip by itself, and its key is the whole asset path.
void ImportTimelines(Source& source, Output& output) {
    for (const auto& [path, written] : source.yaml().members()) {
        output.Try([&] {
            Value clip = written;
            // The default is set on a copy, and only when the key is missing, so a timeline that
            // writes `absolute: false` keeps it.
            if (!clip.Find("absolute")) clip.Set("absolute", true);
            // The whole file serves as the library, so `from` can start from another timeline by
            // its full key.
            output.AddAsset(path, TypeOf<AnimationClip>(), ClipReader(source.yaml()).Read(clip));
        });
    }
}

void ImportGraphs(Source& source, Output& output) {
    for (const auto& [path, graph] : source.yaml().members()) {
        output.Try([&] { output.AddAsset(path, TypeOf<AnimatorGraph>(), GraphReader::Read(graph, source)); });
    }
}

// `lack` is the start of the message and the quoted name follows it, as in "There is no state or
// clip 'Rnu'."
void RequireAmong(const std::vector<std::string>& known, const Value& name, std::string_view lack) {
    if (std::ranges::count(known, name.AsString()) == 0)
        name.Fail(fmt::format("{} '{}'.{}", lack, name.AsString(), DidYouMean(name.AsString(), known)));
}

// The layers are pooled, so a name passes when any layer has the state.
std::vector<std::string> StatesOf(const AnimatorGraph& graph) {
    std::vector<std::string> states;
    for (const AnimatorGraph::Layer& layer : graph.layers) {
        for (const AnimatorGraph::State& state : layer.states) states.push_back(state.name);
    }
    return states;
}

void RequirePlayable(const Value& name) {
    std::vector<std::string> known;
    for (const auto& graph : Resources::LoadAll<AnimatorGraph>("")) {
        std::ranges::move(StatesOf(*graph), std::back_inserter(known));
    }
    for (const auto& clip : Resources::LoadAll<AnimationClip>("")) known.push_back(clip->name());
    RequireAmong(known, name, "There is no state or clip");
}

/// A clip doesn't know what it will play on, so an event passes when any component could take it.
void CheckEvent(const Value& event) {
    const std::string& name = event["method"].AsString();
    const Value* argument = event.Find("argument");
    // Both methods take a name, and reading it as a word can't tell whether anything bears that
    // name, so it is looked up instead.
    if (argument && (name == "Play" || name == "FadeTo")) return RequirePlayable(*argument);

    // Gathers method names of all components on the way, for the hint if none matches.
    std::vector<std::string> known;
    std::exception_ptr refusal;
    for (const TypeInfo* type : TypeInfo::described()) {
        if (!type->IsA(TypeOf<Component>())) continue;
        for (const MethodInfo& method : type->methods()) known.emplace_back(method.name);
        // Whether there is an argument is part of the search, so a method that takes one isn't
        // found for an event without.
        const MethodInfo* method = type->FindMethod(name, argument != nullptr);
        if (!method) continue;
        try {
            // The value is read into a throwaway box just to see whether the read throws.
            if (argument) ReadValue(AsWord(*argument), Box(*method->argument).get());
            return;
        } catch (const DataError&) {
            // A refusal isn't final, because a later component may have a method of the same name
            // that takes this argument. The last one is kept.
            refusal = std::current_exception();
        }
    }
    // Some component had the method but refused the argument, which tells the writer more than the
    // message below would.
    if (refusal) std::rethrow_exception(refusal);
    event.Fail(fmt::format("No component has a method '{}' {} an argument.{}", name, argument ? "with" : "without",
                           DidYouMean(name, known)));
}

void CheckClip(const Value& clip) { std::ranges::for_each(clip["events"].items(), CheckEvent); }

/// None for an animator that is given its graph during play.
Asset<AnimatorGraph> GraphOf(const Value& animator) {
    const Value& path = animator["graph"];
    return path.isString() ? Resources::Load<AnimatorGraph>(path.AsString()) : nullptr;
}

// Without a graph there is nothing to compare with, so any name passes.
void RequireState(const Value& animator, const Value& name) {
    const Asset<AnimatorGraph> graph = GraphOf(animator);
    if (graph) RequireAmong(StatesOf(*graph), name, animator["graph"].AsString() + " has no state");
}

void RequireParameter(const Value& animator, const Value& name) {
    const Asset<AnimatorGraph> graph = GraphOf(animator);
    if (!graph) return;

    std::vector<std::string> parameters;
    for (const AnimatorGraph::Parameter& parameter : graph->parameters) parameters.push_back(parameter.name);
    RequireAmong(parameters, name, animator["graph"].AsString() + " has no parameter");
}

/// For a component that names states of its `animator`.
void CheckStateNames(const Value& fields, const ContentCheck::FieldsOf& fieldsOf) {
    for (const auto& [field, name] : fields.members()) {
        // Fields are picked by the end of their name in any case, so both `stateName` and
        // `startStateName` are checked. A new field with such a name is checked without a change
        // here.
        if (ToLower(field).ends_with("statename")) RequireState(fieldsOf(fields["animator"]), name);
    }
}

// Calls of other methods pass unchecked.
void CheckAnimatorCall(const Value& animator, std::string_view method, const Value& name) {
    if (method == "Play" || method == "FadeTo") RequireState(animator, name);
    if (method == "SetTrigger" || method == "SwitchOn" || method == "SwitchOff") RequireParameter(animator, name);
}

void CheckClipPlayerCall(const Value& player, std::string_view method, const Value& name) {
    if (method != "Play" || player.isNull()) return;

    // A player may hold a list, a single clip or both. The single one may be null here, and the
    // string test below skips it.
    std::vector<Value> paths = player["clips"].items();
    paths.push_back(player["clip"]);
    std::vector<std::string> clips;
    for (const Value& path : paths) {
        const auto clip = path.isString() ? Resources::Load<AnimationClip>(path.AsString()) : nullptr;
        // Calls name a clip by its own name, not by the path under which the player lists it.
        if (clip) clips.push_back(clip->name());
    }
    RequireAmong(clips, name, "This player holds no clip");
}

}  // namespace

KOVA_IMPORTER({.suffix = ClipReader::kSuffix, .import = ImportClips});
KOVA_IMPORTER({.suffix = ".timelines.yaml", .import = ImportTimelines});
KOVA_IMPORTER({.suffix = GraphReader::kSuffix, .import = ImportGraphs});
KOVA_CONTENT_CHECK({.className = "AnimationClip", .check = CheckClip});
KOVA_CONTENT_CHECK({.className = "Animator", .checkCall = CheckAnimatorCall});
KOVA_CONTENT_CHECK({.className = "ClipPlayer", .checkCall = CheckClipPlayerCall});
KOVA_CONTENT_CHECK({.className = "PlayAnimatorOnStart", .checkWithNeighbours = CheckStateNames});
KOVA_CONTENT_CHECK({.className = "AnimatorViewTransition", .checkWithNeighbours = CheckStateNames});

}  // namespace kova
