#include "content/animation/ClipReader.h"
#include "content/animation/GraphReader.h"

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

}  // namespace

KOVA_IMPORTER({.suffix = ClipReader::kSuffix, .import = ImportClips});
KOVA_IMPORTER({.suffix = ".timelines.yaml", .import = ImportTimelines});
KOVA_IMPORTER({.suffix = GraphReader::kSuffix, .import = ImportGraphs});
KOVA_CONTENT_CHECK({.className = "AnimationClip", .check = CheckClip});

}  // namespace kova
