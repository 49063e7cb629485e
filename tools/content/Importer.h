// An importer turns one kind of source file into entries of the pack. It registers itself beside its code:
//
//     void ImportSounds(Source& source, Output& output) {
//         for (const auto& [path, recipe] : source.yaml().members()) output.AddAsset(path,
//         Synthesise(FromValue<Recipe>(recipe)));
//     }
//     KOVA_IMPORTER({.suffix = ".sounds.yaml", .import = ImportSounds, .isCached = true});
//
// To refuse something, call `Fail` on the value at fault. The engine is booted, without a window.
#pragma once

#include <filesystem>
#include <set>

#include "engine/core/Reflection.h"

namespace kova {

class SourceTree;

/// One file under content/, and the way to anything else that importing it needs.
class Source {
public:
    Source(SourceTree& tree, std::string file) : tree_(tree), file_(std::move(file)) {}

    const std::string& file() const { return file_; }  ///< "content/ui/icons/Back.svg"
    std::string resourcePath() const;                  ///< "ui/icons/Back"
    const std::string& text() const;
    const Value& yaml() const;  ///< Every value knows its line.
    [[noreturn]] void Fail(std::string_view message) const;

    // A cached importer must get whatever else it reads through these, so that it runs again when that changes.

    /// What any file with this suffix defines under the top-level key `name`. Fails at `name` when none does.
    const Value& Definition(std::string_view suffix, const Value& name);
    const Value* FindDefinition(std::string_view suffix, std::string_view name);
    /// A file by its path from the project's root, or an absolute one.
    const std::string& ReadFile(const Value& path);
    /// Call before loading a resource or template of an earlier stage. Fails at `path` when there is none.
    void Use(const Value& path);

    const std::set<std::string>& dependencies() const { return dependencies_; }

private:
    SourceTree& tree_;
    std::string file_;
    std::set<std::string> dependencies_;
};

/// What an importer has made.
class Output {
public:
    static constexpr std::string_view kFile = "File";

    struct Entry {
        std::string path;
        std::string type;  ///< As in a pack, or `kFile`.
        Value value;
    };

    /// A finished resource. Assets that it holds are stored inside it.
    void AddAsset(std::string_view path, const Resource& asset);
    /// A resource as content would write it, still to be checked: it may name other resources and templates.
    void AddAsset(std::string_view path, const TypeInfo& type, Value fields);
    /// A tree of objects as content would write it (docs/content.md). `ToValue(asset)` puts a resource in place.
    void AddTemplate(std::string_view path, Value node);
    void AddScene(std::string_view name, Value node);
    /// A file that ships beside the pack.
    void AddFile(std::string_view path, std::string bytes);

    /// A record as content wrote it, of a class whose fields may name pictures, scenes and the like by bare names:
    /// those are checked once everything is compiled. Whatever is linked is checked so anyway.
    void CheckNamesIn(const TypeInfo& type, Value fields) { namedRecords.emplace_back(&type, std::move(fields)); }

    /// Runs one piece of the import. If that fails, the error is reported and the rest of the file goes on.
    void Try(const std::function<void()>& piece);

    std::vector<Entry> entries;
    std::vector<std::string> errors;
    std::vector<std::pair<const TypeInfo*, Value>> namedRecords;
};

/// Each stage can load what the earlier ones made, through `Resources` and `LoadTemplate`.
enum class ImportStage { Sources, Renders, Films };

struct Importer {
    std::string_view suffix;  ///< The longest that fits a file's name wins.
    void (*import)(Source&, Output&) = nullptr;
    ImportStage stage = ImportStage::Sources;

    /// For slow importers: the output is kept until the source, what it uses, the description of what it made, or
    /// the code in the importer's own folder (or in `alsoCode`) changes. Such output has lost its line numbers.
    bool isCached = false;
    std::vector<std::string_view> alsoCode;  ///< Folders, from the project's root.

    static bool Register(Importer importer, std::string_view codeFile);
};

/// A rule that reflection cannot express, checked once everything is compiled and can be loaded. It gets the fields
/// that content wrote for each component or asset of the class or a subclass, and calls `Fail` on the one at fault.
struct ContentCheck {
    using FieldsOf = std::function<Value(const Value& reference)>;

    std::string_view className;
    void (*check)(const Value& fields) = nullptr;
    /// In place of `check`, for a rule that needs the fields of a component that one of them refers to.
    void (*checkWithNeighbours)(const Value& fields, const FieldsOf& fieldsOf) = nullptr;
    /// In place of `check`, for the argument of each reaction that calls a component of the class, whose fields it
    /// gets.
    void (*checkCall)(const Value& fields, std::string_view method, const Value& argument) = nullptr;

    static bool Register(ContentCheck check);
};

}  // namespace kova

#define KOVA_IMPORTER(...)                                                     \
    [[maybe_unused]] static const bool KOVA_JOIN_(kovaImporter, __COUNTER__) = \
        ::kova::Importer::Register(__VA_ARGS__, __FILE__)
#define KOVA_CONTENT_CHECK(...) \
    [[maybe_unused]] static const bool KOVA_JOIN_(kovaCheck, __COUNTER__) = ::kova::ContentCheck::Register(__VA_ARGS__)
