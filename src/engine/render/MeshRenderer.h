#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace kova {

/// Draws a mesh and, for a model, the meshes of all its rigid parts: one renderer flashes, fades or hides a whole hero.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// A mesh that moves with another object, and shows while that one is active.
    struct Part {
        static void Describe(TypeBuilder<Part>& type);

        Ref<SceneObject> object;
        Asset<Mesh> mesh;
    };

    Asset<Mesh> mesh;
    std::vector<Part> parts;

    /// Replaces `mesh` with a copy on first use, so that changing it changes no other renderer.
    Asset<Mesh> ownMesh();

    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

protected:
    const Material& plainMaterial() const override;

private:
    template <class Visit>
    void ForEachMesh(Visit visit) const;

    Asset<Mesh> ownMesh_;
};

}  // namespace kova
