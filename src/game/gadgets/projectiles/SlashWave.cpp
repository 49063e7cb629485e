/*
 * Fires waves from the selected point or from every point in turn. Activation and the auto-fire
 * interval both go through `FireByItself`, which chooses between the two. Either way each wave is
 * spawned by `Fire`, which reads the selected index and stamps the firing time that the interval
 * is measured from.
 */
#include "game/gadgets/projectiles/SlashWave.h"

#include "game/entities/Entity.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

KOVA_TYPE(SlashWave, RangedWeapon) {
    KOVA_FIELDS(slashWaveTemplate, waveSpeedMultiplier, waveLifeMultiplier, firingPoints, fireEffectTemplate,
                randomizeFiringPosition, randomFiringPositionOffset, selectedFiringPoint, fireAllDirection,
                fireOnActivation);
    KOVA_METHODS(FireAll);
}

void SlashWave::OnCreate() {
    // An owner assigned beforehand is kept; otherwise the entity at the root of the hierarchy
    // becomes the owner.
    if (!ownerEntity) ownerEntity = object().root()->Get<Entity>();
}

void SlashWave::OnActivated() {
    if (fireOnActivation) FireByItself();
}

void SlashWave::Tick() {
    if (autoFire && hasIntervalPassed()) FireByItself();
}

void SlashWave::FireByItself() {
    if (fireAllDirection && firingPoints.size() > 1) return FireAll();
    Fire(selectedPoint().forward());
}

void SlashWave::FireAt(Vec3 position) { Fire(position - selectedPoint().position()); }

void SlashWave::Fire(Vec3 direction) {
    if (!isEnabled()) return;
    SetLastFiringTime(Time::now());

    const SceneObject& point = selectedPoint();
    const Vec3 start = randomizeFiringPosition ? ScatterAround(point, randomFiringPositionOffset) : point.position();
    const Ref<Projectile> wave = SpawnProjectile(slashWaveTemplate, start, direction, fireEffectTemplate,
                                                 waveSpeedMultiplier, waveLifeMultiplier);
    // Set after the spawn, so the wave takes on the point's full rotation, roll included, even
    // when it was fired in another direction.
    wave->object().SetRotation(point.rotation());
}

void SlashWave::FireAll() {
    // A single point is no volley: `FireByItself` uses a plain `Fire` for that.
    if (firingPoints.size() < 2) return;
    for (int i = 0; i < std::ssize(firingPoints); ++i) {
        selectedFiringPoint = i;
        Fire(selectedPoint().forward());
    }
}

}  // namespace kova
