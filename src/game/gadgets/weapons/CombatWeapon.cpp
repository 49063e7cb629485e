#include "game/gadgets/weapons/CombatWeapon.h"

#include "game/data/run/GameManager.h"
#include "game/entities/Entity.h"
#include "game/entities/combat/HitBox.h"
#include "game/entities/control/EntityCharacterController.h"
#include "game/framework/time/GameTime.h"

namespace kova {

KOVA_TYPE(CombatWeapon, PlayerWeapon) {
    KOVA_FIELDS(playerCharacterController, targetLockOnRotationSpeed, hitboxBinder, applyHitPauseWhenControllableOnly,
                minSpacingToPursuingTarget, pursueTargetDuration, pursueTargetEaseType);
}

void CombatWeapon::Initialize(Ref<SceneObject> ownerEntityObject) {
    PlayerWeapon::Initialize(ownerEntityObject);
    if (ownerEntityObject) playerCharacterController = ownerEntityObject->Get<PlayerCharacterController>();
}

void CombatWeapon::Cancel() {
    if (const auto game = GameManager::instance()) game->ResetTimeScale();
    CancelPursueTarget();
}

void CombatWeapon::OnDeactivated() {
    PlayerWeapon::OnDeactivated();
    if (hitboxBinder) hitboxBinder->ToggleHitBoxGroups(false);
}

void CombatWeapon::SetHitboxBinder(Ref<EntityHitboxBinder> entityHitboxBinder) {
    hitboxBinder = entityHitboxBinder;
    hitboxBinder->Initialize(ownerEntity);
    hitboxBinder->PreHitTargetEvent.Unsubscribe(this, &CombatWeapon::OnPreHitBoxHitTarget);
    hitboxBinder->PreHitTargetEvent.Subscribe(this, &CombatWeapon::OnPreHitBoxHitTarget);
    hitboxBinder->PostHitTargetEvent.Unsubscribe(this, &CombatWeapon::OnPostHitBoxHitTarget);
    hitboxBinder->PostHitTargetEvent.Subscribe(this, &CombatWeapon::OnPostHitBoxHitTarget);
}

void CombatWeapon::UpgradeHitBoxes(float damageMultiplier, float ailmentDurationMultiplier,
                                   Ref<SceneObject> hitEffectTemplate, Ref<SceneObject> blockEffectTemplate) {
    for (const Ref<HitBox>& box : hitboxBinder->hitBoxes) {
        const AuthoredStrength authored =
            authoredStrengths_.try_emplace(box, AuthoredStrength{box->damage, box->statusAilmentDuration})
                .first->second;
        box->damage = authored.damage * damageMultiplier;
        box->statusAilmentDuration = authored.statusAilmentDuration * ailmentDurationMultiplier;
        box->hitEffectTemplate = hitEffectTemplate;
        box->blockEffectTemplate = blockEffectTemplate;
    }
}

void CombatWeapon::OnPostHitBoxHitTarget(HitBox& hitbox, Entity& /*target*/) {
    if (!hitbox.applyHitPause) return;

    const bool isControllable = playerCharacterController && playerCharacterController->canControl;
    if (isControllable || !applyHitPauseWhenControllableOnly)
        Start(HitPause(hitbox.hitPauseDuration, hitbox.hitPauseDelay));
}

Routine CombatWeapon::HitPause(float duration, float delay) {
    co_await Seconds(delay);
    Time::SetScale(HitPauseTimeScale);
    co_await Seconds(duration);  // In the slowed time, so a thousand times as long as it says.
    if (const auto game = GameManager::instance()) game->ResetTimeScale();
}

void CombatWeapon::PressComboButton(bool attacking, bool nextHitAllowed) {
    if (!attacking) {
        if (!ownerEntity->isGrounded()) return;

        StartAttack();
        if (nearestTarget()) LockOnTarget(nearestTarget(), 1);
    } else if (nextHitAllowed) {
        ContinueNextHit();
    }
    if (nearestTarget()) LockOnTarget(nearestTarget(), targetLockOnRotationSpeed * GameTime::deltaTime());
}

void CombatWeapon::LockOnTarget(Ref<SceneObject> target, float t) {
    SceneObject& body = ownerEntity->object();
    const Quat facing = LookRotation(Flat(target->position() - body.position()), body.up());
    body.SetRotation(Lerp(body.rotation(), facing, t));
}

void CombatWeapon::StartPursueTarget(Ref<SceneObject> target) {
    CancelPursueTarget();
    currentPursueTarget_ = target;

    const Ref<Entity> targetEntity = target->Get<Entity>();
    const float reach = ownerEntity->radius + minSpacingToPursuingTarget + (targetEntity ? targetEntity->radius : 0);
    const Vec3 offset = target->position() - position();
    if (Length(offset) < reach) return;

    const Vec3 start = ownerEntity->position();
    Vec3 destination = target->position() - Normalized(Flat(offset)) * reach;
    if (ownerEntity->isGrounded()) destination.y = std::max(destination.y, start.y);

    const auto lunge = [=, this, startRotation = ownerEntity->rotation()](float progress) {
        if (!currentPursueTarget_) return CancelPursueTarget();
        ownerEntity->SetPosition(start + (destination - start) * progress);
        ownerEntity->SetRotation(Slerp(startRotation, LookRotation(Flat(offset)), progress));
    };
    targetPursueSequence_ = Tween::Between(this, 0, 1.f, pursueTargetDuration, lunge)
                                .Eased(pursueTargetEaseType)
                                .OnComplete(this, &CombatWeapon::OnPursueTargetEnded);
    isPursuingTarget_ = true;
    OnPursueTargetStarted();
}

void CombatWeapon::CancelPursueTarget() {
    if (!std::exchange(isPursuingTarget_, false)) return;
    targetPursueSequence_.Kill();
    currentPursueTarget_ = nullptr;
    OnPursueTargetEnded();
}

}  // namespace kova
