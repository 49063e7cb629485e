#include "game/gadgets/gadgets/InvisibleRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kova {

KOVA_TYPE(InvisibleRenderer, Component) {
    KOVA_FIELDS(targetRenderer, invisibleMaterial, visibleMaterial, setInitialMaterialManually);
    KOVA_METHODS(SetInvisible);
}

void InvisibleRenderer::SetInvisible(bool invisible) {
    const bool wasInvisible = std::exchange(isInvisible_, invisible);
    if (!invisible) {
        if (visibleMaterial) targetRenderer->SetMaterial(visibleMaterial);
        return;
    }

    // Hidden twice over, by a gadget and an ability, it must not take the ghost for its own look.
    if (!setInitialMaterialManually && !wasInvisible) visibleMaterial = targetRenderer->material();
    targetRenderer->SetMaterial(invisibleMaterial);
}

}  // namespace kova
