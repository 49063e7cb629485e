/*
 * Runs the leader's two weapons. The hammer's slam goes from wind-up to release, and a routine
 * then shows the effect group after a delay, holds it and ends through Cancel, the same path an
 * interruption takes. The crossbow builds a fan of arrows for each shot from the stats of its
 * level, carrying the arrow count, the fan's turn and the ration of charged arrows from one step
 * to the next in its fields.
 */
#include "game/bosses/leader/CodeMercenaryLeaderWeapons.h"

#include "engine/core/Random.h"
#include "game/bosses/leader/AnimatorController_CodeMercenary_Leader.h"
#include "game/entities/Effects.h"
#include "game/entities/EntityModel.h"
#include "game/gadgets/projectiles/Projectile.h"
#include "game/gadgets/projectiles/SlashWave.h"

namespace kova {

// The hammer

KOVA_TYPE(WeaponMelee_CodeMercenaryLeader, Weapon_CodeMercenaryCombo) {
    KOVA_FIELDS(animatorController, chargeAttackAimIndicator, chargeAttackEffectDelay, chargeAttackEffectDuration,
                chargeAttackProjectileTemplate);
    KOVA_METHODS(OnHammerSmashFinished);
}

Ref<AnimatorController_CodeMercenary_Melee> WeaponMelee_CodeMercenaryLeader::comboAnimator() const {
    return animatorController;
}

void WeaponMelee_CodeMercenaryLeader::OnEntityModelSet(EntityModel& model) {
    const auto leader = Ref(model).As<CodeMercenaryModel_Leader>();
    if (!leader) return;

    chargeAttackEffectGroup = leader->chargeAttackEffectGroup;
    chargeAttackStandbyEffect = leader->chargeAttackStandbyEffect;
    slashWave = leader->slashWave;
    SetHitboxBinder(leader->hitboxBinder);
}

Ref<SceneObject> WeaponMelee_CodeMercenaryLeader::CurrentAimIndicator() const {
    // The first level has no slam, so the lists start at level 2: level 2 gives entry 0, level 3
    // entry 1, and level 1 gives -1 and therefore no marker.
    const int index = level - 2;
    return index >= 0 && index < std::ssize(chargeAttackAimIndicator) ? chargeAttackAimIndicator[index] : nullptr;
}

void WeaponMelee_CodeMercenaryLeader::ChargeAttackStandby() {
    animatorController->ChargeAttack_Standby();
    ToggleChargeAttackStandbyEffect(true);
    const int index = level - 2;
    if (index < 0 || index >= std::ssize(chargeAttackProjectileTemplate)) {
        return Log::Error("{}: no slam wave for level {}.", object().path(), level);
    }
    // The wave is chosen during the wind-up, since the release only shows the effect group and
    // picks nothing itself.
    if (slashWave) slashWave->slashWaveTemplate = chargeAttackProjectileTemplate[index];
}

void WeaponMelee_CodeMercenaryLeader::UnleashChargeAttack() {
    animatorController->ChargeAttack_Unleash();
    ActivateHammerSmashEffect();
    ToggleChargeAttackStandbyEffect(false);
}

void WeaponMelee_CodeMercenaryLeader::Cancel() {
    DeactivateChargeAttackEffect();
    ToggleChargeAttackStandbyEffect(false);
    if (animatorController) animatorController->ChargeAttack_Cancel();
}

void WeaponMelee_CodeMercenaryLeader::ActivateHammerSmashEffect() {
    // A burst still on show is ended first, or its routine would later hide the new one before its
    // time.
    if (chargeAttackEffectGroup && chargeAttackEffectGroup->isActive()) DeactivateChargeAttackEffect();
    chargeAttackEffectActivationRoutine_ = Start(ActivatingHammerSmashEffect());
}

Routine WeaponMelee_CodeMercenaryLeader::ActivatingHammerSmashEffect() {
    co_await Seconds(chargeAttackEffectDelay);
    ToggleChargeAttackEffectGroup(true);
    const double shownAt = Time::now();
    // The duration is read again at each check, so a change made while the effect shows still
    // counts.
    co_await Until([this, shownAt] { return Time::now() - shownAt >= chargeAttackEffectDuration; });
    // Cleared before Cancel, which stops whatever routine the handle holds; otherwise this routine
    // would be stopping itself while still running.
    chargeAttackEffectActivationRoutine_ = {};
    Cancel();
}

void WeaponMelee_CodeMercenaryLeader::DeactivateChargeAttackEffect() {
    // The exchange empties the handle as it stops the routine, so a second call finds nothing left
    // to stop.
    std::exchange(chargeAttackEffectActivationRoutine_, {}).Stop();
    ToggleChargeAttackEffectGroup(false);
}

void WeaponMelee_CodeMercenaryLeader::ToggleChargeAttackStandbyEffect(bool active) {
    if (chargeAttackStandbyEffect) chargeAttackStandbyEffect->SetActive(active);
    if (const auto indicator = CurrentAimIndicator()) indicator->SetActive(active);
}

void WeaponMelee_CodeMercenaryLeader::ToggleChargeAttackEffectGroup(bool active) {
    if (chargeAttackEffectGroup) chargeAttackEffectGroup->SetActive(active);
}

// The crossbow

KOVA_TYPE(CrossbowWeaponLevelStats) {
    KOVA_FIELDS(normalProjectileTemplate, totalProjectileCount, chargeProjectileTemplate,
                chargeProjectileFireEffectTemplate, chargeProjectileCountPerWave);
}

KOVA_TYPE(CrossbowWeapon, ProjectileWeapon) {
    KOVA_FIELDS(statsList, projectileAngleInterval, projectileAngleChanges, weaponLevel, highLevelBulletProbability);
    KOVA_METHODS(ResetShotCountAndAngle);
}

void CrossbowWeapon::OnFirstFrame() {
    // The designer's value becomes the size of the swing, and the field itself then holds the
    // current turn, starting from straight ahead.
    initialProjectileAngleChange = projectileAngleChanges;
    projectileAngleChanges = 0;
}

void CrossbowWeapon::Fire(Vec3 direction) {
    if (!isEnabled()) return;
    if (statsList.empty()) return Log::Error("{}: a crossbow without stats cannot fire.", object().path());

    SetLastFiringTime(Time::now());
    const Vec3 origin = firingPoint->position();
    const CrossbowWeaponLevelStats& stats = LevelStatsUtility::GetCurrentStats(statsList, weaponLevel);
    maxShotsAmount = float(stats.totalProjectileCount);
    if (weaponLevel >= 2) {
        numberOfShotsAllowed = float(stats.totalProjectileCount);
        MoveProjectileAngleSlightly();
        // The ration must be set before FireFan, which checks it for each arrow.
        highLevelBulletsAllowed = stats.chargeProjectileCountPerWave;
        FireFan(stats, origin, direction);
    } else {
        FireFan(stats, origin, direction);
        // The count grows after the fan has gone. With a total of 10 the fans hold 1, 2 and so on
        // up to 10 arrows; the next step makes 11, which goes back to 1. From then on the fans are
        // turned by the swing.
        if (++numberOfShotsAllowed > maxShotsAmount) {
            numberOfShotsAllowed = 1;
            projectileAngleChanges = initialProjectileAngleChange;
        }
    }
    SpawnEffect(stats.chargeProjectileFireEffectTemplate, origin, kIdentity);
}

// The fan is centred on the aim and turned as a whole by the current swing.
void CrossbowWeapon::FireFan(const CrossbowWeaponLevelStats& stats, Vec3 origin, Vec3 direction) {
    const int count = int(numberOfShotsAllowed);
    const Vec3 aim = Normalized(direction);
    for (int i = 0; i < count; ++i) {
        const Ref<Projectile> arrow =
            weaponLevel >= 2 && !stats.chargeProjectileTemplate.empty() && CanShootChargeProjectile()
                ? RegulateBulletsShot(stats)
                : stats.normalProjectileTemplate;
        // Three arrows at an interval of 10 with no turn fly at -10, 0 and 10 degrees; four fly at
        // -15, -5, 5 and 15. A turn of 5 adds 5 to each.
        const float angle = projectileAngleChanges - projectileAngleInterval * float(count - 1) / 2 +
                            float(i) * projectileAngleInterval;
        SpawnProjectile(arrow, origin, Euler({0, angle, 0}) * aim, nullptr, projectileSpeedMultiplier,
                        projectileLifeMultiplier);
    }
    // The ration is counted per fan, so the next fan starts with all its charged arrows to give.
    if (weaponLevel >= 2) highLevelBulletsShotCount = 0;
}

void CrossbowWeapon::ResetShotCountAndAngle() {
    numberOfShotsAllowed = 1;
    projectileAngleChanges = initialProjectileAngleChange;
}

void CrossbowWeapon::MoveProjectileAngleSlightly() {
    // Adds and takes away the swing by turns: with a swing of 5 and a turn of 0, the fans go out
    // at 5, 0, 5 and so on.
    projectileAngleChanges += shouldAdjustAngle ? -initialProjectileAngleChange : initialProjectileAngleChange;
    shouldAdjustAngle = !shouldAdjustAngle;
}

bool CrossbowWeapon::CanShootChargeProjectile() const {
    // No draw is made once the ration is spent. At 50 only draws of 51 to 99 pass, 49 in 100, so a
    // higher setting makes charged arrows rarer.
    return highLevelBulletsShotCount < highLevelBulletsAllowed && Random::Range(0, 100) > highLevelBulletProbability;
}

Ref<Projectile> CrossbowWeapon::RegulateBulletsShot(const CrossbowWeaponLevelStats& stats) {
    ++highLevelBulletsShotCount;
    return Random::Pick(stats.chargeProjectileTemplate);
}

KOVA_PLAIN_TYPE(CrossbowArrow, Component);

}  // namespace kova
