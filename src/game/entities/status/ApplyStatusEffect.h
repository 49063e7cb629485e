#pragma once

#include "engine/scene/Component.h"
#include "game/entities/status/StatusEffectTypes.h"

namespace kova {

class StatusEffectController;

/// Grants a boost that survives hits.
class ApplyPowerBoost : public Component {
public:
    static void Describe(TypeBuilder<ApplyPowerBoost>& type);

    Ref<StatusEffectController> statusEffectController;  ///< When left out, that of the player selected at first use.
    PowerBoostType powerBoost = PowerBoostType::AttackBoost;
    float duration = 0;
    bool activateOnStart = false;
    bool activateOnActivated = false;

    void Apply();

protected:
    void OnFirstFrame() override;
    void OnActivated() override;
};

/// Inflicts an ailment that survives hits.
class ApplyStatusEffect : public Component {
public:
    static void Describe(TypeBuilder<ApplyStatusEffect>& type);

    Ref<StatusEffectController> statusEffectController;
    StatusAilmentType statusAilment = StatusAilmentType::Stun;
    float duration = 0;
    bool activateOnStart = false;

    void Apply();

protected:
    void OnFirstFrame() override;
};

/// Marks a volume as a source of status effects.
class StatusEffectTrigger : public Component {};

}  // namespace kova
