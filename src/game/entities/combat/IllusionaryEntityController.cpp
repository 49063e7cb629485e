/*
 * Makes an entity a ghost and back: the controller switches the entity's damage collision flag and
 * passes the change on to the IllusionaryRenderers under it, which swap their materials.
 */
#include "game/entities/combat/IllusionaryEntityController.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"

namespace kova {

KOVA_TYPE(IllusionaryRenderer, Component) { KOVA_FIELDS(targetRenderer, illusionaryMaterials); }

void IllusionaryRenderer::SetIllusionary(bool illusionary) {
    // Saved only once, so a second turn in a row can't store the ghostly materials as the normal
    // ones. Before the first turn there is nothing to restore, and the renderer is left alone.
    if (illusionary && !normalMaterials_) normalMaterials_ = targetRenderer->materials().ToVector();
    if (normalMaterials_) targetRenderer->SetMaterials(illusionary ? illusionaryMaterials : *normalMaterials_);
}

KOVA_TYPE(IllusionaryEntityController, Component) {
    KOVA_FIELDS(entity, illusionaryEffectTemplate, illusionaryEffectOffset);
    KOVA_METHODS(TurnIllusionary, CancelIllusionary);
}

void IllusionaryEntityController::TurnIllusionary() {
    if (!entity) return;

    // If none were found, the next turn searches again.
    if (illusionaryRenderers_.empty()) illusionaryRenderers_ = entity->GetAllInChildren<IllusionaryRenderer>();
    ToggleIllusion(true);
    SpawnEffect(illusionaryEffectTemplate, entity->position() + illusionaryEffectOffset);
    isIllusionary_ = true;
}

void IllusionaryEntityController::CancelIllusionary() {
    if (entity) ToggleIllusion(false);
    isIllusionary_ = false;
}

void IllusionaryEntityController::ToggleIllusion(bool active) {
    entity->ignoreDamageCollision = active;
    for (const Ref<IllusionaryRenderer>& renderer : illusionaryRenderers_) {
        if (renderer) renderer->SetIllusionary(active);
    }
}

}  // namespace kova
