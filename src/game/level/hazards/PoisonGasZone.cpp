/*
 * Fills a gauge over each unprotected entity in the zone and kills the entity when the gauge is
 * full. Two lists carry the state: those inside, kept up to date even while the gas is off, and
 * those with a gauge. Switching on gives gauges to those already inside, and switching off takes
 * all gauges away. Leaving, dying or being found inactive also ends in RemoveEffect, so the next
 * gauge starts from empty.
 */
#include "game/level/hazards/PoisonGasZone.h"

#include "engine/scene/Pool.h"
#include "game/data/run/RunState.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/level/triggers/EntityTrigger.h"

namespace kova {

KOVA_TYPE(EntityContaminationTimer, Component) { KOVA_FIELDS(onValueUpdated); }

void EntityContaminationTimer::SetContaminationRate(float rate) {
    contaminationRate_ = Clamp01(rate);
    onValueUpdated(contaminationRate_);
}

KOVA_TYPE(PoisonGasZone, SwitchableObject) { KOVA_FIELDS(contaminationSpeed, entityTrigger, timerTemplate); }

void PoisonGasZone::OnFirstFrame() {
    entityTrigger->onTriggerEnter.Subscribe(this, &PoisonGasZone::OnEntityTriggerEnter);
    entityTrigger->onTriggerExit.Subscribe(this, &PoisonGasZone::OnEntityTriggerExit);
    SwitchableObject::OnFirstFrame();
}

void PoisonGasZone::OnValueChanged() {
    SwitchableObject::OnValueChanged();
    isOn() ? ApplyEffectToAllEntities() : ClearAllEntitiesEffect();
}

void PoisonGasZone::OnEntityTriggerEnter(Entity& entity) {
    // A repeated entry doesn't list the entity twice, but a single exit takes it off.
    if (std::ranges::count(detectedEntities_, Ref(entity)) == 0) detectedEntities_.push_back(entity);
    if (isOn()) ApplyEffect(entity);
}

void PoisonGasZone::OnEntityTriggerExit(Entity& entity) {
    std::erase(detectedEntities_, Ref(entity));
    RemoveEffect(entity);
}

void PoisonGasZone::ApplyEffect(Entity& entity) {
    // The second check keeps an entity to one gauge and one death subscription, however often this
    // is called.
    if (entity.Get<PoisonGasProtector>() || std::ranges::count(affectedEntities_, Ref(entity), &Victim::entity)) return;

    affectedEntities_.push_back({entity, AttachTimer(entity)});
    entity.DeathEvent.Subscribe(this, &PoisonGasZone::OnEntityDeath);
}

Ref<EntityContaminationTimer> PoisonGasZone::AttachTimer(Entity& entity) const {
    const Ref<StatusEffectController>& anchors = entity.statusEffectController;
    const Vec3 top = anchors ? anchors->GetPositionOffset(StatusEffectPositionAnchor::Top) : kZero;
    const auto timer = Pool::Spawn(timerTemplate, Placement{entity.object(), top, kIdentity});
    // A gauge from the pool may still hold the rate of its last victim.
    timer->Initialize();
    return timer;
}

void PoisonGasZone::RemoveEffect(Entity& entity) {
    const auto victim = std::ranges::find(affectedEntities_, Ref(entity), &Victim::entity);
    if (victim == affectedEntities_.end()) return;

    // Copied before the erase, which makes the iterator invalid.
    const Ref<EntityContaminationTimer> timer = victim->timer;
    affectedEntities_.erase(victim);
    entity.DeathEvent.Unsubscribe(this, &PoisonGasZone::OnEntityDeath);
    if (timer) Pool::Recycle(timer->object());
}

void PoisonGasZone::ApplyEffectToAllEntities() {
    // Entities that no longer exist must go first, since the loop dereferences every entry.
    std::erase_if(detectedEntities_, std::logical_not());
    for (const Ref<Entity>& entity : detectedEntities_) ApplyEffect(*entity);
}

void PoisonGasZone::ClearAllEntitiesEffect() {
    // Entries without an entity have to be dropped here: RemoveEffect needs an entity to find its
    // entry, and the loop ends only because each call shortens the list.
    std::erase_if(affectedEntities_, [](const Victim& victim) { return !victim.entity; });
    while (!affectedEntities_.empty()) RemoveEffect(*affectedEntities_.front().entity);
}

void PoisonGasZone::Tick() {
    // Gauges stand still, without emptying, while the level isn't being played.
    if (isOn() && IsLevelBeingPlayed()) UpdateEntitiesEffect();
}

void PoisonGasZone::UpdateEntitiesEffect() {
    std::erase_if(affectedEntities_, [](const Victim& victim) { return !victim.entity; });

    // A copy, since each death takes its victim off the list.
    for (const auto& [entity, timer] : std::vector(affectedEntities_)) {
        if (!entity->object().isActiveInScene()) {
            RemoveEffect(*entity);
            continue;
        }
        // The rate is per second, whatever the frame rate: at 0.1, an empty gauge is full after 10
        // seconds. Clamping stops it at exactly 1, which the check below accepts.
        timer->SetContaminationRate(timer->contaminationRate() + contaminationSpeed * Time::delta());
        if (timer->contaminationRate() >= 1) entity->Kill();
    }
}

KOVA_PLAIN_TYPE(PoisonGasProtector, Component);

}  // namespace kova
