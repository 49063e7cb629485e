/*
 * Tells how a theme is read from its file, and hands out the models that it names: Draw picks a
 * path by its share, and Get loads it once.
 */
#include "content/levels/Theme.h"

#include "content/models/Model.h"

namespace kova {

KOVA_TYPE(Theme) {
    KOVA_FIELDS(pavings, raised, edgeColor, cornerShade, lightPerStep, riser, cliff, walls, lowWalls, wallFaces, rails,
                backdrop, routeSigns);
}
KOVA_TYPE(Theme::Paving) { KOVA_FIELDS(color, otherColor, seamColor, tiles, litter); }
KOVA_TYPE(Theme::Stratum) { KOVA_FIELDS(thickness, top, bottom, inset); }
KOVA_TYPE(Theme::Scatter) { KOVA_FIELDS(models, spacing, clearance, heights, sizes); }

// A theme makes nothing by itself: levels read it.
KOVA_IMPORTER({Theme::kSuffix, [](Source& source, Output&) { source.yaml(); }});

const Geometry& ModelShelf::Get(const Value& path) {
    if (const auto known = models_.find(path.AsString()); known != models_.end()) return known->second;
    const Value& definition = source_.Definition(ModelReader::kSuffix, path);
    return models_[path.AsString()] = ModelReader(source_).Read(definition).Flatten();
}

const Geometry* ModelShelf::Draw(const Theme::Assortment& assortment, RandomStream& random) {
    // The factor keeps the draw below 1, so that shares adding up to 1 leave no gap. With shares
    // of 0.5 and 0.3, a draw of 0.6 takes the second model and 0.9 gives none.
    float draw = random.Value() * 0.9999f;
    for (const auto& [path, share] : assortment) {
        if ((draw -= share) < 0) return &Get(path);
    }
    return nullptr;
}

}  // namespace kova
