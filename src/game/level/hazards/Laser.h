#pragma once

#include "game/level/switching/Power.h"

namespace kova {

class LineRenderer;
class SimpleMover;
struct BeamStrike;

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
    bool Strike(const BeamStrike& strike);  ///< False when the target lets the beam pass.
    void Burn(Entity& victim, const BeamStrike& strike);
    void Draw(Vec3 start, Vec3 end);

    double lastDamageTime_ = 0;
};

/// A moving disc that electricity stops for a while.
class LaserDisc : public Component, public IElectrifiable {
public:
    static void Describe(TypeBuilder<LaserDisc>& type);

    Ref<SimpleMover> mover;
    float electrifiedDuration = 3;  ///< From the latest jolt.
    Ref<SceneObject> electrifiedEffect;

    void Electrify() override;
    void ToggleElectrifiedState(bool isElectrified);

protected:
    void OnDeactivated() override;

private:
    Routine UpdateElectrifiedState();

    RoutineHandle updateElectrifiedStateRoutine_;
};

}  // namespace kova
