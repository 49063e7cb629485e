#pragma once

#include "game/entities/EntityModel.h"

namespace kova {

class DamageTrigger;
class EntityHitboxBinder;

/// Grax's body in his combat suit: the plasma blades on his forearms, the electric field round him and the glow of
/// his power-up, each switched on and off by his fight.
class EntityModel_Grax : public EntityModel {
public:
    static void Describe(TypeBuilder<EntityModel_Grax>& type);

    Ref<EntityHitboxBinder> hitboxBinder;
    Ref<SceneObject> plasmaBlades;
    Ref<SceneObject> electricField;
    Ref<DamageTrigger> electricFieldDamageTrigger;
    Ref<SceneObject> powerUpEffect;

    void TogglePlasmaBlades(bool active);
    void ToggleElectricField(bool active);
    void TogglePowerUpEffect(bool active);
    /// The field spares whoever wears it.
    void InitializeElectricFieldDamageTrigger(Ref<Entity> ownerEntity);
};

}  // namespace kova
