/*
 * Draws the minimap's floor by copying the triangles of a scene mesh into a UI graphic. The first
 * frame picks the renderer on the minimap layer, and each paint reads its geometry afresh.
 */
#include "game/ui/minimap/MinimapFloor.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/paint/Painter.h"
#include "game/framework/ProjectConstants.h"

namespace kova {

KOVA_PLAIN_TYPE(MinimapFloor, Graphic);

void MinimapFloor::OnFirstFrame() {
    // The loop doesn't stop at a match, so with several renderers on the layer the last one found
    // wins. With none, Paint draws nothing.
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->object().layer() == ProjectConstants::Layers::MINIMAP) plan_ = renderer;
    }
}

void MinimapFloor::Paint(Painter& painter) {
    if (!plan_) return;

    const Geometry& floor = plan_->mesh->geometry();
    // World x and z become the graphic's x and y, and height is dropped. Byte colours are scaled
    // to 0..1, so 51 becomes 0.2, and alpha is forced to full before the graphic's own colour
    // multiplies it.
    const auto corner = [&](std::size_t index) {
        const Vertex& vertex = floor.vertices[floor.indices[index]];
        const Color tint =
            Color{float(vertex.color.r), float(vertex.color.g), float(vertex.color.b), 255} * (1.f / 255);
        return Painter::Corner{{vertex.position.x, vertex.position.z}, {}, tint * color()};
    };
    // Adding 2 to the index, not subtracting it from the unsigned size, keeps an empty list from
    // wrapping round. Of 7 indices, two triangles are drawn and the odd one is left.
    for (std::size_t i = 0; i + 2 < floor.indices.size(); i += 3)
        painter.AddPolygon({}, std::array{corner(i), corner(i + 1), corner(i + 2)});
}

}  // namespace kova
