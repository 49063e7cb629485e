/*
 * Gives hit points and energy to players inside one kind of zone, and raises their energy refill
 * rate inside another. RecoveryZone keeps a map entry for each player from entry to exit, and its
 * effect and marker stay on until the map is empty. EnergyRecovery's map holds the rates from
 * before the boost, which the exit puts back.
 */
#include "game/level/triggers/RecoveryZones.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/entities/PlayerEntity.h"

namespace kova {

KOVA_TYPE(RecoveryZone, Component) {
    KOVA_FIELDS(hpRecoverRate, energyRecoverRate, recoveryEffect, recoveryMeter, occupiedMarker);
}

void RecoveryZone::OnZoneEnter(Collider& other) {
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    // The insertion fails for a player who is already listed, so a second entry neither resets his
    // fraction nor restarts the effect.
    if (!player || !playerHPRecoveryAmountLookup_.try_emplace(player).second) return;
    recoveryEffect->Play();
    ShowOccupied(true);
}

void RecoveryZone::OnZoneStay(Collider& other) {
    // The key of a destroyed player turns null. Such entries must go first, because a collider
    // without a player is looked up by a null key and would match one.
    std::erase_if(playerHPRecoveryAmountLookup_, [](const auto& entry) { return !entry.first; });
    const auto found = playerHPRecoveryAmountLookup_.find(other.Get<PlayerEntity>());
    if (found == playerHPRecoveryAmountLookup_.end()) return;

    auto& [player, fraction] = *found;
    player->SetEnergy(player->energy() + energyRecoverRate * Time::delta());
    // Hit points are whole, so the remainder is carried over: at a rate of 3, a step of 0.5
    // seconds gives 1.5, of which 1 is paid out and 0.5 kept.
    fraction += hpRecoverRate * Time::delta();
    const int whole = int(fraction);
    fraction -= float(whole);
    if (whole > 0) player->SetHp(player->hp() + whole);
    ShowRecovery(player->hp() < player->hpMax, fraction);
}

void RecoveryZone::OnZoneExit(Collider& other) {
    playerHPRecoveryAmountLookup_.erase(other.Get<PlayerEntity>());
    if (!playerHPRecoveryAmountLookup_.empty()) return;

    recoveryEffect->Stop();
    ShowRecovery(false, 0);
    ShowOccupied(false);
}

void RecoveryZone::ShowRecovery(bool isHealing, float fraction) {
    if (!recoveryMeter) return;
    if (recoveryMeter->object().isActive() != isHealing) recoveryMeter->object().SetActive(isHealing);
    recoveryMeter->SetFillAmount(fraction);
}

void RecoveryZone::ShowOccupied(bool occupied) {
    if (occupiedMarker && occupiedMarker->isActive() != occupied) occupiedMarker->SetActive(occupied);
}

KOVA_TYPE(EnergyRecovery, Component) { KOVA_FIELDS(multiplier); }

void EnergyRecovery::OnZoneEnter(Collider& other) {
    // One who vanished inside comes back without having left, and is boosted already.
    const Ref<PlayerEntity> player = other.Get<PlayerEntity>();
    if (player && oriRefillRates_.try_emplace(player, player->energyRefillRate).second) {
        // At a multiplier of 4, a rate of 2 becomes 8; boosting it twice would give 32 and lose
        // the rate to go back to.
        player->energyRefillRate *= multiplier;
    }
}

void EnergyRecovery::OnZoneExit(Collider& other) {
    // Taking the entry out lets the next visit save the rate afresh. For a collider that has no
    // entry nothing is restored.
    if (const auto saved = oriRefillRates_.extract(other.Get<PlayerEntity>())) {
        saved.key()->energyRefillRate = saved.mapped();
    }
}

}  // namespace kova
