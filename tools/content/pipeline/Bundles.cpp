/*
 * Checks the declared bundles at import and later turns them, with their compiled scenes, into
 * files and resource texts. The importer hands its YAML on whole; `Declare` stores it, `Require`
 * checks a scene's bundle name against it, and `Build` reads it again once the scenes are ready.
 * `Declare` therefore has to come before the other two.
 */
#include "content/pipeline/Bundles.h"

#include "content/Importer.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "engine/net/Bundle.h"

namespace kova {
namespace {

struct Declaration {
    static void Describe(TypeBuilder<Declaration>& type);

    int id = 0;
    int version = 1;
    int oldestUsable = 1;  ///< The lowest version that this app accepts.
    bool shipped = false;
    std::string minAppVersion = "1.0";
    std::string title;
    std::string description;
    std::string whatsNew;
};

KOVA_TYPE(Declaration) { KOVA_FIELDS(id, version, oldestUsable, shipped, minAppVersion, title, description, whatsNew); }

void ImportBundles(Source& source, Output& output) {
    source.yaml().AllowOnly({"appVersion", "bundles"});
    source.yaml().Require("appVersion").AsString();

    std::set<int> ids;
    for (const auto& [name, fields] : source.yaml().Require("bundles").members()) {
        // Ids have to be unique because `Build` names the files by them; a second bundle with the
        // same id would overwrite the first one's file.
        if (!ids.insert(FromValue<Declaration>(fields).id).second) fields.Fail("Another bundle has that id.");
    }
    output.entries.push_back({"Bundles", std::string(Bundles::kDeclarations), source.yaml()});
}

// `inside` goes in as it stands, which is what lets calls nest: the result of one is the content
// of the next.
std::string Element(std::string_view name, const auto& inside) { return fmt::format("<{0}>{1}</{0}>", name, inside); }

std::string VersionXml(const std::string& name, int version) {
    return Element("AssetBundleVersionInfo", Element("bundleName", name) + Element("version", version));
}

std::string IdXml(const std::string& name, int id) {
    const std::string platformId = Element("PlatformId", Element("platform", "android") + Element("id", id));
    return Element("AssetBundleId", Element("platformIds", platformId) + Element("name", name));
}

std::string ScenesXml(const std::string& name, const std::vector<Pack::Item>& scenes) {
    std::string names;
    for (const Pack::Item& scene : scenes) names += Element("string", scene.path);
    return Element("AssetBundleScenesInfo", Element("bundleName", name) + Element("scenes", names));
}

Value DatasetEntry(const std::string& name, const Declaration& bundle, std::size_t size) {
    return Value::Map({{"id", bundle.id},
                       {"name", name},
                       {"version", bundle.version},
                       {"min_app_version", bundle.minAppVersion},
                       {"title", bundle.title},
                       {"description", bundle.description},
                       {"whats_new", bundle.whatsNew},
                       {"size", std::int64_t(size)}});
}

}  // namespace

KOVA_IMPORTER({".bundles.yaml", ImportBundles});

void Bundles::Require(const Value& name) const {
    if (declarations_["bundles"].Find(name.AsString())) return;

    std::vector<std::string> names;
    for (const auto& declared : declarations_["bundles"].members()) names.push_back(declared.key);
    name.Fail(fmt::format("There is no bundle '{}'.{}", name.AsString(), DidYouMean(name.AsString(), names)));
}

Bundles::Built Bundles::Build(const std::map<std::string, std::vector<Pack::Item>>& scenes) const {
    Built built;
    // Without declarations there is nothing to build, not even a manifest or a dataset.
    if (declarations_.isNull()) return built;

    std::string ids, oldestVersions, sceneLists, shipped, fingerprint;
    Value dataset = Value::List();
    for (const auto& [name, fields] : declarations_["bundles"].members()) {
        // This also guards the calls of `scenes.at(name)` below, which would throw for a bundle
        // without scenes.
        if (!scenes.contains(name)) continue;
        const auto bundle = FromValue<Declaration>(fields);
        // Encoded once, so that the server's copy, the shipped copy, the size in the dataset and
        // the fingerprint all speak of the same bytes.
        const std::string file = Bundle::Encode(name, Pack::Encode(scenes.at(name)));

        built.files[fmt::format("server/bundles/{}", bundle.id)] = file;
        // A shipped bundle is written twice, since the server offers it as well, and the list of
        // shipped bundles gives its current version.
        if (bundle.shipped) {
            built.files[fmt::format("bundle/{}", bundle.id)] = file;
            shipped += VersionXml(name, bundle.version);
        }
        ids += IdXml(name, bundle.id);
        // The manifest gets the lowest usable version, not the current one: with version 5 and
        // oldestUsable 3 it says 3, while the dataset says 5.
        oldestVersions += VersionXml(name, bundle.oldestUsable);
        sceneLists += ScenesXml(name, scenes.at(name));
        dataset.Append(DatasetEntry(name, bundle, file.size()));
        // Each bundle adds sixteen hex digits in the order of declaration, so two bundles give 32.
        // Changed bytes or a changed order show up in the result.
        fingerprint += fmt::format("{:016x}", std::hash<std::string>()(file));
    }

    built.files["server/dataset.json"] =
        Json::Write(Value::Map({{"version", declarations_["appVersion"].AsString()}, {"bundleInfoList", dataset}}));
    built.texts["LocalBundleInfoList"] = Element("ArrayOfAssetBundleVersionInfo", shipped);
    built.texts["CustomAssetBundleManifest"] =
        Element("CustomAssetBundleManifest", Element("assetBundles", ids) +
                                                 Element("assetBundleCompatibilityInfoList", oldestVersions) +
                                                 Element("assetBundleScenesInfoList", sceneLists));
    built.texts[Bundle::kFingerprintResource] = fingerprint;
    return built;
}

}  // namespace kova
