/*
 * Compiles the project's content into packs, bundles and plain files. A run first compares a stamp
 * of its inputs with the last successful run's and stops if they agree. Otherwise each stage
 * imports its sources, links the new entries and mounts them, so that the next stage can load
 * them. Checks that need the whole content wait until every stage is over, and then the output is
 * written. Importers and checks come from two global lists, which have to be complete before a run
 * begins.
 */
#include "content/pipeline/Compiler.h"

#include <deque>

#include "content/Importer.h"
#include "content/link/Linker.h"
#include "content/link/Names.h"
#include "content/pipeline/Bundles.h"
#include "content/pipeline/SourceTree.h"
#include "engine/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCompilerCode = "tools/content";

struct RegisteredImporter : Importer {
    std::string codeFolder;  ///< From the project's root, or absolute when it lies outside the project.
};

/// The folder of an importer's code from the project's root, however the build spelt its path: absolute, relative to
/// the build's folder, or already from the root. This file is built the same way, and its own spelling shows what
/// lies in front of the project's root.
std::string CodeFolderOf(std::string_view codeFile) {
    constexpr std::string_view kThisFile = "tools/content/pipeline/Compiler.cpp";
    const std::string_view thisFile = __FILE__;
    // If this file is spelt "../tools/content/pipeline/Compiler.cpp", `outside` is "../", and
    // "../game/shop/Shop.cpp" leads to "game/shop". When this file moves, `kThisFile` has to
    // follow; otherwise `outside` is empty and nothing is cut off.
    std::string_view outside =
        thisFile.ends_with(kThisFile) ? thisFile.substr(0, thisFile.size() - kThisFile.size()) : std::string_view();
    if (codeFile.starts_with(outside)) codeFile.remove_prefix(outside.size());
    return fs::path(codeFile).lexically_normal().parent_path().generic_string();
}

auto& Importers() {
    // A static inside a function is made at the first call, so importers can register while other
    // files' globals are still being initialised, in any order.
    static std::vector<RegisteredImporter> importers;
    return importers;
}

auto& Checks() {
    // Queued checks point into this vector, so nothing may be registered during a run: growth
    // would move the elements.
    static std::vector<ContentCheck> checks;
    return checks;
}

const RegisteredImporter* ImporterFor(std::string_view file) {
    const RegisteredImporter* best = nullptr;
    for (const RegisteredImporter& importer : Importers()) {
        // The longest matching suffix wins, whatever the order of registration:
        // "shop.bundles.yaml" goes to ".bundles.yaml" even if another importer takes ".yaml". The
        // result is null if none fits.
        if (file.ends_with(importer.suffix) && (!best || importer.suffix.size() > best->suffix.size()))
            best = &importer;
    }
    return best;
}

// Leading zeros keep each digest at sixteen digits, so digests can be strung together without
// separators.
std::string Digest(std::string_view bytes) { return fmt::format("{:016x}", std::hash<std::string_view>()(bytes)); }

/// Everything about a type that compiled content depends on.
void Outline(const TypeInfo* type, std::set<const TypeInfo*>& seen, std::string& out) {
    if (!type) return;
    out += fmt::format("{}:{} ", int(type->kind), type->fullName);
    // The name is written before this test, so each use of a type leaves a trace, but its contents
    // are written once. That also ends the recursion for types that refer to themselves.
    if (!seen.insert(type).second) return;
    for (const TypeInfo* part : {type->base, type->key, type->element}) Outline(part, seen, out);
    for (const Enumerator& enumerator : type->enumerators)
        out += fmt::format("{}={} ", enumerator.name, enumerator.value);
    // The argument appends the field's name before the call appends its type, so a renamed,
    // reordered or retyped field changes the digest.
    for (const FieldInfo& field : type->fields()) Outline(field.type, seen, out += field.name);
    for (const MethodInfo& method : type->methods()) Outline(method.argument, seen, out += method.name);
}

std::string DigestOfTypes(const std::vector<const TypeInfo*>& types) {
    std::set<const TypeInfo*> seen;
    std::string outline;
    for (const TypeInfo* type : types) Outline(type, seen, outline);
    return Digest(outline);
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
    create_directories(file.parent_path());
    // A file that doesn't exist counts as different even from empty bytes, so it is created. One
    // with equal bytes isn't touched and keeps its time of change.
    if (Files::Read(file) != bytes) Files::Write(file, bytes);
}

