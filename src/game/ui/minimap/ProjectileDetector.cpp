/*
 * Looks around the detector each frame for grenades and spawns two pooled indicators for each new
 * one, one at its position and one for its direction. Each indicator then updates itself while its
 * grenade is active. When that ends, it raises an event through which the detector forgets it, and
 * goes back to the pool.
 */
#include "game/ui/minimap/ProjectileDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/gadgets/projectiles/Grenade.h"

namespace kova {

KOVA_TYPE(OnScreenProjectileIndicator, Component) {
    KOVA_FIELDS(directionSpot, projectile, indicator, autoScaler, lookAtSpeed, trackPosition, trackDirection);
}

Routine OnScreenProjectileIndicator::Enter() {
    co_await Tween::Scale(object(), Vec3(2), 1).From(Vec3(4)).Eased(Ease::OutBack);
    if (trackPosition && autoScaler) autoScaler->SetEnabled(true);
}

void OnScreenProjectileIndicator::Tick() {
    // Grenades are recycled, not destroyed.
    if (projectile && projectile->isActiveInScene()) return UpdateIndicator();

    // Raised before recycling, so that the detector has dropped its entry by the time the pool can
    // hand this indicator out again.
    ProjectileDestroyEvent(*this);
    Pool::Recycle(object());
}

KOVA_PLAIN_TYPE(ProjectileIndicator_Position, OnScreenProjectileIndicator);

void ProjectileIndicator_Position::UpdateIndicator() {
    indicator->object().SetActive(true);
    object().SetPosition(projectile->position());
}

KOVA_TYPE(ProjectileIndicator_Direction, OnScreenProjectileIndicator) {
    KOVA_FIELDS(redArrow, orangeArrow, arrowImage, safeRangeDistance, use2DOnly);
}

// Keeps the sprite that the arrow starts with, so that there is one to go back to after red.
void ProjectileIndicator_Direction::OnCreate() {
    if (!orangeArrow) orangeArrow = arrowImage->sprite();
}

// A pooled arrow may come back still red from its last grenade, and nothing else turns it orange.
void ProjectileIndicator_Direction::OnActivated() { arrowImage->SetSprite(orangeArrow); }

void ProjectileIndicator_Direction::UpdateIndicator() {
    Vec3 toProjectile = projectile->position() - directionSpot->position();
    if (use2DOnly) toProjectile.z = 0;

    // The blend is between vectors, not angles. The up vector has length 1 and the other the full
    // distance, so at a share of 0.5 a grenade 10 units to the side gives (5, 0.5), which is
    // already most of the turn.
    object().SetRotation(RotationBetween(kUp, Lerp(object().up(), toProjectile, lookAtSpeed)));
    // One way only: the arrow stays red even if the grenade moves off again, until the indicator
    // is next activated.
    if (Length(toProjectile) < safeRangeDistance) arrowImage->SetSprite(redArrow);
}

KOVA_TYPE(ProjectileDetector, Component) {
    KOVA_FIELDS(targetLayers, targetDetectionRadius, projectilePositionIndicatorTemplate,
                projectileDirectionIndicatorTemplate, parent);
}

void ProjectileDetector::Tick() {
    for (const Ref<Collider>& collider : Physics::FindInSphere(position(), targetDetectionRadius, targetLayers)) {
        if (!collider->Get<Grenade>()) return;
        if (IsIndicated(collider->object())) continue;

        Indicate(collider->object(), projectilePositionIndicatorTemplate);
        Indicate(collider->object(), projectileDirectionIndicatorTemplate);
    }
}

// The lookup is keyed by indicator, since each grenade has two, so a grenade is found by searching
// the values.
bool ProjectileDetector::IsIndicated(const SceneObject& projectile) const {
    return std::ranges::any_of(detectedProjectilesLookup_,
                               [&](const auto& entry) { return entry.second == projectile; });
}

void ProjectileDetector::Indicate(SceneObject& projectile, const Ref<OnScreenProjectileIndicator>& original) {
    Pool::Create(original->object());
    const auto indicator = Pool::Spawn(original, {.parent = parent});
    indicator->directionSpot = object();
    indicator->projectile = projectile;
    indicator->ProjectileDestroyEvent.Subscribe(this, &ProjectileDetector::ClearProjectile);
    detectedProjectilesLookup_[indicator] = projectile;
}

void ProjectileDetector::ClearProjectile(OnScreenProjectileIndicator& indicator) {
    detectedProjectilesLookup_.erase(indicator);
    // The indicator will be reused, and Indicate subscribes on each spawn; a subscription left
    // here would add up.
    indicator.ProjectileDestroyEvent.Unsubscribe(this, &ProjectileDetector::ClearProjectile);
}

}  // namespace kova
