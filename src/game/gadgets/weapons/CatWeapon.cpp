#include "game/gadgets/weapons/CatWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/data/save/SaveRecords.h"
#include "game/entities/camera/CameraShakeBehaviour.h"
#include "game/entities/control/EntityAnimatorController.h"
#include "game/entities/status/StatusEffect.h"
#include "game/entities/status/StatusEffectController.h"
#include "game/framework/audio/AudioManager.h"
#include "game/gadgets/Feats.h"
#include "game/gadgets/WeaponEffects.h"

namespace kova {

KOVA_TYPE(CatScratch, Component) { KOVA_FIELDS(hitWindow, stunDuration, hitForce, damageType, hitSound, hitShaker); }

void CatScratch::OnZoneEnter(Collider& other) {
    if (Time::now() > activatedTime_ + hitWindow) return;
    const Ref<Entity> victim = other.Get<Entity>();
    if (!victim || victim->entityTag == EntityTag::Player || !victim->statusEffectController) return;

    victim->Hurt(nullptr, victim->position(), damageType);
    if (!victim->statusEffectController->HasEffect<StatusEffect_Stun>()) {
        victim->statusEffectController->Add<StatusEffect_Stun>(stunDuration);
        ReportFeat(&GameStatistics::stunnedEnemyCount_PawStrike, "StunEnemyWithPawStrike");
    }
    victim->AddForce(forward() * hitForce);

    AudioManager::PlaySoundOneShot(hitSound);
    if (hitShaker) hitShaker->Shake();
}

KOVA_TYPE(CatWeaponLevelStats) { KOVA_FIELDS(scratchTemplate); }

KOVA_TYPE(CatWeapon, PlayerWeapon) { KOVA_FIELDS(scratchPositionOffset, scratchInterval, statsList); }

void CatWeapon::OnActionButtonDown() {
    if (Time::now() - lastScratchTime_ <= scratchInterval) return;
    lastScratchTime_ = Time::now();
    if (const auto body = ownerAnimator(); body && body->animator)
        body->animator->Play("Scratch", Animator::kAnyLayer, 0);
    Pool::Spawn(LevelStatsUtility::GetCurrentStats(statsList, level).scratchTemplate,
                OffsetFrom(object(), scratchPositionOffset), rotation());
}

}  // namespace kova
