/*
 * Traps that decide when weapons fire or bars move. One enables its weapon while a target stands
 * in its zone, another shows a warning shortly before an automatic shot, and a third fires a group
 * in salvos. The bar wave spawns a ring of animated bars once, then triggers them one after
 * another in an endless routine that starts again after a deactivation.
 */
#include "game/level/hazards/WeaponTraps.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "game/gadgets/weapons/ProjectileWeapon.h"

namespace kova {

KOVA_TYPE(ProjectileWeaponTrigger, Component) {
    KOVA_FIELDS(weapon, targetObjectsLayers, ignoreEntityTags);
    KOVA_PROPERTY(isActivated_, SetIsActivated);
    KOVA_METHODS(SetIsOn);
}

void ProjectileWeaponTrigger::SetIsActivated(bool isActivated) {
    isActivated_ = isActivated;
    // While activated, the next tick corrects this by whether anyone is in the zone; once
    // deactivated, ticks leave the weapon alone and it stays off.
    weapon->SetEnabled(isActivated);
}

void ProjectileWeaponTrigger::OnZoneEnter(Collider& other) {
    const Ref<Entity> entity = other.Get<Entity>();
    // Checked on entry alone, so someone who becomes visible inside isn't noticed until they enter
    // again.
    if (!entity || entity->invisible() || !targetObjectsLayers.Contains(other.object().layer())) return;
    if (std::ranges::count(ignoreEntityTags, entity->entityTag) == 0) triggerEntities_.Add(*entity, other);
}

void ProjectileWeaponTrigger::OnZoneExit(Collider& other) {
    // Exits aren't filtered, so an entity that turned invisible or changed layer inside is still
    // taken off.
    if (const Ref<Entity> entity = other.Get<Entity>()) triggerEntities_.Remove(*entity);
}

void ProjectileWeaponTrigger::Tick() {
    if (!isActivated_) return;

    // Must come before the emptiness check, or a target that vanished without leaving the zone
    // would keep the weapon firing.
    triggerEntities_.DropVanished();
    weapon->SetEnabled(!triggerEntities_.isEmpty());
}

KOVA_TYPE(ProjectileWeaponWarning, Component) { KOVA_FIELDS(weapon, warning, warningDuration); }

void ProjectileWeaponWarning::Tick() {
    // With an interval of 2 seconds and a warning of 0.5, the warning shows from 1.5 seconds after
    // the last shot.
    const bool isComing = weapon->isEnabled() && weapon->autoFire &&
                          Time::now() - weapon->lastFiringTime() >= weapon->firingInterval - warningDuration;
    if (warning->isActive() != isComing) warning->SetActive(isComing);
}

KOVA_TYPE(FireworksCannonGroup, Component) {
    KOVA_FIELDS(fireCount, fireInterval, randomDelay, weapons);
    KOVA_METHODS(Fire, FindWeapons);
}

void FireworksCannonGroup::FindWeapons() { weapons = GetAllInChildren<ProjectileWeapon>(); }

Routine FireworksCannonGroup::Fire() {
    for (int salvo = 0; salvo < fireCount; ++salvo) {
        // Each weapon waits out its random delay in a routine of its own, so the delays overlap
        // and don't hold up the next salvo. The interval runs from the start of one salvo to the
        // start of the next.
        for (const Ref<ProjectileWeapon>& weapon : weapons) Start(DelayFire(weapon));
        co_await Seconds(fireInterval);
    }
}

Routine FireworksCannonGroup::DelayFire(Ref<ProjectileWeapon> weapon) {
    co_await Seconds(randomDelay.GetRandomValue());
    weapon->Fire();
}

KOVA_TYPE(SequentialBarWave, Component) {
    KOVA_FIELDS(barTemplate, numberOfBars, radius, shouldWaitAtTheEnd, shouldStartAtOppositeSide, waitBetweenPeriod,
                waitEndPeriod, heightOffset);
}

void SequentialBarWave::OnFirstFrame() {
    SpawnBars();
    Start(StartSequence());
}

void SequentialBarWave::OnActivated() {
    // The flag is set by a deactivation, so the first activation starts nothing and leaves that to
    // OnFirstFrame. Otherwise two sequences would run at once.
    if (std::exchange(deactivated_, false)) Start(StartSequence());
}

void SequentialBarWave::OnDeactivated() {
    deactivated_ = true;
    for (const Ref<SceneObject>& bar : barTransforms_) {
        if (bar) bar->SetPosition(Flat(bar->position()));
    }
}

void SequentialBarWave::SpawnBars() {
    for (int i = 0; i < numberOfBars; ++i) {
        // Steps are whole degrees: 8 bars stand 45 apart, starting at 0, or at 180 on the opposite
        // side.
        const int angle = 360 / numberOfBars * i + (shouldStartAtOppositeSide ? 180 : 0);
        const Ref<SceneObject> bar = Pool::Spawn(barTemplate, GetBarPosition(float(angle), position()), kIdentity);
        bar->SetParent(object());
        barTransforms_.push_back(bar);
        animators_.push_back(bar->GetInChildren<Animator>());
    }
}

Vec3 SequentialBarWave::GetBarPosition(float angle, Vec3 center) const {
    return center + AngleAxis(angle, kUp) * Vec3(0, heightOffset, radius);
}

Routine SequentialBarWave::StartSequence() {
    // Without bars the loop would never reach a wait and would hang, so it doesn't start.
    while (!animators_.empty()) {
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            animators_[i]->SetTrigger("StartSequence");
            co_await Seconds(waitBetweenPeriod);
        }
        if (shouldWaitAtTheEnd) co_await Seconds(waitEndPeriod);
    }
}

}  // namespace kova
