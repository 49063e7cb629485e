/*
 * Walks both source folders once, at construction, and then serves text, parsed values and
 * definitions from maps that fill on first request. Definitions goes through Yaml, and Yaml
 * through Text, so several callers share one read of a file. The maps are never pruned, because
 * values point at the file names and definitions point at the values in them.
 */
#include "content/pipeline/SourceTree.h"

#include <algorithm>

#include "content/pipeline/Yaml.h"
#include "engine/io/Files.h"

namespace kova {

SourceTree::SourceTree(std::filesystem::path root) : root_(std::move(root)), sources_(FilesUnder(kContent)) {
    // Each list is sorted by itself, and "content/" sorts before "tests/", so the joined list is
    // sorted too.
    std::ranges::copy(FilesUnder(kTestContent), std::back_inserter(sources_));
}

std::vector<std::string> SourceTree::FilesUnder(std::string_view folder) const {
    std::vector<std::string> files;
    std::error_code missing;
    // With the error code, a folder that doesn't exist gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / folder, missing)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(RelativePathOf(entry));
    }
    std::ranges::sort(files);
    return files;
}

std::string SourceTree::RelativePathOf(const std::filesystem::path& file) const {
    return file.lexically_relative(root_);
}

std::string SourceTree::ResourcePathOf(std::string_view file) {
    // Expects a path under one of the two folders: "content/ui/Shop.texts.yaml" becomes "ui/Shop".
    // The dot is searched after the last slash, so one in a folder's name cuts nothing.
    file.remove_prefix((file.starts_with(kTestContent) ? kTestContent : kContent).size());
    return std::string(file.substr(0, file.find('.', file.rfind('/') + 1)));
}

const std::string* SourceTree::Text(const std::string& file) {
    const auto [entry, isNew] = texts_.try_emplace(file);
    if (isNew) entry->second = Files::Read(root_ / file);
    return entry->second ? &*entry->second : nullptr;
}

const Value& SourceTree::Yaml(const std::string& file) {
    if (const auto known = documents_.find(file); known != documents_.end()) return known->second;
    const std::string* text = Text(file);
    if (!text) throw DataError("Cannot read " + file);
    // Values point at their file's name, so it must be the copy that stays.
    return documents_[file] = ParseYaml(*text, texts_.find(file)->first.c_str());
}

const SourceTree::DefinitionMap& SourceTree::Definitions(std::string_view suffix) {
    const auto [entry, isNew] = definitions_.try_emplace(std::string(suffix));
    if (!isNew) return entry->second;

    for (const std::string& file : sources_) {
        if (!file.ends_with(suffix)) continue;
        try {
            for (const auto& [name, value] : Yaml(file).members()) entry->second.emplace(name, &value);
        } catch (const DataError&) {
            // Reported when that file's own turn comes.
        }
    }
    return entry->second;
}

}  // namespace kova
