#pragma once

#include <array>
#include <optional>

#include "engine/render/geometry/Geometry.h"

namespace kova {

/// How a shape is coloured.
struct Paint {
    Color color;
    /// When set, the colour at the shape's lowest point, fading to `color` at its highest: dark wall feet, hair tips.
    std::optional<Color> footColor;
    float glow = 0;   ///< At 1 the shape keeps its full colour in any light.
    float gloss = 0;  ///< At 1 it has the highlight of polished plastic.
    bool faceted = false;
};

/// Merges painted shapes and loose faces into one piece of geometry.
class MeshBuilder {
public:
    /// Adds a shape (see Shapes.h) in a pose, which may stretch or mirror it.
    void Add(const Geometry& shape, const Mat4& pose, const Paint& paint);
    void Add(const Geometry& shape, Vec3 position, const Paint& paint);
    /// Adds geometry that keeps its own colours, such as a prop merged into a level.
    void AddPainted(const Geometry& geometry, const Mat4& pose) { geometry_.Append(geometry, pose); }
    /// Adds a flat face with a colour at each corner. The corners go round it either way; it looks along `normal`.
    void AddQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Color, 4>& colors, float glow = 0);

    bool isEmpty() const { return geometry_.indices.empty(); }
    const Geometry& geometry() const { return geometry_; }

private:
    Geometry geometry_;
};

}  // namespace kova
