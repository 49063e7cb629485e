#pragma once

#include <span>

#include "engine/core/Asset.h"
#include "engine/core/Value.h"
#include "engine/render/Revision.h"
#include "engine/render/geometry/Geometry.h"

namespace kova {

/// Geometry that can be shared, packed and drawn. To make one, see MeshBuilder.h.
class Mesh : public Resource {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    /// The fields that the pack stores for a mesh of this geometry.
    static Value Pack(const Geometry& geometry);

    Mesh() = default;
    explicit Mesh(Geometry geometry);

    const Geometry& geometry() const { return geometry_; }
    const Bounds& bounds() const { return bounds_; }
    int vertexCount() const { return int(geometry_.vertices.size()); }
    /// One for each vertex.
    void SetColors(std::span<const Color> colors);

    const Revision& revision() const { return revision_; }
    void OnLoaded() override;

private:
    Bytes vertices_;  ///< Both as packed, and empty once loaded.
    Bytes indices_;
    Geometry geometry_;
    Bounds bounds_;
    Revision revision_;
};

}  // namespace kova
