#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace kova {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    uint8_t glow = 0;   ///< On a lit surface, how far it ignores the light; on an unlit one, how additive it is.
    uint8_t gloss = 0;  ///< The strength of the highlight.
    uint16_t padding = 0;
};

/// Triangles, clockwise as seen from their front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
    Bounds MeasureBounds() const;

    /// Winds the triangle so that its front is where its normals point, and leaves it out if it has no area.
    void AddFacingTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Adds a copy of `other` in a pose, which may stretch or mirror it.
    void Append(const Geometry& other, const Mat4& pose);
};

/// What turns the normals of something drawn in `pose`; the results need normalising.
glm::mat3 NormalMatrix(const Mat4& pose);
bool IsMirrored(const Mat4& pose);

}  // namespace kova
