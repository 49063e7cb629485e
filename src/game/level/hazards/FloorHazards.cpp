/*
 * Zones that act once when an entity enters, and steam that follows a switch. The zones look up
 * the entity on the collider and ignore anything without one. Steam ties its effect and its damage
 * to one switch state, and a hall sets that state from two valves whenever either of them turns.
 */
#include "game/level/hazards/FloorHazards.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/combat/DamageTrigger.h"
#include "game/entities/squad/PlayerCharactersManager.h"

namespace kova {

KOVA_TYPE(Pit, Component) { KOVA_FIELDS(playerDamage, fallEffectTemplate); }

void Pit::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity) return;

    const Ref<PlayerEntity> player = entity.As<PlayerEntity>();
    if (player) SpawnEffect(fallEffectTemplate, player->position());
    // Health equal to the cost is not enough: at a cost of 2, a hero with 3 respawns, while one
    // with 2 goes the way of any other entity. So does every hero while the level isn't being
    // played.
    if (!player || player->hp() <= playerDamage || !IsLevelBeingPlayed()) return entity->OnEnterPit();

    player->Vanish();
    PlayerCharactersManager::instance()->RespawnPlayer(player, playerDamage);
}

KOVA_PLAIN_TYPE(DeadTrigger, Component);

void DeadTrigger::OnZoneEnter(Collider& other) {
    if (const Ref<Entity> entity = other.Get<Entity>()) entity->Kill();
}

KOVA_TYPE(ElectricFloor, Component) { KOVA_FIELDS(damage, damageForce, damageEffectTemplate); }

void ElectricFloor::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    if (!entity || entity->Get<ElectricFloorProtector>()) return;

    entity->ApplyDamage({damage, position()});
    entity->AddForce(Flat(Normalized(entity->position() - position())) * damageForce);
    SpawnEffect(damageEffectTemplate, position());
}

KOVA_PLAIN_TYPE(ElectricFloorProtector, Component);

KOVA_TYPE(Steam, SwitchableMachine) { KOVA_FIELDS(steamEffect, damageTrigger); }

void Steam::ApplyState() {
    SetPlaying(steamEffect, isActivated());
    damageTrigger->SetEnabled(isActivated());
}

KOVA_TYPE(SteamHall, Component) { KOVA_FIELDS(steam, inlet, outlet); }

// A missing inlet means never clear, while a missing outlet counts as shut.
bool SteamHall::isClear() const { return inlet && inlet->isOn() && !(outlet && outlet->isOn()); }

void SteamHall::OnFirstFrame() {
    const auto apply = [this] { Apply(); };
    for (const Ref<SwitchableObject>& valve : {inlet, outlet}) {
        if (!valve) continue;
        valve->switchOnEvent.Subscribe(this, apply);
        valve->switchOffEvent.Subscribe(this, apply);
    }
    // The subscriptions report later turns; this call sets the steam for the valves as they stand
    // now.
    Apply();
}

void SteamHall::Apply() { steam->SetIsOn(!isClear()); }

}  // namespace kova
