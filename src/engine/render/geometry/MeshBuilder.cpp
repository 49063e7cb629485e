/*
 * Collects painted shapes in one geometry. Each shape is posed and coloured on its own before it
 * is merged, so that its colour gradient spans its own height and not that of everything added so
 * far.
 */
#include "engine/render/geometry/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kova {
namespace {

// Gives each triangle three vertices of its own, so that no normal is shared across an edge. The
// normal comes from the winding, so triangles must be clockwise and have an area, as
// AddFacingTriangle leaves them.
Geometry Faceted(const Geometry& smooth) {
    Geometry faceted;
    for (const uint32_t index : smooth.indices) {
        faceted.indices.push_back(faceted.vertices.size());
        faceted.vertices.push_back(smooth.vertices[index]);
    }
    for (size_t i = 0; i < faceted.vertices.size(); i += 3) {
        const std::span corners(&faceted.vertices[i], 3);
        const Vec3 normal = glm::normalize(
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position));
        for (Vertex& corner : corners) corner.normal = normal;
    }
    return faceted;
}

}  // namespace

void MeshBuilder::Add(const Geometry& shape, const Mat4& pose, const Paint& paint) {
    Geometry posed;
    // Facets are cut before posing, so that Append turns their normals along with the rest.
    posed.Append(paint.faceted ? Faceted(shape) : shape, pose);
    const Bounds bounds = posed.MeasureBounds();
    for (Vertex& vertex : posed.vertices) {
        // Height is measured after posing, so the foot is the lowest point of the shape as placed.
        // Between 0 and 2, a vertex at 0.5 takes a quarter of the way from footColor to color.
        const float height = InverseLerp(bounds.min().y, bounds.max().y, vertex.position.y);
        vertex.color = Color32::From(Lerp(paint.footColor.value_or(paint.color), paint.color, height));
        vertex.glow = Color32::ToByte(paint.glow);
        vertex.gloss = Color32::ToByte(paint.gloss);
    }
    geometry_.Append(posed, Mat4(1));
}

void MeshBuilder::Add(const Geometry& shape, Vec3 position, const Paint& paint) {
    Add(shape, glm::translate(Mat4(1), position), paint);
}

void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Color, 4>& colors,
                          float glow) {
    const uint32_t first = geometry_.vertices.size();
    for (size_t i = 0; i < corners.size(); ++i) {
        geometry_.vertices.push_back({.position = corners[i],
                                      .normal = normal,
                                      .color = Color32::From(colors[i]),
                                      .glow = Color32::ToByte(glow)});
    }
    // Both triangles share the diagonal from the first corner to the third. If two neighbouring
    // corners coincide, one triangle is dropped and the other remains.
    geometry_.AddFacingTriangle(first, first + 1, first + 2);
    geometry_.AddFacingTriangle(first, first + 2, first + 3);
}

}  // namespace kova
