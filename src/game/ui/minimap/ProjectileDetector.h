#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace kova {

class Image;
class Sprite;

/// A warning about one grenade, which goes when that does. Pooled.
class OnScreenProjectileIndicator : public Component {
public:
    static void Describe(TypeBuilder<OnScreenProjectileIndicator>& type);

    Event<OnScreenProjectileIndicator&> ProjectileDestroyEvent;
    Ref<SceneObject> directionSpot;  ///< From where the direction counts.
    Ref<SceneObject> projectile;
    Ref<Image> indicator;
    Ref<Component> autoScaler;  ///< Enabled after the entrance, with `trackPosition`.
    float lookAtSpeed = 20;     ///< The share of the way that it turns in a frame; 1 or more is at once.
    bool trackPosition = false;
    bool trackDirection = false;

    void OnFirstFrame() override { Start(Enter()); }

protected:
    virtual void UpdateIndicator() = 0;

private:
    void Tick() override;
    Routine Enter();
};

/// Rides on the grenade.
class ProjectileIndicator_Position : public OnScreenProjectileIndicator {
    void UpdateIndicator() override;
};

/// Points at the grenade, and turns red once that is close.
class ProjectileIndicator_Direction : public OnScreenProjectileIndicator {
public:
    static void Describe(TypeBuilder<ProjectileIndicator_Direction>& type);

    Asset<Sprite> redArrow;
    Asset<Sprite> orangeArrow;  ///< Left out, it is the sprite that the template shows.
    Ref<Image> arrowImage;
    float safeRangeDistance = 10;
    bool use2DOnly = false;

    void OnCreate() override;
    void OnActivated() override;

private:
    void UpdateIndicator() override;
};

/// Gives each grenade that comes near a mounted weapon its two indicators. Its layers must hold nothing else: the
/// search ends at the first collider that is no grenade.
class ProjectileDetector : public Component {
public:
    static void Describe(TypeBuilder<ProjectileDetector>& type);

    LayerMask targetLayers;
    float targetDetectionRadius = 10;
    Ref<OnScreenProjectileIndicator> projectilePositionIndicatorTemplate;
    Ref<OnScreenProjectileIndicator> projectileDirectionIndicatorTemplate;
    Ref<SceneObject> parent;  ///< Of the indicators.

    void ClearProjectile(OnScreenProjectileIndicator& indicator);

private:
    void Tick() override;
    bool IsIndicated(const SceneObject& projectile) const;
    void Indicate(SceneObject& projectile, const Ref<OnScreenProjectileIndicator>& original);

    std::map<Ref<OnScreenProjectileIndicator>, Ref<SceneObject>> detectedProjectilesLookup_;
};

}  // namespace kova
