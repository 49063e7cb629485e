#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;

enum class AbilityActivationType { Undefined, HealthPercentage, FromStart, SpecificEvent };

/// An extra power that comes on from the start, when a hurt leaves its owner low on health, or when content asks.
class Ability : public Component {
public:
    static void Describe(TypeBuilder<Ability>& type);

    Ref<Entity> owner;
    Ref<SceneObject> abilityEffect;  ///< Shown while `shouldActivateAbility`.
    AbilityActivationType activationType = AbilityActivationType::Undefined;
    float hpPercentThreshold = 0.5f;

    bool shouldActivateAbility() const { return shouldActivateAbility_; }
    void SetShouldActivateAbility(bool shouldActivate);
    bool HasReachHealthRequirement() const;

    virtual void ToggleAbility();

protected:
    void OnFirstFrame() override;
    void Tick() override;

    virtual void Initialize();
    virtual void ActivateAbility() = 0;  ///< Every frame while `shouldActivateAbility`.

    bool triggerFromStart() const { return activationType == AbilityActivationType::FromStart; }

private:
    bool shouldActivateAbility_ = false;
};

/// A power that is applied once, and taken back when its owner is at full health again. One from the start stays.
class LastingAbility : public Ability {
public:
    void ToggleAbility() override;

protected:
    void ActivateAbility() override;
    virtual void TogglePower(bool active) = 0;
    /// Whether, as a from-start power, it is applied before its first tick, and is switched by `ToggleAbility`.
    virtual bool isImmediate() const { return true; }

private:
    void SetHasActivated(bool hasActivated);

    bool hasActivated_ = false;
};

class Ability_AttackUp : public LastingAbility {
public:
    static void Describe(TypeBuilder<Ability_AttackUp>& type);

    float attackMultiplier = 2;

private:
    void TogglePower(bool active) override;
    bool isImmediate() const override { return false; }

    float originalAttackMultiplier_ = 1;
};

class Ability_DefenseUp : public LastingAbility {
public:
    static void Describe(TypeBuilder<Ability_DefenseUp>& type);

    float defenseMultiplier = 2;

private:
    void TogglePower(bool active) override;
    bool isImmediate() const override { return false; }

    float originalDefenseMultiplier_ = 1;
};

/// Heals up to full health, then switches off.
class Ability_HealthRegen : public Ability {
public:
    static void Describe(TypeBuilder<Ability_HealthRegen>& type);

    float hpRecoverRate = 1;  ///< Per second.

private:
    void ActivateAbility() override;

    float hpRecoveryAmount_ = 0;
};

}  // namespace kova
