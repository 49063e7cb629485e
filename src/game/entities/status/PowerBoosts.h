#pragma once

#include "game/entities/status/StatusEffect.h"

namespace kova {

/// A helpful effect, which announces itself whenever it is granted or renewed.
class PowerBoostStatusEffect : public StatusEffect {
public:
    static void Describe(TypeBuilder<PowerBoostStatusEffect>& type);

    Ref<SceneObject> activationEffectTemplate;
    Vec3 activationEffectOffset;

    void OnAdded() override;
    void ReActivate() override;
};

/// Sets some of its owner's multipliers. Boosts don't stack: a multiplier returns to the owner's initial one when the
/// last boost of it ends. They know each other by their object names, which must contain their class names.
class StatBoostStatusEffect : public PowerBoostStatusEffect {
public:
    static void Describe(TypeBuilder<StatBoostStatusEffect>& type);

    // Only those of the stats that the class boosts count.
    float attackMultiplier = 2;
    float defenseMultiplier = 2;
    float speedMultiplier = 2;

    void OnAdded() override;
    void OnRemoved() override;

protected:
    enum Stat { kAttack = 1, kDefense = 2, kSpeed = 4 };

    virtual int boostedStats() const = 0;

private:
    bool IsLastBoostOf(Stat stat, std::string_view statWord) const;
};

class StatusEffect_AttackBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kAttack; }
};

class StatusEffect_AttackBoostL : public StatBoostStatusEffect {
    int boostedStats() const override { return kAttack; }
};

class StatusEffect_DefenseBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kDefense; }
};

class StatusEffect_DefenseBoostL : public StatBoostStatusEffect {
    int boostedStats() const override { return kDefense; }
};

class StatusEffect_SpeedBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kSpeed; }
};

class StatusEffect_SpeedBoostL : public StatBoostStatusEffect {
    int boostedStats() const override { return kSpeed; }
};

class StatusEffect_AttackDefenseBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kAttack | kDefense; }
};

class StatusEffect_AttackSpeedBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kAttack | kSpeed; }
};

class StatusEffect_DefenseSpeedBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kDefense | kSpeed; }
};

class StatusEffect_TrinityBoost : public StatBoostStatusEffect {
    int boostedStats() const override { return kAttack | kDefense | kSpeed; }
};

/// Makes a player's gadgets cheaper. A new one replaces any other.
class EnergyBoostStatusEffect : public PowerBoostStatusEffect {
public:
    static void Describe(TypeBuilder<EnergyBoostStatusEffect>& type);

    float energyMultiplier = 0.5f;

    void OnAdded() override;
    void OnRemoved() override;
};

class StatusEffect_EnergySaver : public EnergyBoostStatusEffect {};

class StatusEffect_EnergyUltraSaver : public EnergyBoostStatusEffect {
public:
    StatusEffect_EnergyUltraSaver() { energyMultiplier = 0; }
};

}  // namespace kova
