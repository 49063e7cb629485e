#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Animator;
class Entity;
class EntityAnimatorController;
class Renderer;

/// The root of an entity's visible body.
class EntityModel : public Component {
public:
    static void Describe(TypeBuilder<EntityModel>& type);

    Ref<Animator> animator;
    Ref<Renderer> mainRenderer;

    virtual void Initialize(Entity& /*ownerEntity*/) {}

    /// Makes this the model that `entity` shows, flashes and animates.
    void BindTo(Entity& entity, const Ref<EntityAnimatorController>& animatorController) const;
};

/// Gives an entity its model at creation: the one already placed under it, or else an instance of a template.
class EntityModelBinder : public Component {
public:
    static void Describe(TypeBuilder<EntityModelBinder>& type);

    Event<EntityModel&> EntityModelSetEvent;

    Ref<Entity> entity;
    Ref<EntityAnimatorController> animatorController;
    Ref<EntityModel> defaultEntityModel;
    Ref<EntityModel> modelTemplate;

    Ref<EntityModel> selectedEntityModel() const { return selectedEntityModel_; }
    void SetSelectedEntityModel(Ref<EntityModel> model) { selectedEntityModel_ = model; }

    void InstantiateEntityModel();

protected:
    void OnCreate() override;
    virtual void OnEntityModelSet();

private:
    Ref<EntityModel> selectedEntityModel_;
};

}  // namespace kova
