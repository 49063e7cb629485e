#pragma once

#include "game/entities/Entity.h"
#include "game/entities/status/StatusEffect.h"

namespace kova {

/// Turns an enemy against its own side.
class StatusEffect_BecomePlayer : public StatusAilment {
public:
    static void Describe(TypeBuilder<StatusEffect_BecomePlayer>& type);

    Ref<SceneObject> destructionEffectTemplate;  ///< Shown when it wears off.
    Vec3 destructionEffectOffset;
    bool showDestructionEffect = true;
    float attackMultiplier = 2;

    void OnAdded() override;
    void OnRemoved() override;

private:
    EntityTag originalEntityTag_ = EntityTag::Untagged;
    float originalAttackMultiplier_ = 1;
};

}  // namespace kova
