/*
 * Steers squad mates who guard a post. On each tick the shared base class picks a target, lets the
 * inherited seeking walk up to it, and attacks once it is reached; with no enemy in range it
 * stands briefly and then heads for the post. The subclasses equip gadgets on their first frame
 * and, where they use them to attack, override InputAttackCommand() to choose between gadget and
 * weapon.
 */
#include "game/modes/merdeka/NPCDefenders.h"

#include <array>

#include "game/data/run/RunState.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/entities/control/PlayerActionController.h"
#include "game/framework/helpers/RandomHelper.h"

namespace kova {

namespace MissionMerdeka2018 {

KOVA_TYPE(NPCDefenderBehaviour, NPCPlayerBehaviour_Seek) {
    KOVA_FIELDS(guardPoint, guardRange, attackRange, attackCommandInputInterval, attackActionDuration,
                attackCooldownDuration, attackCancelDuration, overrideTargetDetectionRadius, targetDetectionRadius,
                overrideTargetRangeAngle, targetRangeAngle, overrideWeaponLevel, weaponLevel);
}

void NPCDefenderBehaviour::OnFirstFrame() {
    NPCPlayerBehaviour_Seek::OnFirstFrame();
    BindWeapon(*agent);
    // Saved before the first tick can overwrite reachTargetDistance with attackRange; the walk
    // back to the post needs the original value.
    originalReachTargetDistance_ = reachTargetDistance;
}

void NPCDefenderBehaviour::Tick() {
    NPCPlayerBehaviour_Seek::Tick();
    if (IsGamePaused() || !IsLevelBeingPlayed()) return;

    currentTarget_ = FindNearestTarget();
    // Height is ignored and the limit itself is outside: with a range of 5, an enemy 3 along one
    // ground axis and 4 along the other is exactly 5 away and is left alone.
    if (!currentTarget_ || Length(Flat(currentTarget_->position() - guardPoint->position())) >= guardRange) {
        return StandOrReturnToPost();
    }

    // A new target has not been reached yet. Without the reset, having arrived at the post or at
    // the last enemy would start an attack from afar.
    if (target != currentTarget_) reachedTarget = false;
    target = currentTarget_;
    reachTargetDistance = attackRange;
    if (reachedTarget) Attack(*agent, currentTarget_->position());
}

void NPCDefenderBehaviour::StandOrReturnToPost() {
    if (Time::now() - lastAttackCommandInputTime() < attackCancelDuration) {
        // The exchange clears the target, so movement is cancelled once and not on each tick of
        // the wait. With 0.5 seconds, a command given at 10.0 holds the defender until 10.5.
        if (std::exchange(target, nullptr)) CancelAgentMovement();
        return;
    }
    target = guardPoint;
    reachTargetDistance = originalReachTargetDistance_;
}

bool NPCDefenderBehaviour::HasEnergyAbove(float percent) const {
    return playerEntity_->energy() > playerEntity_->energyMax * percent;
}

void NPCDefenderBehaviour::InputGadgetOrWeapon(float minEnergyPercent, float firstWeight, float secondWeight) {
    // The qualified call goes straight to the weapon attack. A virtual call would reach the
    // subclass's override, which calls this method again without end.
    if (!HasEnergyAbove(minEnergyPercent)) return NPCAttacker::InputAttackCommand();

    // The two weights must not add up to more than 1. With 0.3 and 0.3 the weapon gets 0.4;
    // outcomes 0 and 1 double as gadget slots.
    const std::array weights = {firstWeight, secondWeight, 1 - firstWeight - secondWeight};
    const int outcome = RandomHelper::ChooseProbability(weights);
    if (outcome == 2) return NPCAttacker::InputAttackCommand();
    PressGadget(outcome);
}

KOVA_TYPE(NPCDefender_Serrin, NPCDefenderBehaviour) {
    KOVA_FIELDS(minEnergyPercentToUseGadget, fireBombShootProbability, lightningBallShootProbability);
}

void NPCDefender_Serrin::OnFirstFrame() {
    NPCDefenderBehaviour::OnFirstFrame();
    // The slots must match the order of the weights passed in InputAttackCommand().
    playerActionController_->EquipGadget(GadgetId::FireBomb, 0);
    playerActionController_->EquipGadget(GadgetId::LightningBall, 1);
}

void NPCDefender_Serrin::InputAttackCommand() {
    InputGadgetOrWeapon(minEnergyPercentToUseGadget, fireBombShootProbability, lightningBallShootProbability);
}

KOVA_TYPE(NPCDefender_Dunmo, NPCDefenderBehaviour) {
    KOVA_FIELDS(forceBarrierActivationProbability, minEnergyPercentToActivateForceBarrier);
}

void NPCDefender_Dunmo::OnFirstFrame() {
    NPCDefenderBehaviour::OnFirstFrame();
    playerActionController_->EquipGadget(GadgetId::ForceBarrier, 0);
    playerEntity_->HurtEvent.Subscribe(this, &NPCDefender_Dunmo::OnPlayerEntityHurt);
}

void NPCDefender_Dunmo::OnPlayerEntityHurt(Entity& /*entity*/, Ref<Entity> /*attacker*/) {
    // The comparison is strict: at a share of 0.6 and a maximum of 100, exactly 60 is not enough.
    if (!HasEnergyAbove(minEnergyPercentToActivateForceBarrier)) return;
    if (Random::Value() > forceBarrierActivationProbability) PressGadget(0);
}

}  // namespace MissionMerdeka2018

namespace MissionMerdeka2019 {

KOVA_TYPE(NPCDefender_Tavro, MissionMerdeka2018::NPCDefenderBehaviour) {
    KOVA_FIELDS(minEnergyPercentToUseGadget, YoyoHookProbability, BounceBall);
}

void NPCDefender_Tavro::OnFirstFrame() {
    NPCDefenderBehaviour::OnFirstFrame();
    playerActionController_->EquipGadget(GadgetId::YoyoHook, 0);
    playerActionController_->EquipGadget(GadgetId::BounceBall, 1);
}

void NPCDefender_Tavro::InputAttackCommand() {
    InputGadgetOrWeapon(minEnergyPercentToUseGadget, YoyoHookProbability, BounceBall);
}

KOVA_TYPE(NPCDefender_Nessa, MissionMerdeka2018::NPCDefenderBehaviour) { KOVA_FIELDS(minEnergyPercentToUseGadget); }

void NPCDefender_Nessa::OnFirstFrame() {
    NPCDefenderBehaviour::OnFirstFrame();
    playerActionController_->EquipGadget(GadgetId::ArmorSlam, 0);
}

void NPCDefender_Nessa::InputAttackCommand() {
    // There is no draw here: the gadget is used whenever energy allows, and the weapon otherwise.
    if (!HasEnergyAbove(minEnergyPercentToUseGadget)) return NPCAttacker::InputAttackCommand();
    PressGadget(0);
}

KOVA_PLAIN_TYPE(NPCDefender_Vyra, MissionMerdeka2018::NPCDefenderBehaviour);

}  // namespace MissionMerdeka2019

}  // namespace kova
