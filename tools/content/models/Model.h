#pragma once

#include "content/Importer.h"
#include "content/models/ShapeReader.h"

namespace kova {

/// A model, or one of its rigid parts, with all reuse, repeats and mirror images spelt out.
struct ModelPart {
    /// All of it as one piece in its own frame, without the parts that start inactive.
    Geometry Flatten() const;

    std::string name;
    WrittenPose pose;
    Geometry geometry;
    Palette palette;
    Value written;  ///< What content wrote for it, on top of what it uses; without its `parts`.
    std::vector<ModelPart> parts;
};

/// Reads models for one source file, wherever they are defined.
class ModelReader {
public:
    static constexpr std::string_view kSuffix = ".models.yaml";

    explicit ModelReader(Source& source) : source_(source) {}

    /// `palette` recolours it.
    ModelPart Read(const Value& definition, const Palette& palette = {});
    /// Reads lists of shapes, which may `use` models.
    ShapeReader ShapesIn(const Palette& palette);

private:
    Value Expand(const Value& written);
    Value ExpandUsed(const Value& name, const Value& partName);
    ModelPart Build(const std::string& name, const Value& expanded, const Palette& outerPalette);

    Source& source_;
    int depth_ = 0;
};

}  // namespace kova
