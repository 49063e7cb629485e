/*
 * Gives importers their input and collects their results. Source looks things up in the shared
 * source tree or the resource list and notes each lookup by definition, path or resource name as a
 * dependency. Output only queues entries and error messages for later steps. Failures are thrown
 * as exceptions, which Output::Try turns into messages so that the remaining pieces can still run.
 */
#include "content/Importer.h"

#include "content/pipeline/SourceTree.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

namespace kova {

std::string Source::resourcePath() const { return tree_.ResourcePathOf(file_); }
const std::string& Source::text() const { return *tree_.Text(file_); }
const Value& Source::yaml() const { return tree_.Yaml(file_); }

void Source::Fail(std::string_view message) const { throw DataError(fmt::format("{}:1: {}", file_, message)); }

const Value* Source::FindDefinition(std::string_view suffix, std::string_view name) {
    // Noted before the search, so that a name not found is a dependency too: defining it later can
    // change the result.
    dependencies_.insert(fmt::format("definition\t{}\t{}", suffix, name));
    const auto& definitions = tree_.Definitions(suffix);
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : found->second;
}

const Value& Source::Definition(std::string_view suffix, const Value& name) {
    if (const Value* definition = FindDefinition(suffix, name.AsString())) return *definition;
    // The known names are gathered only on failure, to suggest a similar one. The error is raised
    // on the name itself, which points at the place that asked for it.
    std::vector<std::string> names;
    for (const auto& [known, definition] : tree_.Definitions(suffix)) names.push_back(known);
    name.Fail(fmt::format("No {} file defines '{}'.{}", suffix, name.AsString(), DidYouMean(name.AsString(), names)));
}

const std::string& Source::ReadFile(const Value& path) {
    // Noted before reading, so a file that cannot be read is still among the dependencies.
    dependencies_.insert("file\t" + path.AsString());
    const std::string* text = tree_.Text(path.AsString());
    if (!text) path.Fail(fmt::format("Cannot read {}.", path.AsString()));
    return *text;
}

// Only checks that the resource exists and notes it; loading is left to the caller.
void Source::Use(const Value& path) {
    dependencies_.insert("resource\t" + path.AsString());
    const std::vector<std::string> paths = Resources::List("");
    // The binary search relies on the resource list being sorted.
    if (std::ranges::binary_search(paths, path.AsString())) return;
    path.Fail(fmt::format("There is no resource '{}'.{}", path.AsString(), DidYouMean(path.AsString(), paths)));
}

void Output::AddAsset(std::string_view path, const Resource& asset) {
    const Typed whole = WholeObject(asset);
    // An object whose class has no reflected description cannot be written as a value. The path
    // goes into the message because there is no source value to blame.
    if (!whole.type) throw DataError(fmt::format("The class of {} is not described.", path));
    AddAsset(path, *whole.type, WriteValue(whole));
}

void Output::AddAsset(std::string_view path, const TypeInfo& type, Value fields) {
    // Stores the type by its full name and leaves the fields unchecked here.
    entries.push_back({std::string(path), type.fullName, std::move(fields)});
}

void Output::AddTemplate(std::string_view path, Value node) {
    entries.push_back({std::string(path), std::string(Pack::kTemplate), std::move(node)});
}
void Output::AddScene(std::string_view name, Value node) {
    entries.push_back({std::string(name), std::string(Pack::kScene), std::move(node)});
}
void Output::AddFile(std::string_view path, std::string bytes) {
    entries.push_back({std::string(path), std::string(kFile), std::move(bytes)});
}

// Entries that the piece added before it threw stay in the output. Exceptions not derived from
// std::exception pass through.
void Output::Try(const std::function<void()>& piece) {
    try {
        piece();
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
}

}  // namespace kova
