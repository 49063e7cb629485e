#pragma once

#include "game/data/LevelStats.h"
#include "game/gadgets/gadgets/PlayerGadget.h"
#include "game/gadgets/projectiles/Projectile.h"

namespace kova {

class Entity;
class TrajectoryLine;

/// Flies level and bounces off walls. It moves itself, so leave `autoMove` off.
class BounceBall : public Projectile {
public:
    static void Describe(TypeBuilder<BounceBall>& type);

    float energyCost = 5;
    float speed = 10;
    LayerMask bounceObjectLayers = LayerMask::All();
    int maxBounceCount = 3;  ///< The wall after that ends it.
    Ref<SceneObject> bounceEffectTemplate;

    void Initialize();
    void SetMovementDirection(Vec3 direction) { movementDirection_ = Normalized(direction); }
    void CheckBounce();  ///< Tests the last frame's step.

    void Tick() override;

protected:
    void OnHitTarget(Entity& otherEntity) override;

private:
    Vec3 previousPosition_;
    Vec3 movementDirection_;
    int bounceCount_ = 0;
};

struct BounceBallGadgetLevelStats : LevelStats {
    static void Describe(TypeBuilder<BounceBallGadgetLevelStats>& type);

    Ref<BounceBall> bounceBallTemplate;
};

/// Throws a `BounceBall` on release. Holding the button shows its path, bounces and all.
class BounceBallGadget : public PlayerGadget {
public:
    static void Describe(TypeBuilder<BounceBallGadget>& type);

    Ref<TrajectoryLine> trajectoryLine;
    Ref<SceneObject> firingPoint;
    float raycastDistance = 100;
    float buttonHoldDownDurationToStartAiming = 0.2f;  ///< Real time.
    float playerFaceRotationSpeedWhileAiming = 1;
    float cameraLookForwardDistance = 3;
    float cameraLookAheadSpeed = 10;
    Ref<SceneObject> chargeEffect;
    Ref<SceneObject> fireEffectTemplate;
    Vec3 firingEffectOffset;
    std::vector<BounceBallGadgetLevelStats> statsList;

    bool isRunning() const override { return canShoot_; }

    void OnActionButtonDown() override;
    void OnActionButtonPressed() override;
    void OnActionButtonUp() override;
    void Cancel() override;

    void UpdateTrajectoryLine();

private:
    Ref<BounceBall> ballTemplate() const;
    void RaycastLine(int bounceCount, Vec3 origin, Vec3 direction);

    bool canShoot_ = false;
    double buttonDownTime_ = 0;
    std::vector<Vec3> linePoints_;
};

}  // namespace kova
