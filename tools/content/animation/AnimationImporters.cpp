#include "content/animation/ClipReader.h"
#include "content/animation/GraphReader.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

/// An event keeps its argument as text, and reads it as a bare word when it fires.
Value AsWord(const Value& argument) {
    Value word = Value::Word(argument.AsString());
    word.origin = argument.origin;
    return word;
}

void ImportClips(Source& source, Output& output) {
    for (const auto& [folder, library] : source.yaml().members()) {
        const ClipReader reader(library);
        for (const std::string& name : reader.names()) {
            output.Try(
                [&] { output.AddAsset(folder + '/' + name, TypeOf<AnimationClip>(), reader.Read(library[name])); });
        }
    }
}

void ImportTimelines(Source& source, Output& output) {
    for (const auto& [path, written] : source.yaml().members()) {
        output.Try([&] {
            Value clip = written;
            if (!clip.Find("absolute")) clip.Set("absolute", true);
            output.AddAsset(path, TypeOf<AnimationClip>(), ClipReader(source.yaml()).Read(clip));
        });
    }
}

void ImportGraphs(Source& source, Output& output) {
    for (const auto& [path, graph] : source.yaml().members()) {
        output.Try([&] { output.AddAsset(path, TypeOf<AnimatorGraph>(), GraphReader::Read(graph, source)); });
    }
}

/// A clip doesn't know what it will play on, so an event passes when any component could take it.
void CheckEvent(const Value& event) {
    const std::string& name = event["method"].AsString();
    const Value* argument = event.Find("argument");
    std::vector<std::string> known;
    std::exception_ptr refusal;
    for (const TypeInfo* type : TypeInfo::described()) {
        if (!type->IsA(TypeOf<Component>())) continue;
        for (const MethodInfo& method : type->methods()) known.emplace_back(method.name);
        const MethodInfo* method = type->FindMethod(name, argument != nullptr);
        if (!method) continue;
        try {
            if (argument) ReadValue(AsWord(*argument), Box(*method->argument).get());
            return;
        } catch (const DataError&) {
            refusal = std::current_exception();
        }
    }
    if (refusal) std::rethrow_exception(refusal);
    event.Fail(fmt::format("No component has a method '{}' {} an argument.{}", name, argument ? "with" : "without",
                           DidYouMean(name, known)));
}

void CheckClip(const Value& clip) { std::ranges::for_each(clip["events"].items(), CheckEvent); }

/// For a component that names states of its `animator`.
void CheckStateNames(const Value& fields, const ContentCheck::FieldsOf& fieldsOf) {
    const Value graphPath = fieldsOf(fields["animator"])["graph"];
    const auto graph = graphPath.isString() ? Resources::Load<AnimatorGraph>(graphPath.AsString()) : nullptr;
    if (!graph) return;

    std::vector<std::string> states;
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        for (const AnimatorGraph::State& state : layer.states) states.push_back(state.name);
    }
    for (const auto& [field, name] : fields.members()) {
        if (!ToLower(field).ends_with("statename") || std::ranges::count(states, name.AsString())) continue;
        name.Fail(fmt::format("{} has no state '{}'.{}", graphPath.AsString(), name.AsString(),
                              DidYouMean(name.AsString(), states)));
    }
}

}  // namespace

KOVA_IMPORTER({.suffix = ClipReader::kSuffix, .import = ImportClips});
KOVA_IMPORTER({.suffix = ".timelines.yaml", .import = ImportTimelines});
KOVA_IMPORTER({.suffix = GraphReader::kSuffix, .import = ImportGraphs});
KOVA_CONTENT_CHECK({.className = "AnimationClip", .check = CheckClip});
KOVA_CONTENT_CHECK({.className = "PlayAnimatorOnStart", .checkWithNeighbours = CheckStateNames});
KOVA_CONTENT_CHECK({.className = "AnimatorViewTransition", .checkWithNeighbours = CheckStateNames});

}  // namespace kova