/// One run of the compiler.
class Compilation {
public:
    explicit Compilation(const CompileOptions& options) : options_(options), tree_(options.root) {
        // The linker calls back in the middle of `Link`. Checks are only queued here, because the
        // entry's data isn't stored yet and other entries may still be missing.
        linker_.onRecord = [this](const TypeInfo& type, const Value& fields) {
            QueueChecks(type, fields, false);
            namedRecords_.emplace_back(&type, fields);
        };
        linker_.onCall = [this](const TypeInfo& type, const Value& reaction) { QueueChecks(type, reaction, true); };
    }

    CompileResult Run() {
        const fs::path stampFile = options_.output / ".stamp";
        const std::string stamp = Stamp();
        // The pack must exist too, or deleting it while the stamp stays would leave the output
        // without it.
        if (Files::Read(stampFile) == stamp && exists(options_.output / "kova.pack")) return {.wasUpToDate = true};
        // The old stamp goes before any work starts, so a run that breaks off can't pass for a
        // finished one next time.
        remove(stampFile);

        // Errors that the engine logs, rather than throws, are collected for `Import`, which adds
        // them to the errors of the file being imported.
        Log::Redirect([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) logged_.emplace_back(text);
        });
        for (const ImportStage stage : {ImportStage::Sources, ImportStage::Renders, ImportStage::Films})
            RunStage(stage);
        CheckAssetUses();
        // Names are compared after the last stage, since a record may name something that a later
        // stage makes.
        for (const auto& [type, fields] : namedRecords_) CheckNames(fields, *type, diagnostics_);
        for (const QueuedCheck& queued : queuedChecks_)
            diagnostics_.Try(queued.fields.origin, [&] { RunCheck(queued); });
        // The callback holds `this`, so it has to be taken back before this object goes.
        Log::Redirect({});

        WriteOutput();
        // Output is written even after errors, but the stamp isn't, so the next run compiles again
        // and reports what is still wrong.
        if (diagnostics_.errors().empty()) Files::Write(stampFile, stamp);
        return {diagnostics_.errors(), false, int(entries_.size()), importedCount_};
    }

