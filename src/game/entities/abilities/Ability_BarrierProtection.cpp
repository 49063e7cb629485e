/*
 * Softens the push of projectiles that enter the barrier, and lets an enemy owner react with a
 * sound, a glow and a new target. Initialize subscribes OnBarrierHit to the collision relay, and
 * that handler starts the Glow routine. TogglePower only shows and hides visuals, with the
 * shield-down effect always opposite to the other two.
 */
#include "game/entities/abilities/Ability_BarrierProtection.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/enemies/core/GenericEnemy.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/relays/CollisionMessageRelay.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {
namespace {

constexpr int kGlowFlashes = 3;

void Show(const Ref<SceneObject>& visual, bool shown) {
    if (visual) visual->SetActive(shown);
}

}  // namespace

KOVA_TYPE(Ability_BarrierProtection, LastingAbility) {
    KOVA_FIELDS(barrier, barrierCollisionRelay, shieldUpEffect, shieldDownEffect, barrierSound, glowingBarrier,
                flashGlowInterval, impactForceReduceFactor, ownerIsEnemy);
    KOVA_METHODS(DeactivateBarrier);
}

void Ability_BarrierProtection::Initialize() {
    LastingAbility::Initialize();
    barrierCollisionRelay->TriggerEnterEvent.Subscribe(this, &Ability_BarrierProtection::OnBarrierHit);
}

void Ability_BarrierProtection::TogglePower(bool active) {
    Show(barrier, active);
    Show(shieldUpEffect, active);
    Show(shieldDownEffect, !active);
}

void Ability_BarrierProtection::DeactivateBarrier() {
    TogglePower(false);
    SetShouldActivateAbility(false);
}

void Ability_BarrierProtection::OnBarrierHit(CollisionMessageRelay&, Collider& other) {
    const Ref<Projectile> projectile = other.Get<Projectile>();
    if (!projectile || !projectile->ownerEntity) return;
    // Comes before the checks on the owner and the tags, so shots from the owner's own side are
    // weakened as well.
    projectile->WeakenPush(impactForceReduceFactor);

    const Ref<Entity> shooter = projectile->ownerEntity;
    const Ref<GenericEnemy> enemy = ownerIsEnemy ? owner.As<GenericEnemy>() : nullptr;
    // Without ownerIsEnemy the pointer is null, and the weakened push is the whole effect.
    if (!enemy || enemy->entityTag == shooter->entityTag) return;

    AudioManager::PlaySoundOneShot(barrierSound);
    Start(Glow());
    // An enemy that already has a target keeps it.
    if (enemy->currentTarget) return;

    enemy->SetLookRotation(shooter->position(), enemy->object(), true);
    enemy->SetCurrentTarget(shooter);
}

// With an interval of 0.1 the glow shows at about 0 to 0.1, 0.2 to 0.3 and 0.4 to 0.5 seconds, and
// ends hidden.
Routine Ability_BarrierProtection::Glow() {
    for (int flash = 0; flash < kGlowFlashes; ++flash) {
        if (flash > 0) co_await Seconds(flashGlowInterval);
        Show(glowingBarrier, true);
        co_await Seconds(flashGlowInterval);
        Show(glowingBarrier, false);
    }
}

}  // namespace kova
