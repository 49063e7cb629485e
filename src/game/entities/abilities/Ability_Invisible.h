/*
 * Declares an ability that hides its owner together with the renderers found under a model.
 */
#pragma once

#include "game/entities/abilities/Ability.h"

namespace kova {

class EntityModel;
class InvisibleRenderer;

class Ability_Invisible : public LastingAbility {
public:
    static void Describe(TypeBuilder<Ability_Invisible>& type);

    // May be empty; the list then waits for FindModelRenderer.
    Ref<SceneObject> targetModel;

    void FindModelRenderer(EntityModel& model);

private:
    void Initialize() override;
    void TogglePower(bool active) override;

    std::vector<Ref<InvisibleRenderer>> invisibleRenderers_;
};

}  // namespace kova
