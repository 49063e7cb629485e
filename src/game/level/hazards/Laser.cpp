/*
 * Casts a beam from start to end on each update, damages what it meets and redraws the line up to
 * that point. Hitting and drawing share one pass, so skipping an update skips both. A strike first
 * asks the victim whether it lets the beam by, then tries to shoot it down, and burns it only if
 * damage is due. The disc below is separate: a jolt disables its mover until a timer runs out.
 */
#include "game/level/hazards/Laser.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/data/run/RunState.h"
#include "game/entities/Effects.h"
#include "game/entities/squad/PlayerCharactersManager.h"
#include "game/level/hazards/BeamStrike.h"
#include "game/level/movers/SimpleMovers.h"
#include "game/level/triggers/Disguise.h"

namespace kova {

namespace {

/// What a lethal beam does on top of its damage.
void Remove(Entity& victim) {
    const Ref<PlayerEntity> player = Ref(victim).As<PlayerEntity>();
    // A disguised player is spared here, though the damage before this call has already been
    // dealt.
    if (player.As<DisguisedPlayerEntity>()) return;
    if (!player || player->hp() < 1 || !IsLevelBeingPlayed()) return victim.Kill();

    player->Vanish();
    // The beam has already taken its damage, so the respawn costs nothing more.
    PlayerCharactersManager::instance()->RespawnPlayer(player, 0);
}

}  // namespace

KOVA_TYPE(Laser, Component) {
    KOVA_FIELDS(isInfinite, startPoint, endPoint, line, sparkStart, sparkEnd, radius, maxDistance, hitableObjectLayers,
                damage, damageForce, breakDefense, damageInterval, pushWhenNoDamage, isLethalToPlayer,
                damageEffectTemplate, lineGlow, defaultGlowThickness, glowThicknessExpansionRange, ownerEntity,
                alwaysUpdate);
    KOVA_METHODS(ToggleLaserLine);
}

// Rounded to the nearest whole number: damage 3 with an owner's multiplier of 1.2 gives 3.6, so 4.
int Laser::finalDamage() const { return RoundToInt(float(damage) * (ownerEntity ? ownerEntity->attackMultiplier : 1)); }

void Laser::OnActivated() {
    ToggleLaserLine(true);
    // Updated at once, so the beam doesn't appear with the points it had before.
    UpdateLaser();
}

void Laser::OnDeactivated() { ToggleLaserLine(false); }

void Laser::Tick() {
    // A beam that is out of sight doesn't hurt either, unless alwaysUpdate is set.
    if (alwaysUpdate || line->isVisible()) UpdateLaser();
}

void Laser::ToggleLaserLine(bool active) {
    if (line) line->object().SetActive(active);
    if (lineGlow) lineGlow->object().SetActive(active);
    if (sparkStart) sparkStart->SetActive(active);
    if (sparkEnd) sparkEnd->SetActive(active);
}

void Laser::UpdateLaser() {
    const Vec3 start = startPoint ? startPoint->position() : position();
    const Vec3 end = endPoint && !isInfinite ? endPoint->position() : position() + forward() * maxDistance;
    const Vec3 direction = Normalized(end - start);

    // The cast is as long as the beam, so nothing beyond the end point is hit.
    const auto hit = Physics::CastSphere(start, radius, direction, Distance(start, end), hitableObjectLayers);
    if (!hit) return Draw(start, end);
    if (Strike({start, direction, *hit})) Draw(start, start + direction * hit->distance);
}

bool Laser::Strike(const BeamStrike& strike) {
    const Ref<Entity> victim = strike.FindVictim(ownerEntity);
    if (!victim) return true;

    if (victim->ShouldIgnoreDamageCollision(ownerEntity ? ownerEntity->object() : object())) {
        victim->OnDamagePassedBy(ownerEntity);
        return false;
    }
    // Whether the victim is shot down, burned or still within the damage interval, the beam stops
    // at it.
    if (!BeamStrike::ShootDown(*victim) && BeamStrike::CanDamage(*victim, damageInterval, lastDamageTime_)) {
        Burn(*victim, strike);
    }
    return true;
}

void Laser::Burn(Entity& victim, const BeamStrike& strike) {
    const int hpBefore = victim.hp();
    victim.ApplyDamage({finalDamage(), position(), ownerEntity, breakDefense});
    SpawnEffect(damageEffectTemplate, victim.position());
    // Without pushWhenNoDamage, only a hit that really took health pushes the victim.
    if (victim.hp() < hpBefore || pushWhenNoDamage) victim.AddForce(strike.pushDirection() * damageForce);
    lastDamageTime_ = Time::unscaledNow();

    // A prop that the damage has killed is whole again already, and must not die twice.
    if (isLethalToPlayer && victim.object().isActiveInScene()) Remove(victim);
}

void Laser::Draw(Vec3 start, Vec3 end) {
    sparkStart->SetPosition(start);
    sparkEnd->SetPosition(end);

    const Ref<SceneObject> frame = line->isInWorldSpace ? nullptr : line->object().parent();
    line->points = {frame ? frame->PointToLocal(start) : start, frame ? frame->PointToLocal(end) : end};
    if (!lineGlow) return;

    lineGlow->points = line->points;
    // A new width on each redraw makes the glow flicker: with both values at 0.5 it varies between
    // 0 and 1.
    lineGlow->SetWidth(defaultGlowThickness + Random::Range(-glowThicknessExpansionRange, glowThicknessExpansionRange));
}

KOVA_TYPE(LaserDisc, Component) {
    KOVA_FIELDS(mover, electrifiedDuration, electrifiedEffect);
    KOVA_METHODS(Electrify);
}

void LaserDisc::Electrify() {
    ToggleElectrifiedState(true);
    // Stops the countdown of an earlier jolt, which would otherwise end this one too soon. With a
    // duration of 3, jolts at 0 and 2 seconds free the disc at 5.
    updateElectrifiedStateRoutine_.Stop();
    updateElectrifiedStateRoutine_ = Start(UpdateElectrifiedState());
}

Routine LaserDisc::UpdateElectrifiedState() {
    co_await Seconds(electrifiedDuration);
    ToggleElectrifiedState(false);
}

void LaserDisc::ToggleElectrifiedState(bool isElectrified) {
    if (electrifiedEffect) electrifiedEffect->SetActive(isElectrified);
    mover->SetEnabled(!isElectrified);
}

// A disc that is deactivated in mid-jolt gets its mover enabled again, so it doesn't come back
// stuck.
void LaserDisc::OnDeactivated() { ToggleElectrifiedState(false); }

}  // namespace kova
