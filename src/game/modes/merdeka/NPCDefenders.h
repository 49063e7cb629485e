#pragma once

#include "game/enemies/npc/NPCPlayerBehaviour.h"

namespace kova {

class Entity;

namespace MissionMerdeka2018 {

/// A squad mate that the game steers to hold a post: it runs at enemies that come within range of the post, fights
/// them there, and walks back once none is left. Enemies outside that range are left alone, even when they hit it.
class NPCDefenderBehaviour : public NPCPlayerBehaviour_Seek, public NPCAttacker {
public:
    static void Describe(TypeBuilder<NPCDefenderBehaviour>& type);

    Ref<SceneObject> guardPoint;
    float guardRange = 5;               ///< On the ground plane, around the post.
    float attackRange = 3;              ///< How close it walks up to an enemy before it fights.
    float attackCancelDuration = 0.5f;  ///< How long it stands after its last command before it walks back.

    Ref<SceneObject> currentTarget() const { return currentTarget_; }

protected:
    void OnFirstFrame() override;
    void Tick() override;

    bool HasEnergyAbove(float percent) const;  ///< Of its maximum.
    /// With energy above the share, the gadget of slot 0 or 1 by their weights, or the weapon by what they leave of 1;
    /// without, the weapon.
    void InputGadgetOrWeapon(float minEnergyPercent, float firstWeight, float secondWeight);

private:
    void StandOrReturnToPost();

    Ref<SceneObject> currentTarget_;
    float originalReachTargetDistance_ = 0;
};

/// Throws fire bombs and lightning balls while her energy lasts.
class NPCDefender_Serrin : public NPCDefenderBehaviour {
public:
    static void Describe(TypeBuilder<NPCDefender_Serrin>& type);

    float minEnergyPercentToUseGadget = 0.3f;
    float fireBombShootProbability = 0.3f;
    float lightningBallShootProbability = 0.3f;  ///< What the two leave of 1 goes to her weapon.

protected:
    void OnFirstFrame() override;
    void InputAttackCommand() override;
};

/// Fights with his weapon, and now and then raises his barrier when he is hurt.
class NPCDefender_Dunmo : public NPCDefenderBehaviour {
public:
    static void Describe(TypeBuilder<NPCDefender_Dunmo>& type);

    float forceBarrierActivationProbability = 0.8f;  ///< The barrier goes up when a draw beats it.
    float minEnergyPercentToActivateForceBarrier = 0.6f;

    void OnPlayerEntityHurt(Entity& entity, Ref<Entity> attacker);

protected:
    void OnFirstFrame() override;
};

}  // namespace MissionMerdeka2018

namespace MissionMerdeka2019 {

/// Swings his yo-yo hook and throws bounce balls while his energy lasts.
class NPCDefender_Tavro : public MissionMerdeka2018::NPCDefenderBehaviour {
public:
    static void Describe(TypeBuilder<NPCDefender_Tavro>& type);

    float minEnergyPercentToUseGadget = 0.3f;
    float YoyoHookProbability = 0.3f;
    float BounceBall = 0.3f;  ///< The weight of the bounce ball.

protected:
    void OnFirstFrame() override;
    void InputAttackCommand() override;
};

/// Slams her armour into the ground while she has more than half her energy.
class NPCDefender_Nessa : public MissionMerdeka2018::NPCDefenderBehaviour {
public:
    static void Describe(TypeBuilder<NPCDefender_Nessa>& type);

    float minEnergyPercentToUseGadget = 0.5f;

protected:
    void OnFirstFrame() override;
    void InputAttackCommand() override;
};

/// Fights with her weapon alone.
class NPCDefender_Vyra : public MissionMerdeka2018::NPCDefenderBehaviour {};

}  // namespace MissionMerdeka2019

}  // namespace kova
