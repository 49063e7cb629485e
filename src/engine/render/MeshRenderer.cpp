/*
 * Treats one mesh and those of any number of parts as a single thing. `bounds` and `Draw` both
 * walk them through `ForEachMesh`, so what is measured for culling is also what gets drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace kova {

KOVA_TYPE(MeshRenderer, Renderer) { KOVA_FIELDS(mesh, parts); }

KOVA_TYPE(MeshRenderer::Part) { KOVA_FIELDS(object, mesh); }

template <class Visit>
void MeshRenderer::ForEachMesh(Visit visit) const {
    if (mesh) visit(*mesh, object().worldMatrix());
    for (const Part& part : parts) {
        if (!part.object || !part.mesh) continue;
        // A model that is out of the scene as a whole still has a size.
        const bool isShown = object().isActiveInScene() ? part.object->isActiveInScene() : part.object->isActive();
        if (isShown) visit(*part.mesh, part.object->worldMatrix());
    }
}

Asset<Mesh> MeshRenderer::ownMesh() {
    // A second call finds the copy in place and keeps it; a mesh assigned since then is copied
    // afresh. Without a mesh the result is null.
    if (mesh && mesh != ownMesh_) mesh = ownMesh_ = MakeAsset<Mesh>(*mesh);
    return mesh;
}

Bounds MeshRenderer::bounds() const {
    std::optional<Bounds> all;
    ForEachMesh([&](const Mesh& shown, const Mat4& pose) {
        const Bounds one = shown.bounds().Transformed(pose);
        all = all ? Bounds::Between(glm::min(all->min(), one.min()), glm::max(all->max(), one.max())) : one;
    });
    // With no mesh to show, the bounds fall back to the object's position.
    return all.value_or(Bounds{position()});
}

void MeshRenderer::Draw(DrawList& list) const {
    const auto drawWith = [&](const Material& material) {
        ForEachMesh([&](const Mesh& shown, const Mat4& pose) { list.AddMesh(shown, pose, material); });
    };
    // The order matters, as see-through items of one group keep the order of adding. Three meshes
    // and two overlays make nine `AddMesh` calls.
    drawWith(shownMaterial());
    for (const Asset<Material>& overlay : overlays()) {
        if (overlay) drawWith(*overlay);
    }
}

const Material& MeshRenderer::plainMaterial() const {
    static const Material toon;
    return toon;
}

}  // namespace kova
