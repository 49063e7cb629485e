#pragma once

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace kova {

/// Geometry on the GPU.
struct GeometryBuffers {
    /// Leaves it bound.
    void Upload(const Geometry& geometry, bool changesEveryFrame);
    void Bind() const;
    void Delete() const;

    unsigned layout = 0;
    std::array<unsigned, 2> buffers{};  ///< Vertices and indices.
};

/// The GPU's copies of textures and meshes, brought up to date when they are bound.
class GpuCache {
public:
    /// To the active texture unit. None binds plain white.
    void Bind(const Texture* texture);
    void Bind(const Mesh& mesh);
    /// Frees the copies whose originals are gone.
    void Sweep();

private:
    struct Copy {
        /// Also keeps the key's address from being reused.
        std::weak_ptr<std::uint64_t> original;
        std::uint64_t revision = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        GeometryBuffers geometry;
    };

    /// Sets `isStale` when the copy needs uploading, which the caller then has to do.
    Copy& CopyOf(const Revision& revision, bool& isStale);
    void Upload(const Texture& texture, Copy& copy);

    std::unordered_map<const void*, Copy> copies_;
    Texture white_{Bitmap::Filled(1, 1, {255, 255, 255, 255})};
    std::vector<Color32> premultiplied_;
};

}  // namespace kova
