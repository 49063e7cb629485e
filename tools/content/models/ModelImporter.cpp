// Turns each model into a template and its meshes.
#include "content/models/Model.h"
#include "engine/render/Mesh.h"

namespace kova {
namespace {

constexpr float kHaloStrength = 0.6f;

/// Components, and these keys, mean what they mean in any template.
bool IsTemplateKey(const std::string& key) {
    return std::isupper(key[0]) || key == "active" || key == "layer" || key == "tag" || key == "children";
}

Value Listed(Vec3 v) { return Value::List({double(v.x), double(v.y), double(v.z)}); }

Value HaloOf(const ModelPart& part) {
    // A copy, so the part's written halo stays as it was. Fields other than `strength` and `color`
    // go to the component unchanged.
    Value halo = part.written["halo"];
    const Value strength = halo.Take("strength");
    const Color color = part.palette.Read(halo["color"]).color;
    // The strength becomes the colour's alpha, replacing the one it had.
    halo.Set("color", ToValue(color.WithAlpha(strength.isNull() ? kHaloStrength : strength.AsFloat())));
    return halo;
}

// Writes a model as nested template objects and adds their meshes as assets on the way.
// WriteRenderer and WriteObject call each other: a renderer collects the meshes of the parts below
// it until a part needs a renderer of its own.
class TemplateWriter {
public:
    TemplateWriter(std::string path, Output& output) : path_(std::move(path)), output_(output) {}

    Value Write(const ModelPart& model) { return WriteRenderer(model, path_); }

private:
    /// An object that draws itself and the parts below it.
    Value WriteRenderer(const ModelPart& part, const std::string& meshPath) {
        Value drawn = Value::List();
        // Fills `drawn`, so it has to run before the list is looked at below.
        Value node = WriteObject(part, meshPath, "", drawn);

        // Content may have written settings for this component; the mesh and the parts are added
        // to those.
        Value renderer = node.Take("MeshRenderer");
        if (!part.geometry.indices.empty()) renderer.Set("mesh", meshPath);
        if (!drawn.items().empty()) renderer.Set("parts", std::move(drawn));
        // Without a mesh, drawn parts or written settings there is nothing to render, and the
        // object stays a plain one.
        if (renderer.isNull()) return node;
        if (const Value* material = part.written.Find("material")) renderer.Set("material", *material);
        // First, so that it is the renderer whose visibility the object hears of.
        node.members().insert(node.members().begin(), {"MeshRenderer", std::move(renderer)});
        return node;
    }

    /// `route` leads from the object with the renderer to this one; `drawn` is that renderer's list of parts.
    Value WriteObject(const ModelPart& part, const std::string& meshPath, const std::string& route, Value& drawn) {
        if (!part.geometry.indices.empty()) output_.AddAsset(meshPath, TypeOf<Mesh>(), Mesh::Pack(part.geometry));

        Value node = WriteOwnKeys(part);
        // Children written as template objects share one map with the model's parts, so a part
        // with the name of such a child fails too.
        Value children = node.Take("children");
        for (const ModelPart& child : part.parts) {
            const std::string childMesh = meshPath + "/" + child.name;
            if (children.Find(child.name)) child.written.Fail(fmt::format("There are two parts '{}'.", child.name));
            // Such a part starts a list and a route of its own, and what lies below it is drawn by
            // its renderer, not by this one.
            if (child.written.Find("material") || child.written.Find("separate")) {
                children.Set(child.name, WriteRenderer(child, childMesh));
                continue;
            }
            // For ArmL under Body the entry's object is "Body/ArmL", seen from the renderer. A
            // part without geometry gets no entry, but its children are still visited.
            if (!child.geometry.indices.empty())
                drawn.Append(Value::Map({{"object", route + child.name}, {"mesh", childMesh}}));
            children.Set(child.name, WriteObject(child, childMesh, route + child.name + "/", drawn));
        }
        if (!children.isNull()) node.Set("children", std::move(children));
        return node;
    }

    static Value WriteOwnKeys(const ModelPart& part) {
        Value node = Value::Map({{"position", Listed(part.pose.at)},
                                 {"rotation", Listed(part.pose.turn)},
                                 {"scale", Listed(part.pose.scale)}});
        node.origin = part.written.origin;
        // Keys are taken from this copy while the loop walks the original, which must not change
        // under it. What remains has to be a known model key, so a misspelt one fails here.
        Value modelKeys = part.written;
        for (const auto& [key, value] : part.written.members()) {
            if (IsTemplateKey(key)) node.Set(key, modelKeys.Take(key));
        }
        modelKeys.AllowOnly({"at", "turn", "scale", "shapes", "addShapes", "parts", "palette", "color", "use", "part",
                             "mirror", "repeat", "omit", "material", "separate", "shadow", "halo"});

        if (const Value* shadow = modelKeys.Find("shadow")) node.Set("BlobShadow", Value::Map({{"radius", *shadow}}));
        if (modelKeys.Find("halo")) node.Set("Halo", HaloOf(part));
        return node;
    }

    std::string path_;
    Output& output_;
};

void ImportModels(Source& source, Output& output) {
    for (const auto& [path, definition] : source.yaml().members()) {
        output.Try([&] {
            // A new reader for each model, so its count of nested uses starts at 0.
            output.AddTemplate(path, TemplateWriter(path, output).Write(ModelReader(source).Read(definition)));
        });
    }
}

}  // namespace

KOVA_IMPORTER({ModelReader::kSuffix, ImportModels});

}  // namespace kova
