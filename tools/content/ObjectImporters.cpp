// The sources that need no translating: templates, assets, scenes and plain text.
#include "content/Importer.h"
#include "engine/core/Text.h"
#include "engine/io/ReflectedValues.h"
#include "engine/io/Resources.h"

namespace kova {
namespace {

// A member with a 'type' becomes an asset of that class, and one without becomes a template. Each
// runs in its own Try, so one bad member does not stop the others.
void ImportTemplatesAndAssets(Source& source, Output& output) {
    for (const auto& [path, definition] : source.yaml().members()) {
        output.Try([&] {
            if (!definition.Find("type")) return output.AddTemplate(path, definition);
            // The parsed source is const, so 'type' is removed from a copy. The class is still
            // looked up in the untouched definition.
            Value fields = definition;
            fields.Take("type");
            output.AddAsset(path, SubclassNamedIn(definition, TypeOf<Resource>()), std::move(fields));
        });
    }
}

void ImportScenes(Source& source, Output& output) {
    for (const auto& [name, node] : source.yaml().members()) output.AddScene(name, node);
}

// The text is stored as it stands, without parsing, so malformed JSON or XML is not noticed here.
void ImportText(Source& source, Output& output) {
    TextAsset asset;
    asset.text = source.text();
    output.AddAsset(source.resourcePath(), asset);
}

}  // namespace

KOVA_IMPORTER({".yaml", ImportTemplatesAndAssets});
// A scene file also ends in '.yaml', but the longer suffix wins.
KOVA_IMPORTER({".scenes.yaml", ImportScenes});
KOVA_IMPORTER({".xml", ImportText});
KOVA_IMPORTER({".csv", ImportText});
KOVA_IMPORTER({".json", ImportText});
KOVA_IMPORTER({".txt", ImportText});

}  // namespace kova
