#pragma once

#include "engine/scene/Component.h"

namespace kova {

class Entity;
class LineRenderer;

/// A straight beam that hurts the first thing in its way: a hazard of the level, or the ray of a `LaserWeapon`.
class Laser : public Component {
public:
    static void Describe(TypeBuilder<Laser>& type);

    bool isInfinite = false;      ///< Runs `maxDistance` straight ahead, as it also does without an end point.
    Ref<SceneObject> startPoint;  ///< Its own object when left empty.
    Ref<SceneObject> endPoint;
    Ref<LineRenderer> line;
    Ref<SceneObject> sparkStart;
    Ref<SceneObject> sparkEnd;
    float radius = 0.2f;
    float maxDistance = 100;
    LayerMask hitableObjectLayers = LayerMask::All();
    int damage = 1;
    float damageForce = 50;
    bool breakDefense = false;
    float damageInterval = -1;  ///< Real seconds between damaging hits; at 0 or less, every update.
    bool pushWhenNoDamage = false;
    bool isLethalToPlayer = false;  ///< A damaging hit also respawns a player, and kills anything else.
    Ref<SceneObject> damageEffectTemplate;
    Ref<LineRenderer> lineGlow;
    float defaultGlowThickness = 0.5f;
    float glowThicknessExpansionRange = 0.5f;
    Ref<Entity> ownerEntity;
    bool alwaysUpdate = false;  ///< Even while no camera sees it.

    int finalDamage() const;

    void UpdateLaser();  ///< Sweeps the beam once, hits what it meets and redraws it.
    void ToggleLaserLine(bool active);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    double lastDamageTime_ = 0;
};

}  // namespace kova
