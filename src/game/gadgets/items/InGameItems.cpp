/*
 * Applies the effects of the consumables, looking up the squad afresh at the moment of use.
 * Healing and boosts go to the members found alive, while support and summons need a living leader
 * and do nothing without one. Those last two can also run on activation, behind a flag; that path
 * calls `UseItem` directly, so it skips `OnUsed` and the closing of the menu.
 */
#include "game/gadgets/items/InGameItems.h"

#include "engine/scene/Pool.h"
#include "game/enemies/core/EnemyHelpers.h"
#include "game/entities/Effects.h"
#include "game/entities/Entity.h"
#include "game/entities/PlayerEntity.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/entities/status/StatusEffectController.h"

namespace kova {

namespace {

bool IsAlive(const Ref<PlayerEntity>& member) { return member && !member->isDestroyed(); }

// Builds a list of its own, so callers don't loop over the squad's container while they change its
// members. Without a manager the list is empty and the item has no effect.
std::vector<Ref<PlayerEntity>> LivingMembers() {
    std::vector<Ref<PlayerEntity>> living;
    if (const auto squad = PlayerCharactersManager::instance())
        std::ranges::copy_if(squad->players(), std::back_inserter(living), IsAlive);
    return living;
}

Ref<PlayerEntity> LivingLeader() {
    const Ref<PlayerEntity> leader = PlayerCharactersManager::CurrentPlayer();
    return IsAlive(leader) ? leader : nullptr;
}

/// The pool may hand the same instance to an enemy spawner next, so the change of sides ends when it leaves the stage.
void Enlist(Entity& recruit, Ref<PlayerEntity> leader) {
    const Ref<BecomeHelper> loyalty = recruit.object().Add<BecomeHelper>();
    // Subscribed before `Initialize` runs, so that `side` holds the tag the recruit came with and
    // the handler can put that one back.
    recruit.DisabledEvent.Subscribe(loyalty, [loyalty, side = recruit.entityTag](Entity& helper) {
        helper.entityTag = side;
        loyalty->DestroyComponent();
    });
    loyalty->Initialize(leader);
}

}  // namespace

KOVA_ENUM(InGameItem_HPRecovery::AmountType, Absolute, Percent);

KOVA_TYPE(InGameItem_HPRecovery, InGameItemObject) {
    KOVA_FIELDS(recoveryAmountType, recoveryAmount, itemEffectTemplate);
}

void InGameItem_HPRecovery::UseItem() {
    for (const Ref<PlayerEntity>& member : LivingMembers()) {
        const bool isShare = recoveryAmountType == AmountType::Percent;
        // A share is a fraction of each member's own maximum: 0.25 with a maximum of 120 adds 30.
        // An absolute amount is truncated, not rounded, so 2.9 adds 2.
        member->SetHp(member->hp() + (isShare ? RoundToInt(recoveryAmount * member->hpMax) : int(recoveryAmount)));
        SpawnEffect(itemEffectTemplate, member->position());
    }
}

KOVA_TYPE(InGameItem_PowerBoost, InGameItemObject) { KOVA_FIELDS(powerBoostType); }

void InGameItem_PowerBoost::UseItem() {
    for (const Ref<PlayerEntity>& member : LivingMembers()) {
        if (member->statusEffectController) member->statusEffectController->AddPowerBoost(powerBoostType);
    }
}

KOVA_TYPE(InGameItem_OffensiveSupport, InGameItemObject) {
    KOVA_FIELDS(destructionEffectTemplate, materializationTemplate, activateOnActivation);
}

void InGameItem_OffensiveSupport::OnActivated() {
    if (activateOnActivation) UseItem();
}

void InGameItem_OffensiveSupport::UseItem() {
    const Ref<PlayerEntity> leader = LivingLeader();
    if (!leader) return;
    SpawnEffect(destructionEffectTemplate, leader->position());
    // The first effect stays where the leader stood; this one is parented and moves along.
    if (const auto support = SpawnEffect(materializationTemplate, leader->position()))
        support->SetParent(leader->object());
}

KOVA_TYPE(InGameItem_SummonHelper, InGameItemObject) {
    KOVA_FIELDS(spawnEffectTemplate, helperTemplate, spawnPositionOffset, activateOnActivation);
}

void InGameItem_SummonHelper::OnActivated() {
    if (activateOnActivation) UseItem();
}

void InGameItem_SummonHelper::UseItem() {
    const Ref<PlayerEntity> leader = LivingLeader();
    if (!leader || !helperTemplate) return;

    const Vec3 place = leader->position();
    // Each use overwrites `helper_` and leaves an earlier helper on the stage.
    helper_ = Pool::Spawn(helperTemplate, place + spawnPositionOffset);
    Enlist(*helper_->Get<Entity>(), leader);
    Log::Info("({:.1f}, {:.1f}, {:.1f}) playerLocation", place.x, place.y, place.z);
    SpawnEffect(spawnEffectTemplate, helper_->position());
}

}  // namespace kova
