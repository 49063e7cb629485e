/*
 * Changes a disguise's body back into the character it stands for, and tells which tag an entity
 * appears to have. While the disguise is worn, its DisguiseIdentity moves the original along with
 * it. A hurt, a respawn or an exposure trigger then leads to RevertToOriginalEntity, which has the
 * PlayerCharactersManager swap the two.
 */
#include "game/level/triggers/Disguise.h"

#include "engine/physics/Collider.h"
#include "game/entities/Effects.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"

namespace kova {

KOVA_TYPE(DisguisableObject, Component) { KOVA_FIELDS(id, isDisguisable_); }

KOVA_PLAIN_TYPE(DisguisableTargetDetector, PlayerTargetDetector);

bool DisguisableTargetDetector::IsValidTarget(const SceneObject& target) const {
    const auto disguisable = target.Get<IDisguisable>();
    return disguisable && disguisable->isDisguisable();
}

KOVA_TYPE(DisguisableEntityInfo) { KOVA_FIELDS(id, entityTemplate); }

KOVA_TYPE(DisguisableEntityDataSet, Resource) { KOVA_FIELDS(entityInfoList); }

const DisguisableEntityInfo* DisguisableEntityDataSet::GetEntityInfo(int id) const {
    // With duplicate ids the first entry wins. The result points into the list, so it must not be
    // kept across changes to that list.
    const auto found = std::ranges::find(entityInfoList, id, &DisguisableEntityInfo::id);
    return found == entityInfoList.end() ? nullptr : &*found;
}

KOVA_TYPE(DisguiseIdentity, Component) {
    KOVA_FIELDS(fakeEntityTag, revertEffectTemplate, isExposed);
    KOVA_METHODS(RevertToOriginalEntity);
}

EntityTag DisguiseIdentity::ApparentTagOf(const Entity& entity) {
    const auto identity = entity.Get<DisguiseIdentity>();
    return identity ? identity->fakeEntityTag : entity.entityTag;
}

void DisguiseIdentity::OnFirstFrame() { ownerEntity_ = Get<PlayerEntity>(); }

void DisguiseIdentity::Tick() {
    // Keeps the original at the body's pose, so that he is in the right place whenever the swap
    // comes.
    if (originalPlayerEntity) originalPlayerEntity->object().SetPose(position(), rotation());
}

void DisguiseIdentity::RevertToOriginalEntity() {
    // The owner is looked up at the first frame, so a call before that does nothing, as does one
    // on a body without an original.
    if (!originalPlayerEntity || !ownerEntity_) return;
    SpawnEffect(revertEffectTemplate, position());
    PlayerCharactersManager::instance()->SwapEntity(ownerEntity_, originalPlayerEntity, true);
}

KOVA_TYPE(DisguisedPlayerEntity, PlayerEntity) { KOVA_FIELDS(revertToOriginalEntityOnHurt); }

void DisguisedPlayerEntity::OnFirstFrame() {
    PlayerEntity::OnFirstFrame();
    disguiseIdentity_ = Get<DisguiseIdentity>();
}

void DisguisedPlayerEntity::Hurt(Ref<Entity> attacker, Vec3 hitPosition, bool shouldCancelAction, float duration) {
    // Fetched before the change back, since the hit is still to be passed on to him afterwards.
    // Without a wearer the body takes the hit itself.
    const Ref<PlayerEntity> wearer = disguiseIdentity_ ? disguiseIdentity_->originalPlayerEntity : nullptr;
    if (!revertToOriginalEntityOnHurt || !wearer)
        return PlayerEntity::Hurt(attacker, hitPosition, shouldCancelAction, duration);

    disguiseIdentity_->RevertToOriginalEntity();
    wearer->Hurt(attacker, hitPosition, shouldCancelAction, duration);
}

void DisguisedPlayerEntity::OnReadyToActivateWhenRespawning(int respawnDamage, bool resetStats) {
    PlayerEntity::OnReadyToActivateWhenRespawning(respawnDamage, resetStats);
    if (respawnDamage > 0 || !disguiseIdentity_) return;  // With damage, the hurt has changed him back already.

    // The base call worked on the disguise's body, so the original needs a stat reset of his own.
    disguiseIdentity_->RevertToOriginalEntity();
    if (resetStats && disguiseIdentity_->originalPlayerEntity) disguiseIdentity_->originalPlayerEntity->ResetStats();
}

KOVA_TYPE(DisguiseIdentityExposureTrigger, Component) { KOVA_FIELDS(onDetected, detector); }

void DisguiseIdentityExposureTrigger::OnFirstFrame() {
    detector->TriggerEnterEvent.Subscribe(this, &DisguiseIdentityExposureTrigger::OnDetectorEntered);
}

void DisguiseIdentityExposureTrigger::OnDetectorEntered(CollisionMessageRelay& /*relay*/, Collider& other) {
    const auto identity = other.Get<DisguiseIdentity>();
    if (!identity) return;
    // Runs before the change back, so these reactions still find the disguise on.
    onDetected();
    identity->RevertToOriginalEntity();
}

}  // namespace kova