private:
    struct Entry : Output::Entry {
        Value::Origin origin;
        std::string pack;  ///< Where it goes, from the output folder.
        std::string data;  ///< Empty for what is not written.
        std::set<std::string> uses;
        std::string bundle;  ///< Takes a scene out of its pack.
    };

    // A check put off until all stages are done. `rule` points into the registered checks and
    // `entry` into `entries_`, and neither may move its elements before then.
    struct QueuedCheck {
        const ContentCheck* rule;
        Value fields;  ///< Of a record, or of a reaction.
        const Entry* entry;
    };

    // Knowing what has changed

    std::string Stamp() {
        std::string all =
            DigestOfTypes(TypeInfo::described()) + DigestOfFiles(tree_.sources()) + DigestOfFolder(kCompilerCode);
        for (const Importer& importer : Importers()) {
            for (const std::string_view folder : importer.alsoCode) all += DigestOfFolder(folder);
        }
        return Digest(all);
    }

    std::string DigestOfFiles(const std::vector<std::string>& files) {
        std::string all;
        for (const std::string& file : files) {
            const std::string* text = tree_.Text(file);
            // The path counts as well as the text, so a renamed file changes the digest. A missing
            // file adds its path alone, and the digest changes once it appears.
            all += file + (text ? Digest(*text) : "");
        }
        return Digest(all);
    }

    /// An empty name stands for no folder, never for the whole project.
    std::string DigestOfFolder(std::string_view folder) {
        return folder.empty() ? Digest("") : DigestOfFiles(tree_.FilesUnder(folder));
    }

    /// Of a resource and of all that it names, however indirectly.
    std::string DigestOfResource(const std::string& path, std::set<std::string>& seen) {
        // A resource seen before adds nothing, which ends cycles: if A uses B and B uses A, the
        // second visit to A returns an empty string.
        if (!seen.insert(path).second) return {};
        std::string all;
        // Entries of different types may share a path, and all of them count.
        for (auto [entry, last] = byPath_.equal_range(path); entry != last; ++entry) {
            all += Digest(entry->second->data);
            for (const std::string& used : entry->second->uses) all += DigestOfResource(used, seen);
        }
        return Digest(all);
    }

    std::string DigestOfDependencies(const Value& dependencies) {
        std::string all;
        for (const Value& dependency : dependencies.items()) {
            // A dependency is a kind and its arguments with tabs between them: "file", "resource"
            // and "type" take one argument, "definition" takes two.
            const std::vector<std::string> words = Split(dependency.AsString(), '\t');
            // The set starts empty for each dependency; if it were shared, a resource already
            // reached through an earlier one would add nothing of its own.
            std::set<std::string> seen;
            if (words[0] == "file") all += DigestOfFiles({words.at(1)});
            if (words[0] == "resource") all += DigestOfResource(words.at(1), seen);
            if (words[0] == "type") all += DigestOfTypes({TypeInfo::Find(words.at(1))});
            if (words[0] != "definition") continue;
            const Value* definition = Source(tree_, "").FindDefinition(words.at(1), words.at(2));
            all += Digest(definition ? definition->Encode() : "");
        }
        return Digest(all);
    }

    // Importing

    void RunStage(ImportStage stage) {
        // Entries before this index belong to earlier stages and are already linked and mounted.
        const std::size_t first = entries_.size();
        for (const std::string& file : tree_.sources()) {
            const RegisteredImporter* importer = ImporterFor(file);
            // Reported in the first stage alone, as every stage walks over all the sources and
            // would repeat it.
            if (!importer && stage == ImportStage::Sources)
                diagnostics_.Report("No importer reads this kind of file.", {file.c_str(), 1});
            if (importer && importer->stage == stage)
                Collect(file, importer->isCached ? ImportCached(*importer, file) : Import(*importer, file).first);
        }

        // Linking waits until all files of the stage are collected, so an entry can refer to one
        // from a file that comes later in the tree.
        std::vector<Pack::Item> compiled;
        for (std::size_t i = first; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            diagnostics_.Try(entry.origin, [&] { Link(entry); });
            // Plain files are no resources, and entries without data, such as abstract templates,
            // have nothing to load.
            if (!entry.data.empty() && entry.type != Output::kFile)
                compiled.push_back({entry.path, entry.type, entry.data});
        }
        Resources::Mount(Pack::FromBytes(Pack::Encode(std::move(compiled))));
    }

    std::pair<Output, std::set<std::string>> Import(const Importer& importer, const std::string& file) {
        Source source(tree_, file);
        Output output;
        // Whatever was logged earlier, by linking for instance, must not be blamed on this file.
        logged_.clear();
        output.Try([&] { importer.import(source, output); });
        // A template may name what a later stage makes, and the references are checked at the end anyway.
        std::ranges::copy_if(logged_, std::back_inserter(output.errors), [](const std::string& error) {
            return error.find("failed in loading") == std::string::npos;
        });
        // Cache hits don't get here, so the count tells how many imports really ran.
        ++importedCount_;
        return {std::move(output), source.dependencies()};
    }

    /// The cache has two steps: a source leads to the list of what it used, and both together to its output.
    Output ImportCached(const RegisteredImporter& importer, const std::string& file) {
        // The path is part of this digest, so two files with the same text don't share a cache
        // entry.
        std::string key = DigestOfFiles({file}) + DigestOfFolder(importer.codeFolder);
        for (const std::string_view folder : importer.alsoCode) key += DigestOfFolder(folder);
        const fs::path listFile = options_.cache / Digest(key);
        const auto outputFile = [&](const Value& dependencies) {
            // The second step is in the file's name. If a used file changes, the list is still
            // found, but its digest leads to another name, so the source is imported anew; if the
            // change is undone, the earlier output fits again.
            return listFile.string() + "-" + DigestOfDependencies(dependencies);
        };

        if (const auto list = Files::Read(listFile)) {
            if (const auto stored = Files::Read(outputFile(Value::Decode(*list)))) return Unpacked(*stored);
        }

        auto [output, used] = Import(importer, file);
        // Failed imports are never stored, so they run again and their errors are reported each
        // time.
        if (!output.errors.empty()) return output;
        // The types of the entries count as dependencies too, so a changed field in one of them
        // makes the stored output unusable.
        for (const Output::Entry& entry : output.entries) used.insert("type\t" + entry.type);
        const Value dependencies = Value::List({used.begin(), used.end()});
        WriteIfChanged(outputFile(dependencies), Packed(output));
        WriteIfChanged(listFile, dependencies.Encode());
        return output;
    }

    static std::string Packed(const Output& output) {
        Value list = Value::List();
        // `Unpacked` reads these three items by position, so both must change together.
        for (const Output::Entry& entry : output.entries)
            list.Append(Value::List({entry.path, entry.type, entry.value}));
        return list.Encode();
    }

    static Output Unpacked(std::string_view bytes) {
        Output output;
        Value list = Value::Decode(bytes);
        for (Value& entry : list.items()) {
            output.entries.push_back(
                {entry.items().at(0).AsString(), entry.items().at(1).AsString(), std::move(entry.items().at(2))});
        }
        return output;
    }

    void Collect(const std::string& file, Output output) {
        for (std::string& error : output.errors) diagnostics_.Report(std::move(error), {file.c_str(), 1});
        std::ranges::move(output.namedRecords, std::back_inserter(namedRecords_));
        for (Output::Entry& made : output.entries) {
            // Entries that bring no origin are placed at the first line of their source, so that
            // every later message can name a file.
            const Value::Origin origin = made.value.origin.file ? made.value.origin : Value::Origin{file.c_str(), 1};
            // The same path may be used for different types. For the same type the first entry
            // stays, and the later one is reported and dropped.
            if (const Entry* earlier =
                    FindEntry(made.path, [&](const Entry& other) { return other.type == made.type; })) {
                diagnostics_.Report(fmt::format("'{}' is already defined in {}.", made.path, earlier->origin.file),
                                    origin);
                continue;
            }

            // The source's place decides the pack: what lies under the content folder goes into
            // the game's pack, all else into that of the tests.
            Entry& entry = entries_.emplace_back(
                Entry{std::move(made), origin, file.starts_with(SourceTree::kContent) ? "kova.pack" : "tests.pack"});
            entry.value.origin = origin;
            byPath_.emplace(entry.path, &entry);
            // These three take effect before the stage is linked, because `Link` asks for declared
            // bundles and the linker for templates, whichever file they came from.
            if (entry.type == Bundles::kDeclarations) bundles_.Declare(entry.value);
            if (entry.type == Pack::kTemplate) templates_[entry.path] = &entry.value;
            if (entry.path == Layers::kSettingsPath)
                diagnostics_.Try(origin, [&] { Layers::Use(FromValue<LayerSettings>(entry.value)); });
        }
    }

    template <class Match>
    const Entry* FindEntry(const std::string& path, Match match) const {
        for (auto [entry, last] = byPath_.equal_range(path); entry != last; ++entry) {
            if (match(*entry->second)) return entry->second;
        }
        return nullptr;
    }

    // Linking and checking

    void Link(Entry& entry) {
        // Set first, since the linker's callbacks use it to note which entry a queued check
        // belongs to.
        linking_ = &entry;
        if (entry.type == Output::kFile) {
            entry.data = entry.value.AsString();
            return;
        }
        if (entry.type == Bundles::kDeclarations) return;
        // An abstract template stays in `templates_` for the linker, but gets no data and so is
        // neither mounted nor written.
        if (entry.type == Pack::kTemplate && entry.value.Find("abstract")) return;

        const Value* bundle = entry.type == Pack::kScene ? entry.value.Find("bundle") : nullptr;
        if (bundle) {
            bundles_.Require(*bundle);
            // `WriteOutput` sorts by this name: a scene that has one goes to its bundle instead of
            // a pack.
            entry.bundle = bundle->AsString();
        }
        Linker::Linked linked = entry.type == Pack::kTemplate ? linker_.LinkTemplate(entry.path, entry.value)
                                : entry.type == Pack::kScene
                                    ? linker_.LinkScene(entry.path, entry.value)
                                    : linker_.LinkAsset(*TypeInfo::Find(entry.type), entry.value);
        // Scenes alone are compressed, and `RunCheck` relies on that when it decodes an entry's
        // data.
        entry.data = entry.type == Pack::kScene ? Compress(linked.value.Encode()) : linked.value.Encode();
        entry.uses = std::move(linked.uses);
    }

    void QueueChecks(const TypeInfo& type, const Value& fields, bool isCall) {
        for (const ContentCheck& check : Checks()) {
            // Rules for calls and rules for records share one list; this keeps each to its own
            // kind.
            if (isCall != bool(check.checkCall)) continue;
            const TypeInfo* checked = TypeInfo::Find(check.className);
            // A rule for a base class also covers the classes derived from it. A rule whose class
            // isn't known is passed over.
            if (checked && type.IsA(*checked)) queuedChecks_.push_back({&check, fields, linking_});
        }
    }

    static void RunCheck(const QueuedCheck& queued) {
        // A rule that looks at the fields alone needs no other objects, so the entry isn't decoded
        // for it.
        if (queued.rule->check) return queued.rule->check(queued.fields);

        const Entry& entry = *queued.entry;
        const Value objects =
            entry.type == Pack::kScene ? Value::Decode(Decompress(entry.data)) : Value::Decode(entry.data);
        // A reference is a pair of positions, object first and component second: [4, 1] means the
        // second component of the fifth object. Anything else gives a null value, which the rule
        // has to expect.
        const auto fieldsOf = [&](const Value& reference) {
            if (!reference.isList() || reference.items().size() != 2) return Value();
            const Value& object = objects.items().at(reference.items()[0].AsInt());
            return object["components"].members().at(reference.items()[1].AsInt()).value;
        };
        const Value& fields = queued.fields;
        if (queued.rule->checkWithNeighbours) return queued.rule->checkWithNeighbours(fields, fieldsOf);
        queued.rule->checkCall(fieldsOf(fields["target"]), fields["call"].AsString(), fields["argument"]);
    }

    void CheckAssetUses() {
        for (const auto& [path, wanted] : linker_.assetUses()) {
            const auto fits = [&](const Entry& entry) {
                const TypeInfo* type = TypeInfo::Find(entry.type);
                // An asset of a derived type will do where its base is wanted. An entry whose type
                // isn't described, and so is null here, never fits.
                return type && type->IsA(*wanted);
            };
            if (FindEntry(path.AsString(), fits)) continue;

            std::vector<std::string> paths;
            for (const Entry& entry : entries_) {
                // Suggestions come from entries of a fitting type, so the message won't propose a
                // path that would fail as well.
                if (fits(entry)) paths.push_back(entry.path);
            }
            diagnostics_.Report(fmt::format("There is no {} '{}'.{}", wanted->name, path.AsString(),
                                            DidYouMean(path.AsString(), paths)),
                                path.origin);
        }
    }

    void WriteOutput() {
        // Both packs are named from the start, so each is written even when empty and no old
        // content lingers in it.
        std::map<std::string, std::vector<Pack::Item>> packs{{"kova.pack", {}}, {"tests.pack", {}}};
        std::map<std::string, std::vector<Pack::Item>> bundledScenes;
        for (const Entry& entry : entries_) {
            if (entry.type == Output::kFile) {
                WriteIfChanged(options_.output / entry.path, entry.data);
            } else if (!entry.data.empty()) {
                auto& home = entry.bundle.empty() ? packs[entry.pack] : bundledScenes[entry.bundle];
                home.push_back({entry.path, entry.type, entry.data});
            }
        }

        Bundles::Built bundles = bundles_.Build(bundledScenes);
        // Emptied before the new files are written, so the file of a bundle that is no longer
        // built disappears.
        for (const std::string_view folder : Bundles::kFolders) remove_all(options_.output / folder);
        for (const auto& [file, bytes] : bundles.files) WriteIfChanged(options_.output / file, bytes);
        // The texts become ordinary text assets of the main pack, so this has to happen before the
        // packs are written.
        for (auto& [path, text] : bundles.texts) {
            text = Value::Map({{"text", text}}).Encode();
            packs["kova.pack"].push_back({path, TypeOf<TextAsset>().name, text});
        }
        for (const auto& [file, entries] : packs) WriteIfChanged(options_.output / file, Pack::Encode(entries));
    }

    // The caller's options are not copied and have to outlive this object.
    const CompileOptions& options_;
    Engine engine_{{}};
    SourceTree tree_;
    Diagnostics diagnostics_;
    Bundles bundles_;
    ObjectTreeBuilder::Templates templates_;
    // Holds on to the two members passed here, so it must be declared after them.
    Linker linker_{templates_, diagnostics_};

    // A deque, because its elements stay put when more are added at the end; `byPath_`,
    // `templates_`, `linking_` and the queued checks all keep pointers into it.
    std::deque<Entry> entries_;
    std::multimap<std::string, const Entry*> byPath_;
    const Entry* linking_ = nullptr;
    std::vector<QueuedCheck> queuedChecks_;
    std::vector<std::pair<const TypeInfo*, Value>> namedRecords_;
    std::vector<std::string> logged_;
    int importedCount_ = 0;
};

}  // namespace

bool Importer::Register(Importer importer, std::string_view codeFile) {
    // `codeFile` may be spelt in any way the build likes; it is reduced to a folder here, once,
    // and `ImportCached` digests that folder.
    Importers().push_back({std::move(importer), CodeFolderOf(codeFile)});
    return true;
}

bool ContentCheck::Register(ContentCheck check) {
    Checks().push_back(check);
    return true;
}

// Each call gets a `Compilation` of its own, so no entries or errors are carried over from one run
// to the next.
CompileResult CompileContent(const CompileOptions& options) { return Compilation(options).Run(); }

}  // namespace kova
