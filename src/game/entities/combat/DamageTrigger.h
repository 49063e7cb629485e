#pragma once

#include "game/entities/Entity.h"
#include "game/entities/status/StatusEffectTypes.h"

namespace kova {

/// A volume that damages the entities entering it. It pushes and ails them even when the damage doesn't get through.
class DamageTrigger : public Component {
public:
    static void Describe(TypeBuilder<DamageTrigger>& type);

    Event<Entity&> EntityDamagedEvent;

    std::vector<EntityTag> ignoreEntityTags;
    Ref<Entity> ownerEntity;  ///< Counts as the attacker, and is spared along with its hurt boxes.
    int damage = 1;
    float damageForce = 100;
    bool breakDefense = false;
    Ref<SceneObject> damageEffectTemplate;
    LayerMask damageableObjectsLayers = LayerMask::All();
    std::vector<StatusAilmentType> statusAilments;
    float statusAilmentDuration = 1;

    void TryApplyDamage(Collider& other);

protected:
    void OnZoneEnter(Collider& other) override { TryApplyDamage(other); }

private:
    bool Spares(const Ref<Entity>& entity) const;
};

/// Strikes again for as long as the entity stays inside.
class DamageTrigger_Continuous : public DamageTrigger {
protected:
    void OnZoneStay(Collider& other) override { TryApplyDamage(other); }
};

}  // namespace kova
