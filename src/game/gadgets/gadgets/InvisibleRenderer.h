#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Material;
class Renderer;

/// Swaps a renderer's material while its character is invisible.
class InvisibleRenderer : public Component {
public:
    static void Describe(TypeBuilder<InvisibleRenderer>& type);

    Ref<Renderer> targetRenderer;
    Asset<Material> invisibleMaterial;
    Asset<Material> visibleMaterial;
    bool setInitialMaterialManually = false;  ///< `visibleMaterial` is authored, not taken from the renderer.

    void SetInvisible(bool invisible);

private:
    bool isInvisible_ = false;
};

}  // namespace kova
