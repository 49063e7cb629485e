#pragma once

#include "game/entities/EntityModel.h"

namespace kova {

class DamageTrigger;
class EntityHitboxBinder;

// Each mercenary's model names the parts that its weapon and its sidestep need.

class CodeMercenaryModel : public EntityModel {
public:
    static void Describe(TypeBuilder<CodeMercenaryModel>& type);

    Ref<SceneObject> evadeEffect;  ///< Shown during a sidestep.
};

class CodeMercenaryModel_Hammer : public CodeMercenaryModel {
public:
    static void Describe(TypeBuilder<CodeMercenaryModel_Hammer>& type);

    Ref<SceneObject> hammerSmashEffectGroup;  ///< Holds the smash's damage trigger.
    Ref<DamageTrigger> hammerSmashDamageTrigger;
    Ref<SceneObject> hammerSmashStandbyEffect;
    Ref<SceneObject> hammerSmashAimIndicator;  ///< Stretched along its own Z as the smash charges.
    Ref<SceneObject> hammerChargeEffect;
    Ref<EntityHitboxBinder> hitboxBinder;

    /// The smash spares the owner's side, whichever side that is.
    void Initialize(Entity& ownerEntity) override;
};

class CodeMercenaryModel_Staff : public CodeMercenaryModel {
public:
    static void Describe(TypeBuilder<CodeMercenaryModel_Staff>& type);

    Ref<EntityHitboxBinder> hitboxBinder;
};

}  // namespace kova
