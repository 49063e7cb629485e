/*
 * Builds and merges indexed triangles while keeping their fronts clockwise. AddFacingTriangle
 * settles the winding from the vertex normals, and Append keeps it through any pose with the help
 * of NormalMatrix and IsMirrored.
 */
#include "engine/render/geometry/Geometry.h"

#include <cmath>

namespace kova {

Bounds Geometry::MeasureBounds() const {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Bounds::Between(low, high);
}

void Geometry::AddFacingTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 ab = vertices[b].position - vertices[a].position;
    const Vec3 ac = vertices[c].position - vertices[a].position;
    const Vec3 front = glm::cross(ab, ac);
    // The cross product is twice the area. Measuring it against the squared edges makes the test
    // work at any scale, and the small constant catches corners that coincide.
    if (glm::length(front) <= 1e-5f * (glm::dot(ab, ab) + glm::dot(ac, ac)) + 1e-10f) return;

    if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// The other geometry must not be this one, since a vector cannot insert a range of itself.
void Geometry::Append(const Geometry& other, const Mat4& pose) {
    const uint32_t first = vertices.size();
    const glm::mat3 turn = pose;
    const glm::mat3 turnNormal = NormalMatrix(pose);
    const Vec3 shift = pose[3];
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Vertex& vertex : std::span(vertices).subspan(first)) {
        vertex.position = turn * vertex.position + shift;
        const Vec3 normal = turnNormal * vertex.normal;
        // The tiny term leaves a zero normal at zero instead of dividing by zero.
        vertex.normal = normal / std::sqrt(glm::dot(normal, normal) + 1e-30f);
    }

    const size_t firstIndex = indices.size();
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    // Indices move past the vertices already here: after 100 vertices, index 2 becomes 102.
    for (uint32_t& index : std::span(indices).subspan(firstIndex)) index += first;
    if (!IsMirrored(pose)) return;
    // Mirroring turns clockwise into anticlockwise, and swapping two corners turns it back.
    for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

glm::mat3 NormalMatrix(const Mat4& pose) {
    // The cofactors, which unlike the inverse survive a scale of zero.
    const glm::mat3 m = pose;
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // Cofactors are the inverse transpose times the determinant, so a mirroring pose would flip
    // them. Mirroring x gives (1, -1, -1), which negated is the right (-1, 1, 1).
    return IsMirrored(pose) ? -cofactors : cofactors;
}

bool IsMirrored(const Mat4& pose) { return glm::determinant(glm::mat3(pose)) < 0; }

}  // namespace kova
