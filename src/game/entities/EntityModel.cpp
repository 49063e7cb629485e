/*
 * Chooses an entity's visible model at creation and points the animator controller, the entity's
 * main renderer and its flasher at it.
 */
#include "game/entities/EntityModel.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "game/entities/Entity.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/framework/effects/RendererFlasher.h"

namespace kova {

KOVA_TYPE(EntityModel, Component) { KOVA_FIELDS(animator, mainRenderer); }

void EntityModel::BindTo(Entity& entity, const Ref<EntityAnimatorController>& animatorController) const {
    if (animatorController) animatorController->animator = animator;
    entity.mainRenderer = mainRenderer;

    if (const auto flasher = entity.objectFlasher.As<RendererFlasher>()) {
        // Emptied first, so the flasher no longer holds renderers of an earlier model.
        flasher->ClearRenderers();
        flasher->AddRenderer(mainRenderer);
    }
}

KOVA_TYPE(EntityModelBinder, Component) { KOVA_FIELDS(entity, animatorController, defaultEntityModel, modelTemplate); }

void EntityModelBinder::OnCreate() {
    if (!defaultEntityModel) return InstantiateEntityModel();

    selectedEntityModel_ = defaultEntityModel;
    OnEntityModelSet();
}

void EntityModelBinder::InstantiateEntityModel() {
    // Without a template the entity has no model, and EntityModelSetEvent isn't raised.
    if (!modelTemplate) return;

    selectedEntityModel_ = Instantiate(modelTemplate, {.parent = object()});
    OnEntityModelSet();
}

void EntityModelBinder::OnEntityModelSet() {
    // The model is initialized, then bound, and announced last, so listeners find the entity
    // already using its new renderer.
    selectedEntityModel_->Initialize(*entity);
    selectedEntityModel_->BindTo(*entity, animatorController);
    EntityModelSetEvent(*selectedEntityModel_);
}

}  // namespace kova
