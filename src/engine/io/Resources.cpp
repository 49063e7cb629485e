/*
 * Finds, loads and keeps resources by path, all in one shared `library`. `Load` first looks among
 * what is loaded, then goes through the packs from the latest to the oldest, and `Unpack` builds
 * the object and registers it. The library owns what it has loaded, so an entry stays until
 * `Release` takes it out or its own reading fails. Mounting and unmounting change only the list of
 * packs: a resource that is already loaded stays and is still found first.
 */
#include "engine/io/Resources.h"

#include <set>

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

namespace kova {
namespace {

struct Library {
    std::vector<std::shared_ptr<const Pack>> packs;  ///< The latest first.
    // A multimap, since resources of different types may share a path.
    std::multimap<std::string, std::shared_ptr<Resource>, std::less<>> loaded;
    std::filesystem::path shippedFolder;
};

AppState<Library> library;

std::shared_ptr<Resource> FindLoaded(std::string_view path, const TypeInfo& type) {
    const auto [first, last] = library->loaded.equal_range(path);
    for (auto entry = first; entry != last; ++entry) {
        // The actual type is compared, so asking for a base class also finds a derived resource.
        // Destroyed ones are passed over but stay in the map, and a new one can be loaded beside
        // them.
        const TypeInfo* actual = WholeObject(*entry->second).type;
        if (actual && actual->IsA(type) && !entry->second->isDestroyed()) return entry->second;
    }
    return nullptr;
}

std::shared_ptr<Resource> Unpack(const Pack& pack, const Pack::Entry& entry, const TypeInfo& type) {
    const std::shared_ptr<void> record = type.CreateShared();
    // Shares ownership with `record` but points at its `Resource` part, which may lie at another
    // address.
    const std::shared_ptr<Resource> resource(record,
                                             static_cast<Resource*>(type.UpCast(record.get(), TypeOf<Resource>())));
    // The name is what follows the last slash: `Sounds/Hit` gives `Hit`. Without a slash, `rfind`
    // gives `npos`, adding 1 wraps to 0, and the whole path is the name.
    resource->SetName(std::string(entry.path.substr(entry.path.rfind('/') + 1)));

    // Findable before it is read, because what it refers to may refer back to it.
    const auto stored = library->loaded.emplace(entry.path, resource);
    try {
        ReadValue(Value::Decode(pack.Read(entry)), {&type, record.get()});
        resource->OnLoaded();
        return resource;
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", entry.path, error.what());
        // Reading may have loaded other resources in the meantime, but inserting into a multimap
        // leaves its iterators valid, so this removes just the failed entry.
        library->loaded.erase(stored);
        return nullptr;
    }
}

/// The latest pack's entry of that path and type.
std::pair<const Pack*, const Pack::Entry*> FindEntry(std::string_view path, std::string_view type) {
    for (const auto& pack : library->packs) {
        for (const Pack::Entry& entry : pack->At(path)) {
            if (entry.type == type) return {pack.get(), &entry};
        }
    }
    return {};
}

}  // namespace

KOVA_TYPE(TextAsset, Resource) { KOVA_FIELDS(text); }

std::shared_ptr<Resource> Resources::Load(std::string_view path, const TypeInfo& type) {
    if (auto resource = FindLoaded(path, type)) return resource;
    for (const auto& pack : library->packs) {
        for (const Pack::Entry& entry : pack->At(path)) {
            const TypeInfo* actual = TypeInfo::Find(entry.type);
            // The first entry that fits decides. If unpacking it fails, the result is null and
            // older packs are not tried.
            if (actual && actual->IsA(type) && actual->IsA(TypeOf<Resource>())) return Unpack(*pack, entry, *actual);
        }
    }
    return nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The added slash keeps `Sound` from matching `Sounds/Hit`. An empty folder gives an empty
    // prefix, which lists everything.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    // The set sorts the paths and drops duplicates. Its views point into the packs and the
    // library, and are copied to strings only on return.
    std::set<std::string_view> paths;
    for (const auto& pack : library->packs) {
        for (const Pack::Entry& entry : pack->entries()) {
            if (entry.path.starts_with(prefix)) paths.insert(entry.path);
        }
    }
    for (const auto& [path, resource] : library->loaded) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void Resources::Add(std::string_view path, const AnyAsset& asset) {
    if (!asset) return;
    if (asset.resource()->name().empty()) asset.resource()->SetName(std::string(path.substr(path.rfind('/') + 1)));
    // The hint puts the new entry before others of the same path, so `FindLoaded` meets the latest
    // addition first.
    library->loaded.emplace_hint(library->loaded.lower_bound(path), path, asset.resource());
}

void Resources::Release(const AnyAsset& asset) {
    // Compares the resource and not the path, so it goes from every path it was added under.
    std::erase_if(library->loaded, [&](const auto& entry) { return entry.second == asset.resource(); });
}

void Resources::Mount(std::shared_ptr<const Pack> pack) {
    // Goes to the front, so its entries hide those of the same path and type in packs mounted
    // earlier.
    library->packs.insert(library->packs.begin(), std::move(pack));
}
void Resources::Unmount(const std::shared_ptr<const Pack>& pack) { std::erase(library->packs, pack); }

std::optional<Pack::Data> Resources::ReadEntry(std::string_view path, std::string_view type) {
    // Both pointers lead into a mounted pack, so they are used at once and not kept.
    const auto [pack, entry] = FindEntry(path, type);
    if (!entry) return std::nullopt;
    return pack->Read(*entry);
}

bool Resources::HasEntry(std::string_view path, std::string_view type) { return FindEntry(path, type).second; }

const std::filesystem::path& Resources::shippedFolder() { return library->shippedFolder; }
void Resources::SetShippedFolder(std::filesystem::path folder) { library->shippedFolder = std::move(folder); }

}  // namespace kova
