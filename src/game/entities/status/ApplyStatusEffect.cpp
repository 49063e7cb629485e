/*
 * Lets a level object grant a boost or inflict an ailment through a status effect controller, by
 * itself or when Apply is called.
 */
#include "game/entities/status/ApplyStatusEffect.h"

#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

KOVA_TYPE(ApplyPowerBoost, Component) {
    KOVA_FIELDS(statusEffectController, powerBoost, duration, activateOnStart, activateOnActivated);
    KOVA_METHODS(Apply);
}

void ApplyPowerBoost::OnFirstFrame() {
    if (activateOnStart) Apply();
}

void ApplyPowerBoost::OnActivated() {
    if (activateOnActivated) Apply();
}

// The selected player's controller is stored on first use, so later calls reach the same character
// even after the player switches to another.
void ApplyPowerBoost::Apply() {
    if (const auto player = PlayerCharactersManager::CurrentPlayer(); player && !statusEffectController) {
        statusEffectController = player->statusEffectController;
    }
    if (!statusEffectController) return;
    // Nothing comes back if the controller refuses the effect. The flag is set after adding,
    // because the controller resets it from the template whenever it takes an effect from the
    // pool.
    if (const auto boost = statusEffectController->AddPowerBoost(powerBoost, duration)) boost->removeOnHurt = false;
}

KOVA_TYPE(ApplyStatusEffect, Component) {
    KOVA_FIELDS(statusEffectController, statusAilment, duration, activateOnStart);
    KOVA_METHODS(Apply);
}

void ApplyStatusEffect::OnFirstFrame() {
    if (activateOnStart) Apply();
}

// Unlike the boost, this has no fallback to the selected player and does nothing without a
// controller.
void ApplyStatusEffect::Apply() {
    if (!statusEffectController) return;
    if (const auto effect = statusEffectController->AddStatusAilment(statusAilment, duration))
        effect->removeOnHurt = false;
}

KOVA_PLAIN_TYPE(StatusEffectTrigger, Component);

}  // namespace kova
