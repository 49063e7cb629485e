#pragma once

#include "game/entities/status/StatusEffectTypes.h"
#include "game/gadgets/items/InGameItemObject.h"

namespace kova {

/// Heals every living member of the squad.
class InGameItem_HPRecovery : public InGameItemObject {
public:
    static void Describe(TypeBuilder<InGameItem_HPRecovery>& type);

    enum class AmountType { Absolute, Percent };

    AmountType recoveryAmountType = AmountType::Absolute;
    float recoveryAmount = 0;  ///< As `Percent`, 1 is all of it.
    Ref<SceneObject> itemEffectTemplate;

protected:
    void UseItem() override;
};

/// Boosts every living member of the squad, for the boost's own duration.
class InGameItem_PowerBoost : public InGameItemObject {
public:
    static void Describe(TypeBuilder<InGameItem_PowerBoost>& type);

    PowerBoostType powerBoostType = PowerBoostType::AttackBoost;

protected:
    void UseItem() override;
};

/// Calls something in on the selected character.
class InGameItem_OffensiveSupport : public InGameItemObject {
public:
    static void Describe(TypeBuilder<InGameItem_OffensiveSupport>& type);

    Ref<SceneObject> destructionEffectTemplate;
    Ref<SceneObject> materializationTemplate;  ///< Rides on the character.
    bool activateOnActivation = false;

    void OnActivated() override;

protected:
    void UseItem() override;
};

/// Spawns an enemy that fights on the selected character's side.
class InGameItem_SummonHelper : public InGameItemObject {
public:
    static void Describe(TypeBuilder<InGameItem_SummonHelper>& type);

    Ref<SceneObject> spawnEffectTemplate;
    Ref<SceneObject> helperTemplate;
    Vec3 spawnPositionOffset;
    bool activateOnActivation = false;

    Ref<SceneObject> helper() const { return helper_; }  ///< The last one.

    void OnActivated() override;

protected:
    void UseItem() override;

private:
    Ref<SceneObject> helper_;
};

}  // namespace kova
